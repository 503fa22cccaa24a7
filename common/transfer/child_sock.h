#pragma once

#include <QByteArrayView>
#include <QTcpSocket>

// The agent's end of one file transfer to the console. Its waits are bounded, so a console that
// does not answer or stops reading cannot hold the caller's thread for longer than the timeouts.
// Used from one thread, without an event loop of its own.
class CChildSock : public QTcpSocket
{
    Q_OBJECT

public:
    explicit CChildSock(QObject *parent = nullptr);

    // Connects to address (a numeric address or a host name) and port; false when the connection
    // is refused, fails or takes longer than timeoutMs.
    bool Connect(const QString &address, quint16 port, int timeoutMs);

    // Sends every byte of bytes; false when the connection fails or no byte goes out for timeoutMs.
    bool Send(QByteArrayView bytes, int timeoutMs);

    // Closes the connection after the bytes sent so far have gone out, waiting at most timeoutMs.
    void Close(int timeoutMs);

private:
    // The console sends nothing; whatever arrives is dropped.
    void OnReceive();
};
