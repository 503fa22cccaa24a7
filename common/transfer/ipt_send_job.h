#pragma once

#include "common/transfer/send_ipt_to_console.h"
#include "common/transfer/transfer_outcome.h"

#include <QFile>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class CChildSock;

// The bounds of one send's waits, in milliseconds.
struct TransferTimeouts
{
    int connectMs = kTransferConnectTimeoutMs;
    int stallMs = kTransferSendTimeoutMs;
};

// One send of an inspection file to the console, driven by the socket's signals on the thread that
// owns the job: the transfer header, then exactly the file's announced size in chunks of
// kTransferChunkBytes, then the connection is closed. Nothing ever waits: a connection that takes
// longer than the connect timeout, or a send that makes no progress for the stall timeout, ends
// the job. Destroying the job aborts its connection. Single use.
class IptSendJob : public QObject
{
    Q_OBJECT

public:
    explicit IptSendJob(QObject *parent = nullptr, TransferTimeouts timeouts = {});

    // Starts the send and returns at once; Finished follows exactly once, from the event loop,
    // never from within Start.
    void Start(const QString &path, const TransferTarget &target);

Q_SIGNALS:
    void Finished(TransferOutcome outcome);

private:
    enum class Phase { Idle, Connecting, Sending, Closing, Done };

    std::optional<TransferOutcome> prepare(const QString &path, const TransferTarget &target);
    void onConnected();
    void onBytesWritten();
    void onSocketError();
    void onTimeout();
    bool topUp();
    void closeConnection();
    void finish(TransferOutcome outcome);

    TransferTimeouts m_timeouts;
    Phase m_phase = Phase::Idle;
    QString m_path;
    QFile m_file;
    QByteArray m_header;
    qint64 m_left = 0;
    CChildSock *m_socket = nullptr;
    QTimer m_timer;
};

// What sends a file: starts the send of path to target and returns at once; report gets the
// outcome once, later, on the calling thread.
using TransferReport = std::function<void(TransferOutcome outcome)>;
using IptSendStarter =
    std::function<void(const QString &path, const TransferTarget &target, TransferReport report)>;

// Starts an IptSendJob owned by owner, which reports through report and then deletes itself. When
// owner is destroyed first the send is aborted and report is never called.
void StartIptSend(QObject *owner, const QString &path, const TransferTarget &target, TransferReport report);
