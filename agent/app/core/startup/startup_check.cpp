#include "agent/app/core/startup/startup_check.h"

#include "agent/app/core/agent_dialog_texts.h"
#include "common/datafile/data_files.h"
#include "common/net/connection_check.h"
#include "common/net/server_settings.h"
#include "common/net/update_server.h"
#include "common/platform/debug_log.h"
#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/settings/agent_settings.h"
#include "common/text/number_text.h"
#include "common/text/time_text.h"

#include <algorithm>
#include <ctime>

namespace {

const QString kFlagOn = QStringLiteral("Y");
const QString kFlagOff = QStringLiteral("N");

// Loads the process-wide data files, reports the checklist's version and returns the local
// checklist date (the "#HEADER" Version; empty without a checklist).
QString loadDataFiles(StartupCheckHost &host, const QString &latestUpdateDate)
{
    const auto checklist = GetCheckListFile();
    GetFilterFile();
    GetPackageFile();
    GetFontCheckListFile();
    if (!checklist) {
        host.OnChecklistVersion(QStringLiteral("0"), latestUpdateDate);
        return {};
    }
    if (checklist->CheckList()->GetRowCount() > 0)
        host.OnChecklistVersion(checklist->CheckList()->GetValue(0, QStringLiteral("VERSION")),
                                latestUpdateDate);
    return checklist->GetVersion();
}

int readTimeout(ProfileFile &settings)
{
    const QString text =
        settings.ReadString(kSettingSection, kTimeoutKey, kDefaultTimeout, kSettingTextBuffer);
    WriteAgentSetting(settings, kTimeoutKey, text);
    return std::max(0, ParseInt(text));
}

// The server comparison; true when it downloaded the data files.
bool updateFromServer(StartupCheckHost &host, ProfileFile &settings, const QString &localDate, int timeoutMs)
{
    if (!IsInternetConnected(timeoutMs)) {
        host.Prompt().ShowMessage(kNoInternetMessage);
        return false;
    }
    if (!IsUpdateServerReachable(timeoutMs)) {
        host.RemoveTrayIcon();
        host.ShowTrayBalloon(kServerUnreachableBalloon);
        return false;
    }
    if (localDate.isEmpty() ? !host.Prompt().AskYesNo(kChecklistMissingQuestion)
                            : GetServerChecklistDate() == localDate)
        return false;
    host.OnUpdateChecklist();
    WriteAgentSetting(settings, kUpdateFlagKey, kFlagOn);
    return true;
}

void runDailyCheck(StartupCheckHost &host, ProfileFile &settings, const QString &updateFlag, bool updated,
                   bool serverConfigured, const QString &latestUpdateDate, const QString &today)
{
    if (today == latestUpdateDate)
        return;
    if (serverConfigured && (updateFlag == kFlagOn || updateFlag.isEmpty())) {
        if (updateFlag.isEmpty())
            WriteAgentSetting(settings, kUpdateFlagKey, kFlagOff);
        if (!updated)
            host.OnUpdateChecklist();
    }
    WriteAgentSetting(settings, kLatestUpdateDateKey, today);
}

} // namespace

void RunStartupCheck(StartupCheckHost &host, bool straight, const QString &today)
{
    host.ShowTrayBalloon(QString());
    ProfileFile settings = QmkSettingFile();
    const QString latestUpdateDate =
        settings.ReadString(kSettingSection, kLatestUpdateDateKey, u"", kUpdateDateBuffer);
    const QString updateFlag = settings.ReadString(kSettingSection, kUpdateFlagKey, u"", kSettingTextBuffer);
    const QString localDate = loadDataFiles(host, latestUpdateDate);
    const int timeoutMs = readTimeout(settings);
    // Without an update server nothing is asked or downloaded; the daily date is still kept.
    const bool serverConfigured = !UpdateServerBaseUrl().isEmpty();
    if (!serverConfigured)
        DebugLog(QStringLiteral("no update server configured: checklist update skipped"));
    const bool updated =
        serverConfigured && updateFlag != kFlagOff && updateFromServer(host, settings, localDate, timeoutMs);
    if (straight)
        host.OnStartInspection();
    runDailyCheck(host, settings, updateFlag, updated, serverConfigured, latestUpdateDate, today);
}

QString StartupCheckToday()
{
    return FormatLocalTime("%Y-%m-%d", std::time(nullptr));
}
