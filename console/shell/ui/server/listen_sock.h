#pragma once

#include "console/shell/ui/server/receive_sock.h"

#include <QTcpServer>

// The listening socket of the console's file server. Each connection it accepts becomes a
// CReceiveSock in its queue of pending connections (NextConnection), where it waits unread. It
// holds only one there: the others wait in the platform's listen queue until it is taken, so that
// a server serving all it may leaves the connections beyond in that queue. GUI thread.
class CListenSock : public QTcpServer
{
    Q_OBJECT

public:
    explicit CListenSock(ReceiveSettings settings, QObject *parent = nullptr);

    // Listens on port on all local addresses; false (errorString says why) when it cannot.
    bool Listen(quint16 port);

    // The connection accepted longest ago, not yet receiving (CReceiveSock::Start); null when none
    // waits. The caller takes it over.
    CReceiveSock *NextConnection();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ReceiveSettings m_settings;
};
