#include "common/transfer/child_sock.h"

CChildSock::CChildSock(QObject *parent) : QTcpSocket(parent)
{
    connect(this, &QIODevice::readyRead, this, &CChildSock::OnReceive);
}

bool CChildSock::Connect(const QString &address, quint16 port, int timeoutMs)
{
    connectToHost(address, port);
    if (waitForConnected(timeoutMs))
        return true;
    abort();
    return false;
}

bool CChildSock::Send(QByteArrayView bytes, int timeoutMs)
{
    if (write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    while (bytesToWrite() > 0) {
        if (!waitForBytesWritten(timeoutMs))
            return false;
    }
    return true;
}

void CChildSock::Close(int timeoutMs)
{
    disconnectFromHost();
    if (state() != QAbstractSocket::UnconnectedState && !waitForDisconnected(timeoutMs))
        abort();
}

void CChildSock::OnReceive()
{
    skip(bytesAvailable());
}
