#include "tests/support/loopback_http_server.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace {

const QByteArray kHeaderEnd = QByteArrayLiteral("\r\n\r\n");

// A self-signed test certificate for 127.0.0.1 (P-256, valid until 2126) and its key; made for these
// tests only, trusted by nothing else.
constexpr char kTlsCertificate[] = "-----BEGIN CERTIFICATE-----\n"
                                   "MIIBkTCCATagAwIBAgIUXbCwlFGWZXDt4LsYecjsosLyf9cwCgYIKoZIzj0EAwIw\n"
                                   "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIzMTEwMDUxNloYDzIxMjYxMjA3\n"
                                   "MTAwNTE2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
                                   "PQMBBwNCAAQ65+d8jTLk0SyYn7IWx/4dBZzOrFhR/plYmGWSNnw0RMbqHk11CQYB\n"
                                   "CcaHl/b8nhC5FKVGxrJXV9WDFu76n8TUo2QwYjAdBgNVHQ4EFgQUySGc8YlNZj1m\n"
                                   "MEEdXbW1BUTq7fowHwYDVR0jBBgwFoAUySGc8YlNZj1mMEEdXbW1BUTq7fowDwYD\n"
                                   "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC\n"
                                   "IQChwaV3sW79lFTvx2yoWRk0FwJdXcW6GOyM1eh4Www8PwIhANECsvrZbS7B2Fgt\n"
                                   "E59TJegfPXf4NZ0PI92RuTHmeVWH\n"
                                   "-----END CERTIFICATE-----\n";
constexpr char kTlsKey[] = "-----BEGIN PRIVATE KEY-----\n"
                           "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQggkxiwBoLYsVhqwDA\n"
                           "XMYLbhi6/gt0dG21nT52OrigK/mhRANCAAQ65+d8jTLk0SyYn7IWx/4dBZzOrFhR\n"
                           "/plYmGWSNnw0RMbqHk11CQYBCcaHl/b8nhC5FKVGxrJXV9WDFu76n8TU\n"
                           "-----END PRIVATE KEY-----\n";

QTcpServer *MakeServer(LoopbackHttpServer::Transport transport, QObject *parent)
{
    if (transport == LoopbackHttpServer::Transport::Plain)
        return new QTcpServer(parent);
    auto *server = new QSslServer(parent);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(LoopbackHttpServer::TlsCertificate());
    configuration.setPrivateKey(QSslKey(QByteArray(kTlsKey), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // the server asks no client certificate
    server->setSslConfiguration(configuration);
    return server;
}

QByteArray StatusLine(int status)
{
    const QByteArray reason = status == 200 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Scripted");
    return QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reason + "\r\n";
}

QByteArray Head(int status, qsizetype contentLength)
{
    QByteArray head = StatusLine(status) + QByteArrayLiteral("Content-Type: application/octet-stream\r\n");
    if (contentLength >= 0)
        head += QByteArrayLiteral("Content-Length: ") + QByteArray::number(contentLength) + "\r\n";
    return head + QByteArrayLiteral("Connection: close\r\n\r\n");
}

// The target of a request line "GET <target> HTTP/1.1".
QString TargetOf(const QByteArray &request)
{
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();
}

} // namespace

LoopbackHttpServer::Reply LoopbackHttpServer::Body(const QByteArray &body, int status)
{
    return Reply{Reply::Mode::Whole, status, body, body.size()};
}

LoopbackHttpServer::Reply LoopbackHttpServer::BodyWithoutLength(const QByteArray &body)
{
    return Reply{Reply::Mode::WithoutLength, 200, body, body.size()};
}

LoopbackHttpServer::Reply LoopbackHttpServer::Cut(const QByteArray &body, qsizetype sentBytes)
{
    return Reply{Reply::Mode::Cut, 200, body, sentBytes};
}

LoopbackHttpServer::Reply LoopbackHttpServer::Stall()
{
    return Reply{Reply::Mode::Stall, 200, QByteArray(), 0};
}

LoopbackHttpServer::LoopbackHttpServer(Transport transport) : m_transport(transport)
{
    // The server lives wholly on its own thread: made, run and destroyed there. The port comes
    // back through a promise, so that nothing the thread writes is read before it is written.
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    m_thread.reset(QThread::create([this, &listening] {
        QObject context;
        m_context = &context;
        m_server = MakeServer(m_transport, &context);
        // Emitted once a connection is ready: over TLS, after its handshake.
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, &context, [this] { Accept(); });
        listening.set_value(m_server->listen(QHostAddress::LocalHost, 0) ? m_server->serverPort() : 0);
        QEventLoop loop;
        loop.exec();
    }));
    m_thread->start();
    m_port = port.get();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The context, the server and every open connection go with the thread.
    m_thread->quit();
    m_thread->wait();
}

QString LoopbackHttpServer::BaseUrl() const
{
    const QString scheme = m_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_port);
}

QSslCertificate LoopbackHttpServer::TlsCertificate()
{
    return QSslCertificate(QByteArray(kTlsCertificate));
}

void LoopbackHttpServer::SetReply(const QString &target, const Reply &reply)
{
    const std::lock_guard lock(m_mutex);
    m_replies.insert(target, reply);
}

QStringList LoopbackHttpServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::Accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(m_context);
        QObject::connect(socket, &QTcpSocket::readyRead, m_context, [this, socket] { Answer(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) // a TLS socket may hold the request already
            Answer(socket);
    }
}

void LoopbackHttpServer::Answer(QTcpSocket *socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains(kHeaderEnd) || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const Reply reply = ReplyFor(TargetOf(request));
    switch (reply.mode) {
    case Reply::Mode::Stall:
        return;
    case Reply::Mode::Whole:
        socket->write(Head(reply.status, reply.body.size()) + reply.body);
        break;
    case Reply::Mode::WithoutLength:
        socket->write(Head(reply.status, -1) + reply.body);
        break;
    case Reply::Mode::Cut:
        socket->write(Head(reply.status, reply.body.size()) + reply.body.left(reply.sentBytes));
        break;
    }
    socket->disconnectFromHost();
}

LoopbackHttpServer::Reply LoopbackHttpServer::ReplyFor(const QString &target)
{
    const std::lock_guard lock(m_mutex);
    m_requests.append(target);
    return m_replies.value(target, Body(QByteArrayLiteral("not found"), 404));
}
