#include "console/shell/ui/server/listen_sock.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Connections that the platform holds until they are served: as many as it allows. An agent
// turned away from a full queue tries again only after a second or more, and gives up after
// kTransferConnectTimeoutMs.
constexpr int kListenBacklog = SOMAXCONN;
// Accepted connections that wait here to be served.
constexpr int kMaxWaitingConnections = 1;

} // namespace

CListenSock::CListenSock(ReceiveSettings settings, QObject *parent)
    : QTcpServer(parent), m_settings(std::move(settings))
{
    setListenBacklogSize(kListenBacklog);
    setMaxPendingConnections(kMaxWaitingConnections);
}

bool CListenSock::Listen(quint16 port)
{
    return listen(QHostAddress::Any, port);
}

CReceiveSock *CListenSock::NextConnection()
{
    return static_cast<CReceiveSock *>(nextPendingConnection());
}

void CListenSock::incomingConnection(qintptr descriptor)
{
    auto *socket = new CReceiveSock(m_settings, this);
    if (!socket->Accept(descriptor)) {
        delete socket;
        ::close(static_cast<int>(descriptor));
        return;
    }
    addPendingConnection(socket);
}
