#pragma once

#include "common/transfer/wrong_token_guard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class CListenSock;
class CReceiveSock;
class UserPrompt;

// %1: the PORT text as read from the settings.
inline const QString kServerStartedMessage = QStringLiteral("서버 시작 (PORT:%1) ");
inline const QString kServerStoppedMessage = QStringLiteral("서버 종료");
inline const QString kNoTransferTokenMessage =
    QStringLiteral("전송 토큰(FileTransfer Token)이 설정되지 않아 파일서버를 시작할 수 없습니다.");
// %1: the PORT text as read, %2: the reason (kPortOutOfRangeReason, kPortInUseReason or the
// platform's error text).
inline const QString kServerNotStartedMessage = QStringLiteral("서버를 시작할 수 없습니다. (PORT:%1)\n%2");
inline const QString kPortOutOfRangeReason = QStringLiteral("포트는 1부터 65535까지의 숫자여야 합니다.");
inline const QString kPortInUseReason = QStringLiteral("이 포트는 이미 사용 중입니다.");

inline constexpr std::chrono::milliseconds kReceiveStallTimeout = std::chrono::seconds(30);
inline constexpr std::chrono::milliseconds kFilesStoredDelay = std::chrono::milliseconds(250);
inline constexpr int kMaxReceiveConnections = 32;

struct FileServerOptions
{
    // A connection that brings no bytes for this long is closed.
    std::chrono::milliseconds stallTimeout = kReceiveStallTimeout;
    // FilesStored follows the first file stored after it was last emitted by this delay, so that a
    // burst of files lists the folder once.
    std::chrono::milliseconds filesStoredDelay = kFilesStoredDelay;
    // Connections served at once; further ones wait in the listen queue.
    int maxConnections = kMaxReceiveConnections;
    // WrongTokenGuard's window.
    std::chrono::milliseconds refusalWindow = kWrongTokenWindow;
};

// The console's file server: receives the inspection files that agents send (docs/file-transfer.md)
// into the IPT folder of CheckOut. Listens on the FileTransfer PORT of QmkSetting.ini on all local
// addresses and checks every transfer against the Token setting, both read when it starts. Each
// connection's outcome is told through StatusText and written to the receive log
// (WriteReceiveLog). GUI thread; it never waits on a socket.
//
// The main frame owns one: its file-server command calls Stop when IsRunning, else Start; closing
// the frame calls Stop(nullptr). The frame marks its title while running (RunningChanged), lists
// the IPT pane again on FilesStored and shows StatusText in its status bar.
class FileServer : public QObject
{
    Q_OBJECT

public:
    explicit FileServer(FileServerOptions options = {}, QObject *parent = nullptr);
    // Closes every connection without reporting it; the frame calls Stop before.
    ~FileServer() override;

    // Starts listening and tells kServerStartedMessage; true when the server runs afterwards
    // (also when it ran already). Without a valid token, with a PORT that is not 1 to 65535 or
    // one that cannot be listened on, tells why (kNoTransferTokenMessage, kServerNotStartedMessage)
    // and stays stopped.
    bool Start(UserPrompt &prompt);
    // Stops listening and closes every connection, also those waiting to be served; transfers
    // under way are aborted and their temporary files removed. Tells kServerStoppedMessage through
    // prompt unless it is null. Nothing when stopped.
    void Stop(UserPrompt *promptOrNull);
    bool IsRunning() const { return m_listen != nullptr; }
    // The connections being served.
    qsizetype ClientCount() const { return m_clients.size(); }

Q_SIGNALS:
    void RunningChanged(bool running);
    // Files were stored in the IPT folder: once per burst, and at a stop for the files not yet told.
    void FilesStored();
    // The outcome of one connection, for the status bar.
    void StatusText(const QString &text);

private:
    void OnAccept();
    void adopt(CReceiveSock *socket);
    void RemoveClientSocket(CReceiveSock *socket);
    void report(const CReceiveSock &socket);

    FileServerOptions m_options;
    CListenSock *m_listen = nullptr; // a child while the server runs
    QList<CReceiveSock *> m_clients; // children, in the order of acceptance
    WrongTokenGuard m_wrongTokens;
    QTimer m_filesStoredTimer;
};
