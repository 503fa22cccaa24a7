#pragma once

#include <QString>

#include <optional>

// The parts of an absolute URL that a request needs.
struct UrlParts
{
    QString scheme; // lower-case ("http", "https", ...)
    QString host;   // lower-case, without brackets for an IPv6 address
    int port = 0;   // the URL's own port, else 443 for "https", else 80
    QString path;   // path and query as sent in the request line ("/" when the URL has none)
};

// The longest scheme, host or path that SplitUrl accepts (in characters).
inline constexpr int kUrlPartMaxChars = 1023;

// Splits url into scheme, host, port and path (with its query; a fragment is dropped).
// std::nullopt when url is not an absolute URL with a host, its port is not a number from 1 to
// 65535, or a part is longer than kUrlPartMaxChars. The scheme is not checked here. Thread-safe.
std::optional<UrlParts> SplitUrl(const QString &url);
