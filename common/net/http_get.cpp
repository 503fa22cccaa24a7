#include "common/net/http_get.h"

#include "common/net/http_error.h"
#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/net/split_url.h"
#include "common/text/code_page.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 kReadBufferBytes = qint64(64) * 1024;
constexpr int kMaxRedirects = 5;
constexpr std::chrono::milliseconds kMaxConnectTimeout{5000};

// Why the request was stopped from our side, if it was.
enum class StopReason { None, ConnectTimeout, TotalTimeout, TooLarge, Cancelled };

HttpGetResult Failure(int error, const QString &detail = QString())
{
    HttpGetResult result;
    result.error = error;
    result.errorText = HttpErrorText(error);
    if (!detail.isEmpty())
        result.errorText += QStringLiteral(" (%1)").arg(detail);
    return result;
}

bool IsThisMachine(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int ErrorOfReply(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return kHttpErrorNameNotResolved;
    case QNetworkReply::TimeoutError:
        return kHttpErrorTimeout;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return kHttpErrorConnectionAborted;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return kHttpErrorSecureFailure;
    case QNetworkReply::ProtocolUnknownError:
        return kHttpErrorUnrecognizedScheme;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::UnknownContentError:
        return kHttpErrorInvalidServerResponse;
    default:
        return kHttpErrorCannotConnect;
    }
}

int ErrorOfStop(StopReason reason)
{
    switch (reason) {
    case StopReason::ConnectTimeout:
    case StopReason::TotalTimeout:
        return kHttpErrorTimeout;
    case StopReason::TooLarge:
        return kHttpErrorReplyTooLarge;
    case StopReason::Cancelled:
        return kHttpErrorCancelled;
    case StopReason::None:
        break;
    }
    return kHttpOk;
}

QString DetailOfStop(StopReason reason, const HttpGetOptions &options)
{
    switch (reason) {
    case StopReason::ConnectTimeout:
        return QStringLiteral("connect timeout %1 ms").arg(options.connectTimeout.count());
    case StopReason::TotalTimeout:
        return QStringLiteral("timeout %1 ms").arg(options.totalTimeout.count());
    case StopReason::TooLarge:
        return QStringLiteral("limit %1 bytes").arg(options.maxBodyBytes);
    default:
        return QString();
    }
}

// The system's proxy for each host; none for this machine, which a proxy elsewhere cannot reach.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (IsThisMachine(query.peerHostName()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QNetworkRequest MakeRequest(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Quillmark"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*"));
    // No compression: the body limit then counts the bytes on the wire.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return request;
}

// One running GET: collects the body within the limits and stops the reply when one is crossed.
class Transfer
{
public:
    Transfer(QNetworkReply &reply, const HttpGetOptions &options) : m_reply(reply), m_options(options) {}

    void Run()
    {
        QEventLoop loop;
        QTimer connectTimer;
        QTimer totalTimer;
        connectTimer.setSingleShot(true);
        totalTimer.setSingleShot(true);
        QObject::connect(&connectTimer, &QTimer::timeout, &m_context,
                         [this] { Stop(StopReason::ConnectTimeout); });
        QObject::connect(&totalTimer, &QTimer::timeout, &m_context,
                         [this] { Stop(StopReason::TotalTimeout); });
        QObject::connect(&m_reply, &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
        QObject::connect(&m_reply, &QNetworkReply::metaDataChanged, &m_context,
                         [this] { CheckAnnouncedLength(); });
        QObject::connect(&m_reply, &QNetworkReply::readyRead, &m_context, [this] { ReadAvailable(); });
        QObject::connect(&m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connectTimer.start(std::min(m_options.connectTimeout, m_options.totalTimeout));
        totalTimer.start(m_options.totalTimeout);
        if (!m_reply.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (m_stop == StopReason::None)
            ReadAvailable();
    }

    HttpGetResult Result() const
    {
        if (m_stop != StopReason::None)
            return Failure(ErrorOfStop(m_stop), DetailOfStop(m_stop, m_options));
        const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && (status < 200 || status > 299)) {
            HttpGetResult result = Failure(kHttpErrorBadStatus, QStringLiteral("HTTP %1").arg(status));
            result.status = status;
            return result;
        }
        if (m_reply.error() != QNetworkReply::NoError)
            return Failure(ErrorOfReply(m_reply.error()), m_reply.errorString());
        if (status == 0)
            return Failure(kHttpErrorInvalidServerResponse);
        if (AnnouncedLength() >= 0 && m_body.size() != AnnouncedLength())
            return Failure(kHttpErrorConnectionAborted,
                           QStringLiteral("%1 of %2 bytes").arg(m_body.size()).arg(AnnouncedLength()));
        HttpGetResult result;
        result.status = status;
        result.body = m_body;
        return result;
    }

private:
    qint64 AnnouncedLength() const
    {
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() ? length.toLongLong() : -1;
    }

    void CheckAnnouncedLength()
    {
        if (AnnouncedLength() > m_options.maxBodyBytes)
            Stop(StopReason::TooLarge);
    }

    void ReadAvailable()
    {
        while (m_stop == StopReason::None && m_reply.bytesAvailable() > 0) {
            const qint64 room = m_options.maxBodyBytes - m_body.size();
            m_body += m_reply.read(std::min(room + 1, kReadBufferBytes));
            if (m_body.size() > m_options.maxBodyBytes) {
                Stop(StopReason::TooLarge);
                return;
            }
            if (m_options.progress && !m_options.progress(m_body.size(), AnnouncedLength()))
                Stop(StopReason::Cancelled);
        }
    }

    void Stop(StopReason reason)
    {
        if (m_stop != StopReason::None)
            return;
        m_stop = reason;
        if (!m_reply.isFinished())
            m_reply.abort();
    }

    QObject m_context; // ends the reply's calls into this object when it goes
    QNetworkReply &m_reply;
    const HttpGetOptions &m_options;
    QByteArray m_body;
    StopReason m_stop = StopReason::None;
};

} // namespace

HttpGetResult HttpGet(const QString &url, const HttpGetOptions &options)
{
    if (url.isEmpty())
        return Failure(kHttpErrorEmptyUrl);
    const auto parts = SplitUrl(url);
    if (!parts)
        return Failure(kHttpErrorInvalidUrl, url);
    if (parts->scheme != u"http" && parts->scheme != u"https")
        return Failure(kHttpErrorUnrecognizedScheme, parts->scheme);
    if (!IsThisMachine(parts->host) && !HasNetworkConnection())
        return Failure(kHttpErrorCannotConnect, QStringLiteral("offline"));

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyFactory); // the manager owns it
    const std::unique_ptr<QNetworkReply> reply(manager.get(MakeRequest(url.trimmed())));
    reply->setReadBufferSize(kReadBufferBytes);
    Transfer transfer(*reply, options);
    transfer.Run();
    return transfer.Result();
}

HttpGetOptions ServerRequestOptions(qint64 maxBodyBytes)
{
    HttpGetOptions options;
    options.totalTimeout = HttpTimeout();
    options.connectTimeout = std::min(options.totalTimeout, kMaxConnectTimeout);
    options.maxBodyBytes = maxBodyBytes;
    return options;
}

int HttpGetText(const QString &url, QString &text)
{
    text.clear();
    const HttpGetResult result = HttpGet(url, ServerRequestOptions());
    if (result.ok())
        text = FromCp949(result.body);
    return result.error;
}
