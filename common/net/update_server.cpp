/*
 * Builds the server's request addresses from the configured base and reads the checklist date out
 * of its JSON reply. An unset base travels as an empty string through the builders into HttpGet,
 * whose error then ends as an empty date.
 */
#include "common/net/update_server.h"

#include "common/net/http_get.h"
#include "common/net/json_reply.h"
#include "common/net/server_settings.h"
#include "common/platform/debug_log.h"
#include "common/text/cell_text.h"
#include "common/text/code_page.h"

#include <QUrl>

#include <json/json.h>

#include <string>

namespace {

QString ServerUrl(QStringView path)
{
    const QString base = UpdateServerBaseUrl();
    return base.isEmpty() ? QString() : base + path.toString();
}

} // namespace

QString GetChecklistDateUrl()
{
    return ServerUrl(kChecklistDatePath);
}

QString GetModuleVersionUrl()
{
    return ServerUrl(kModuleVersionPath);
}

QString GetDataFileUrl(const QString &fileName)
{
    const QString url = ServerUrl(kDataFileDownloadPath);
    // Encoding keeps the name inside its query value: "a b&c" is sent as "a%20b%26c", so the "&"
    // starts no new parameter.
    return url.isEmpty() ? url : url + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString ChecklistDateOfReply(const QByteArray &reply)
{
    const auto root = ParseJsonReply(reply);
    if (!root || !root->isObject())
        return QString();
    // The root is const, so a missing key yields a null value, which the string test below turns
    // away.
    const Json::Value &date = (*root)["DATE"];
    if (!date.isString())
        return QString();
    const std::string text = date.asString();
    // JsonCpp passes the bytes of a string through undecoded, so the code page is applied here,
    // after parsing.
    return FlattenLineBreaks(FromCp949(QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
}

QString GetServerChecklistDate()
{
    const HttpGetResult reply = HttpGet(GetChecklistDateUrl(), ServerRequestOptions());
    if (!reply.ok()) {
        DebugLog(QStringLiteral("#### server check error: %1 \r\n").arg(reply.error));
        return QString();
    }
    return ChecklistDateOfReply(reply.body);
}
