#pragma once

#include <QString>

class ProfileFile;

// Keys of section "Setting" of QmkSetting.ini that the agent's main dialog reads.
inline constexpr char16_t kIsDetailKey[] = u"IsDetail";
inline constexpr char16_t kIsFontKey[] = u"IsFont";
inline constexpr char16_t kIsFontOnlyKey[] = u"IsFontOnly";
inline constexpr char16_t kIsCloseKey[] = u"IsClose";
inline constexpr char16_t kStraightKey[] = u"Straight";
inline constexpr char16_t kIsExistKey[] = u"IsExist";
inline constexpr char16_t kPackagingKey[] = u"Packaging";
inline constexpr char16_t kMonitoringLogKey[] = u"MonitoringLog";
inline constexpr char16_t kHashCompareKey[] = u"HashCompare";
inline constexpr char16_t kIsCpuInfoKey[] = u"IsCpuInfo";
inline constexpr char16_t kAlertMsgKey[] = u"AlertMsg";
inline constexpr char16_t kUpdateFlagKey[] = u"UpdateFlag";
inline constexpr char16_t kLatestUpdateDateKey[] = u"LatestUpdateDate";
inline constexpr char16_t kTimeoutKey[] = u"Timeout";
inline constexpr char16_t kExternalIpUrlKey[] = u"ExternalIpUrl";
// Keys of section "FileTransfer".
inline constexpr char16_t kTransferIpKey[] = u"IP";
inline constexpr char16_t kTransferPortKey[] = u"PORT";

// Buffer sizes of the texts read (characters, terminator included), as the profile reads bound them.
inline constexpr int kSettingTextBuffer = 260;
inline constexpr int kUpdateDateBuffer = 11;
inline constexpr int kTransferIpBuffer = 1024;
inline constexpr int kTransferPortBuffer = 16;
inline constexpr int kExternalIpUrlBuffer = 1024;

inline constexpr char16_t kDefaultTimeout[] = u"3000";
inline constexpr char16_t kDefaultTransferPort[] = u"8090";

// The run options and after-run behaviour that the main dialog reads when it is constructed.
struct AgentOptions
{
    int isDetail = 0;   // precise scan
    int isFont = 0;     // font search
    int isFontOnly = 0; // fonts only
    int isClose = 0;    // after a save: send and quit
    int straight = 0;   // start an inspection right after the start-up checks
    int isExist = 1;    // skip duplicate findings
    int packaging = 0;  // package merge after a save
    int monitoringLog = 1;
    int hashCompare = 0; // hash matching
    int isCpuInfo = 0;
    QString alertMsg = QStringLiteral("Y"); // "Y": folder prompts after a run
};

// Reads AgentOptions from section "Setting"; a missing key keeps its default.
AgentOptions ReadAgentOptions(const ProfileFile &settings);

// The console's address and port for sending inspection files (section "FileTransfer").
struct TransferSettings
{
    QString ip;
    QString port = QString::fromUtf16(kDefaultTransferPort);
};

TransferSettings ReadTransferSettings(const ProfileFile &settings);

// The address of the IP-echo service (kExternalIpUrlKey), blanks trimmed; "" (nothing is asked) when
// the key is missing or empty.
QString ReadExternalIpUrl(const ProfileFile &settings);

// Writes key of section "Setting"; a failed write is traced, the caller goes on.
void WriteAgentSetting(ProfileFile &settings, const char16_t *key, const QString &value);
