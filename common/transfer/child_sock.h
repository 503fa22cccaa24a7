#pragma once

#include <QTcpSocket>

// The agent's end of one file transfer to the console (IptSendJob drives it by its signals). The
// console sends nothing; whatever arrives is dropped.
class CChildSock : public QTcpSocket
{
    Q_OBJECT

public:
    explicit CChildSock(QObject *parent = nullptr);

private:
    void OnReceive();
};
