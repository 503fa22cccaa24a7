#include "common/settings/agent_settings.h"

#include "common/platform/debug_log.h"
#include "common/platform/profile_file.h"

AgentOptions ReadAgentOptions(const ProfileFile &settings)
{
    const AgentOptions defaults;
    const auto readInt = [&settings](const char16_t *key, int defaultValue) {
        return settings.ReadInt(kSettingSection, key, defaultValue);
    };
    AgentOptions options;
    options.isDetail = readInt(kIsDetailKey, defaults.isDetail);
    options.isFont = readInt(kIsFontKey, defaults.isFont);
    options.isFontOnly = readInt(kIsFontOnlyKey, defaults.isFontOnly);
    options.isClose = readInt(kIsCloseKey, defaults.isClose);
    options.straight = readInt(kStraightKey, defaults.straight);
    options.isExist = readInt(kIsExistKey, defaults.isExist);
    options.packaging = readInt(kPackagingKey, defaults.packaging);
    options.monitoringLog = readInt(kMonitoringLogKey, defaults.monitoringLog);
    options.hashCompare = readInt(kHashCompareKey, defaults.hashCompare);
    options.isCpuInfo = readInt(kIsCpuInfoKey, defaults.isCpuInfo);
    options.alertMsg =
        settings.ReadString(kSettingSection, kAlertMsgKey, defaults.alertMsg, kSettingTextBuffer);
    return options;
}

TransferSettings ReadTransferSettings(const ProfileFile &settings)
{
    TransferSettings transfer;
    transfer.ip = settings.ReadString(kFileTransferSection, kTransferIpKey, u"", kTransferIpBuffer);
    transfer.port = settings.ReadString(kFileTransferSection, kTransferPortKey, kDefaultTransferPort,
                                        kTransferPortBuffer);
    return transfer;
}

QString ReadExternalIpUrl(const ProfileFile &settings)
{
    return settings.ReadString(kSettingSection, kExternalIpUrlKey, u"", kExternalIpUrlBuffer).trimmed();
}

void WriteAgentSetting(ProfileFile &settings, const char16_t *key, const QString &value)
{
    if (!settings.Write(kSettingSection, key, value))
        DebugLog(
            QStringLiteral("%1: cannot write %2=%3").arg(settings.Path(), QString::fromUtf16(key), value));
}
