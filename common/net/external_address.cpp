#include "common/net/external_address.h"

#include "common/net/http_get.h"

#include <QHostAddress>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr qint64 kMaxReplyBytes = 256;

bool IsAddressCharacter(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u'.' || c == u':';
}

} // namespace

QString ExternalAddressOfReply(const QByteArray &body)
{
    QByteArray line = body;
    line.replace('\r', QByteArray()).replace('\n', QByteArray());
    const QString text = QString::fromLatin1(line).trimmed();
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), IsAddressCharacter))
        return QString();
    const QHostAddress address(text);
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol:
        // Refuses the short and octal forms ("10.1", "010.0.0.1") that the parser also reads.
        return address.toString() == text ? text : QString();
    case QAbstractSocket::IPv6Protocol:
        return address.toString();
    default:
        return QString();
    }
}

QString GetExternalIpText(const QString &url)
{
    if (url.isEmpty())
        return kExternalIpPrefix;
    HttpGetOptions options;
    options.connectTimeout = 5000ms;
    options.totalTimeout = 5000ms;
    options.maxBodyBytes = kMaxReplyBytes;
    const HttpGetResult result = HttpGet(url, options);
    return kExternalIpPrefix + (result.ok() ? ExternalAddressOfReply(result.body) : QString());
}
