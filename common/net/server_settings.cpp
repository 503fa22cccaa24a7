/*
 * Reads the server settings from the file on each call and caches nothing, so an edited value
 * counts from the next request. Unusable values become an empty address or the default timeout.
 */
#include "common/net/server_settings.h"

#include "common/net/split_url.h"
#include "common/platform/profile_file.h"
#include "common/text/number_text.h"

namespace {

constexpr int kUrlBufferChars = 1024;

} // namespace

QString UpdateServerBaseUrl()
{
    QString url =
        QmkSettingFile().ReadString(kSettingSection, kUpdateServerSetting, u"", kUrlBufferChars).trimmed();
    // The request paths begin with "/", so a slash kept here would be doubled.
    while (url.endsWith(u'/'))
        url.chop(1);
    const auto parts = SplitUrl(url);
    if (!parts || (parts->scheme != u"http" && parts->scheme != u"https"))
        return QString();
    return url;
}

std::chrono::milliseconds HttpTimeout()
{
    const QString text = QmkSettingFile().ReadString(kSettingSection, kHttpTimeoutSetting, u"", 16);
    const int value = ParseInt(text);
    return std::chrono::milliseconds(value > 0 ? value : kDefaultHttpTimeoutMs);
}
