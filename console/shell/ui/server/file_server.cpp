#include "console/shell/ui/server/file_server.h"

#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/settings/agent_settings.h"
#include "common/transfer/receive_log.h"
#include "common/transfer/receive_record.h"
#include "common/transfer/transfer_port.h"
#include "common/transfer/transfer_token.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/ui/server/listen_sock.h"
#include "console/shell/ui/server/receive_sock.h"

namespace {

QString listenFailureReason(const CListenSock &listen)
{
    return listen.serverError() == QAbstractSocket::AddressInUseError ? kPortInUseReason
                                                                      : listen.errorString();
}

} // namespace

FileServer::FileServer(FileServerOptions options, QObject *parent)
    : QObject(parent), m_options(options), m_wrongTokens(options.refusalWindow)
{
    m_filesStoredTimer.setSingleShot(true);
    m_filesStoredTimer.setInterval(options.filesStoredDelay);
    connect(&m_filesStoredTimer, &QTimer::timeout, this, &FileServer::FilesStored);
}

FileServer::~FileServer() = default;

bool FileServer::Start(UserPrompt &prompt)
{
    if (IsRunning())
        return true;
    const ProfileFile settings = QmkSettingFile();
    const QString portText = ReadTransferSettings(settings).port;
    const std::optional<QString> token = ReadTransferToken(settings);
    if (!token) {
        prompt.ShowWarning(kNoTransferTokenMessage);
        return false;
    }
    const std::optional<quint16> port = ParseTransferPort(portText);
    if (!port) {
        prompt.ShowWarning(kServerNotStartedMessage.arg(portText, kPortOutOfRangeReason));
        return false;
    }
    auto *listen =
        new CListenSock({PaneFolder(FilePaneOf(PaneKind::Ipt)), token, m_options.stallTimeout}, this);
    if (!listen->Listen(*port)) {
        prompt.ShowWarning(kServerNotStartedMessage.arg(portText, listenFailureReason(*listen)));
        delete listen;
        return false;
    }
    connect(listen, &QTcpServer::newConnection, this, &FileServer::OnAccept);
    m_listen = listen;
    prompt.ShowMessage(kServerStartedMessage.arg(portText));
    Q_EMIT RunningChanged(true);
    return true;
}

void FileServer::Stop(UserPrompt *promptOrNull)
{
    if (!IsRunning())
        return;
    while (CReceiveSock *waiting = m_listen->NextConnection())
        adopt(waiting);
    m_listen->close();
    m_listen->deleteLater();
    m_listen = nullptr;
    for (CReceiveSock *socket : std::exchange(m_clients, {}))
        socket->Abort(ReceiveFailure::Stopped);
    if (m_filesStoredTimer.isActive()) {
        m_filesStoredTimer.stop();
        Q_EMIT FilesStored();
    }
    if (promptOrNull)
        promptOrNull->ShowMessage(kServerStoppedMessage);
    Q_EMIT RunningChanged(false);
}

// Serves the connections that wait while fewer than the maximum are served.
void FileServer::OnAccept()
{
    while (IsRunning() && m_clients.size() < m_options.maxConnections) {
        CReceiveSock *socket = m_listen->NextConnection();
        if (!socket)
            return;
        adopt(socket);
        if (m_wrongTokens.IsRefused(socket->Peer(), WrongTokenGuard::Clock::now()))
            socket->Abort(ReceiveFailure::AddressRefused);
        else
            socket->Start();
    }
}

void FileServer::adopt(CReceiveSock *socket)
{
    socket->setParent(this);
    connect(socket, &CReceiveSock::Finished, this, &FileServer::RemoveClientSocket);
    m_clients.append(socket);
}

// Called from the socket's own handler: the socket is deleted once that has returned.
void FileServer::RemoveClientSocket(CReceiveSock *socket)
{
    m_clients.removeOne(socket);
    report(*socket);
    const TransferReceiver &receiver = socket->Receiver();
    if (receiver.Failure() == ReceiveFailure::WrongToken)
        m_wrongTokens.RecordWrongToken(socket->Peer(), WrongTokenGuard::Clock::now());
    if (receiver.CurrentState() == TransferReceiver::State::Committed && !m_filesStoredTimer.isActive())
        m_filesStoredTimer.start();
    socket->deleteLater();
    OnAccept();
}

void FileServer::report(const CReceiveSock &socket)
{
    const QString text = ReceiveRecordText(socket.Peer().toString(), socket.Receiver());
    WriteReceiveLog(text);
    Q_EMIT StatusText(text);
}
