#pragma once

#include "common/transfer/transfer_receiver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <optional>

// What every connection of the file server is given.
struct ReceiveSettings
{
    QString folder;                         // where the files are stored
    std::optional<QString> token;           // the Token setting
    std::chrono::milliseconds stallTimeout; // the longest wait for the next bytes
};

// The console's accepted connection of the file server (the agent's sending socket is CChildSock):
// one inspection file, received through a TransferReceiver as the socket's notifications arrive
// (readyRead, disconnected), never by waiting. A connection that brings no bytes for the stall
// timeout is closed. Emits Finished once, when the file is stored or the transfer failed; by then
// the connection is closed and whatever the peer sent beyond the declared size is dropped with it.
// GUI thread.
class CReceiveSock : public QTcpSocket
{
    Q_OBJECT

public:
    explicit CReceiveSock(const ReceiveSettings &settings, QObject *parent = nullptr);
    ~CReceiveSock() override;

    // Takes over the accepted connection descriptor; false, with the descriptor left to the
    // caller, when it cannot be used.
    bool Accept(qintptr descriptor);
    // Starts the transfer: takes what arrived while the connection waited, then every notification,
    // and closes the connection when no bytes come for the stall timeout.
    void Start();

    // Ends an unfinished transfer with reason (its temporary file is removed) and closes the
    // connection; Finished follows at once.
    void Abort(ReceiveFailure reason);

    const TransferReceiver &Receiver() const { return m_receiver; }
    // The peer's address as accepted; an IPv4 peer of a dual-stack listener as an IPv4 address.
    const QHostAddress &Peer() const { return m_peer; }

Q_SIGNALS:
    void Finished(CReceiveSock *socket);

private:
    void OnReceive();
    void OnClose();
    void OnStalled();
    void finishWhenDone();

    TransferReceiver m_receiver;
    QHostAddress m_peer;
    QTimer m_stallTimer;
    bool m_finished = false;
};
