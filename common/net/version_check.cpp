/*
 * Decides at start-up whether a newer version exists and hands over to the outside updater if so.
 * The server's module list is fetched, searched for the module's version and compared number by
 * number with the program's own. An unusable value at any step becomes an empty optional, which
 * RunAutoUpdate reports as a failed check.
 */
#include "common/net/version_check.h"

#include "common/net/http_get.h"
#include "common/net/json_reply.h"
#include "common/net/update_server.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"

#include <QFileInfo>
#include <QProcess>

#include <json/json.h>

#include <string>

namespace {

constexpr int kSettingBufferChars = 260;
constexpr int kMaxVersionParts = 4;
// Nine digits reach at most 999999999, which fits an int, so toInt below cannot overflow.
constexpr int kMaxDigitsPerPart = 9;

// Turns a version into exactly four numbers: "2024.1" gives 2024, 1, 0, 0. Empty text, "2024..1"
// and a fifth part are all refused.
std::optional<QList<int>> VersionNumbers(QStringView version)
{
    const QList<QStringView> parts = version.trimmed().split(u'.');
    if (parts.size() > kMaxVersionParts)
        return std::nullopt;
    QList<int> numbers;
    for (QStringView part : parts) {
        if (part.isEmpty() || part.size() > kMaxDigitsPerPart)
            return std::nullopt;
        for (QChar c : part) {
            // Only ASCII digits pass, which also rules out signs and inner spaces such as "+1" or
            // "1 0".
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        numbers.append(part.toInt());
    }
    while (numbers.size() < kMaxVersionParts)
        numbers.append(0);
    return numbers;
}

QString TextOf(const Json::Value &value)
{
    const std::string text = value.asString();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool StartUpdater(const QString &moduleType, const QString &exeFileName)
{
    const QString updater = GetModuleFolder() + QString::fromUtf16(kUpdaterFileName);
    const QFileInfo info(updater);
    // A folder or a file without execute permission counts as no updater.
    if (!info.isFile() || !info.isExecutable()) {
        DebugLog(QStringLiteral("AUTO UPDATE : no updater at ") + updater);
        return false;
    }
    // Detached, the updater keeps running after this program has ended.
    if (!QProcess::startDetached(updater, {moduleType, exeFileName}, GetModuleFolder())) {
        DebugLog(QStringLiteral("AUTO UPDATE : the updater could not be started : ") + updater);
        return false;
    }
    return true;
}

} // namespace

bool IsAutoUpdateEnabled(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // A match anywhere in the argument is enough, so "--Skip-Auto-Update" also skips the
        // check.
        if (argument.contains(QStringView(kSkipAutoUpdateArgument), Qt::CaseInsensitive))
            return false;
    }
    // The value is compared with regard to case: "y" leaves the update off, as does a missing key.
    return QmkSettingFile().ReadString(kSettingSection, kAutoUpdateSetting, u"", kSettingBufferChars) == u"Y";
}

std::optional<int> CompareVersions(QStringView a, QStringView b)
{
    const auto left = VersionNumbers(a);
    const auto right = VersionNumbers(b);
    if (!left || !right)
        return std::nullopt;
    for (int i = 0; i < kMaxVersionParts; ++i) {
        // The first difference decides, by number and not by text: "2024.10" is newer than
        // "2024.9" because 10 > 9.
        if (left->at(i) != right->at(i))
            return left->at(i) < right->at(i) ? -1 : 1;
    }
    return 0;
}

std::optional<QString> ModuleVersionOfReply(const QByteArray &reply, const QString &moduleType)
{
    const auto root = ParseJsonReply(reply);
    if (!root || !root->isArray())
        return std::nullopt;
    for (const Json::Value &module : *root) {
        // The object test must come first, since JsonCpp does not allow a lookup by name on a
        // number or string. An unsuitable entry is passed over and the search goes on.
        if (!module.isObject() || !module["MODULE"].isString() || !module["VERSION"].isString())
            continue;
        // The first suitable entry wins if a module is listed twice; the name must match exactly,
        // including case.
        if (TextOf(module["MODULE"]) == moduleType)
            return TextOf(module["VERSION"]);
    }
    return std::nullopt;
}

AutoUpdateOutcome RunAutoUpdate(const QString &moduleType, const QString &exeFileName,
                                const QString &ownVersion)
{
    const HttpGetResult reply = HttpGet(GetModuleVersionUrl(), ServerRequestOptions());
    if (!reply.ok()) {
        DebugLog(
            QStringLiteral("AUTO UPDATE : version check error: %1 %2").arg(reply.error).arg(reply.errorText));
        return AutoUpdateOutcome::CheckFailed;
    }
    const auto serverVersion = ModuleVersionOfReply(reply.body, moduleType);
    // An ownVersion that cannot be parsed also leaves this empty, so it ends as CheckFailed and
    // never starts the updater.
    const auto comparison = serverVersion ? CompareVersions(*serverVersion, ownVersion) : std::nullopt;
    if (!comparison) {
        DebugLog(QStringLiteral("AUTO UPDATE : no comparable version of ") + moduleType);
        return AutoUpdateOutcome::CheckFailed;
    }
    // An older version on the server counts as up to date, so nothing is ever downgraded.
    if (*comparison <= 0)
        return AutoUpdateOutcome::UpToDate;
    DebugLog(
        QStringLiteral("AUTO UPDATE : %1 %2 is newer than %3").arg(moduleType, *serverVersion, ownVersion));
    return StartUpdater(moduleType, exeFileName) ? AutoUpdateOutcome::UpdaterStarted
                                                 : AutoUpdateOutcome::NoUpdater;
}
