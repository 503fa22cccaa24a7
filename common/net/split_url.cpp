/*
 * Lets QUrl parse the trimmed text strictly, then copies out the percent-encoded pieces, filling
 * in a default port and path and rejecting what is out of range.
 */
#include "common/net/split_url.h"

#include <QUrl>

namespace {

int DefaultPort(const QString &scheme)
{
    return scheme == u"https" ? 443 : 80;
}

} // namespace

std::optional<UrlParts> SplitUrl(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative() || parsed.host().isEmpty())
        return std::nullopt;
    UrlParts parts;
    parts.scheme = parsed.scheme().toLower();
    parts.host = parsed.host(QUrl::FullyEncoded).toLower();
    parts.port = parsed.port(DefaultPort(parts.scheme));
    parts.path = parsed.path(QUrl::FullyEncoded);
    if (parts.path.isEmpty())
        parts.path = QStringLiteral("/");
    if (parsed.hasQuery())
        parts.path += u'?' + parsed.query(QUrl::FullyEncoded);
    // An explicit port 0 gets through QUrl and is stopped here. The path is measured with its "?"
    // and query.
    if (parts.port < 1 || parts.scheme.size() > kUrlPartMaxChars || parts.host.size() > kUrlPartMaxChars
        || parts.path.size() > kUrlPartMaxChars)
        return std::nullopt;
    return parts;
}
