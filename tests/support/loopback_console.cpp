#include "tests/support/loopback_console.h"

#include <QTcpSocket>

#include <memory>

#include <unistd.h>

LoopbackConsole::LoopbackConsole(Mode mode) : m_mode(mode)
{
    listen(QHostAddress::LocalHost);
}

LoopbackConsole::~LoopbackConsole()
{
    for (const int descriptor : m_silentDescriptors)
        ::close(descriptor);
}

void LoopbackConsole::incomingConnection(qintptr descriptor)
{
    ++m_accepted;
    if (m_mode == Mode::Silent)
        m_silentDescriptors.push_back(static_cast<int>(descriptor));
    else
        collect(descriptor);
}

void LoopbackConsole::collect(qintptr descriptor)
{
    auto *peer = new QTcpSocket(this);
    peer->setSocketDescriptor(descriptor);
    const auto bytes = std::make_shared<QByteArray>();
    connect(peer, &QIODevice::readyRead, peer, [peer, bytes] { *bytes += peer->readAll(); });
    connect(peer, &QAbstractSocket::disconnected, this, [this, peer, bytes] {
        *bytes += peer->readAll();
        m_received << *bytes;
        peer->deleteLater();
    });
}
