#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <vector>

class QTcpSocket;

// A console stand-in on 127.0.0.1 that lives on the test's own thread and works from its event
// loop, beside a sender that does not block it. Collecting, it keeps the bytes of every connection
// until its peer closes it (Received); silent, it accepts every connection and never reads a byte,
// so the sender's buffers fill up and its send stalls.
class LoopbackConsole : public QTcpServer
{
public:
    enum class Mode { Collecting, Silent };

    explicit LoopbackConsole(Mode mode = Mode::Collecting);
    ~LoopbackConsole() override;

    QString Port() const { return QString::number(serverPort()); }
    // Connections accepted so far.
    int Accepted() const { return m_accepted; }
    // The bytes of each connection that has been closed, in the order they closed.
    const QList<QByteArray> &Received() const { return m_received; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void collect(qintptr descriptor);

    Mode m_mode;
    int m_accepted = 0;
    QList<QByteArray> m_received;
    std::vector<int> m_silentDescriptors;
};
