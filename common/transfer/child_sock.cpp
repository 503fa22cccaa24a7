/*
 * Discards incoming bytes as they arrive, so that they do not pile up unread.
 */
#include "common/transfer/child_sock.h"

CChildSock::CChildSock(QObject *parent) : QTcpSocket(parent)
{
    connect(this, &QIODevice::readyRead, this, &CChildSock::OnReceive);
}

void CChildSock::OnReceive()
{
    skip(bytesAvailable());
}
