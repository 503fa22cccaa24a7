#include "console/shell/ui/server/receive_sock.h"

namespace {

// The most bytes of one connection held in memory: the socket stops reading from the network
// until the receiver has taken them.
constexpr qint64 kReadBufferBytes = qint64{64} * 1024;

QHostAddress plainAddress(const QHostAddress &address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

} // namespace

CReceiveSock::CReceiveSock(const ReceiveSettings &settings, QObject *parent)
    : QTcpSocket(parent), m_receiver(settings.folder, settings.token)
{
    setReadBufferSize(kReadBufferBytes);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(settings.stallTimeout);
    connect(&m_stallTimer, &QTimer::timeout, this, &CReceiveSock::OnStalled);
}

// The base class closes a connection still open with a notification that must not reach this
// object's handlers once it is destroyed: the connection is closed here.
CReceiveSock::~CReceiveSock()
{
    m_finished = true;
    abort();
}

bool CReceiveSock::Accept(qintptr descriptor)
{
    if (!setSocketDescriptor(descriptor))
        return false;
    m_peer = plainAddress(peerAddress());
    return true;
}

void CReceiveSock::Start()
{
    connect(this, &QIODevice::readyRead, this, &CReceiveSock::OnReceive);
    connect(this, &QAbstractSocket::disconnected, this, &CReceiveSock::OnClose);
    connect(this, &QAbstractSocket::errorOccurred, this, &CReceiveSock::OnClose);
    m_stallTimer.start();
    if (state() == QAbstractSocket::ConnectedState)
        OnReceive();
    else
        OnClose();
}

void CReceiveSock::Abort(ReceiveFailure reason)
{
    m_receiver.Abort(reason);
    finishWhenDone();
}

void CReceiveSock::OnReceive()
{
    if (m_finished)
        return;
    const QByteArray bytes = readAll();
    if (bytes.isEmpty())
        return;
    m_stallTimer.start();
    m_receiver.Feed(bytes);
    finishWhenDone();
}

// The peer closed the connection or it failed: the bytes that came before still count.
void CReceiveSock::OnClose()
{
    if (m_finished)
        return;
    OnReceive();
    m_receiver.EndOfStream();
    finishWhenDone();
}

void CReceiveSock::OnStalled()
{
    Abort(ReceiveFailure::Stalled);
}

void CReceiveSock::finishWhenDone()
{
    if (m_finished || !m_receiver.IsDone())
        return;
    m_finished = true;
    m_stallTimer.stop();
    abort();
    Q_EMIT Finished(this);
}
