/*
 * Reads the settings file into a ConsoleSettings and works out the writes that lead from one such
 * set of values to another. The option table ties each key to its label and its on and off texts;
 * its order is the index shared by ConsoleSettings::options, the reading function and the dialog's
 * boxes. Options are read through ReadAgentOptions, so the dialog shows them as the agent takes
 * them.
 */
#include "console/shell/ui/dialogs/setting_rules.h"

#include "common/platform/profile_file.h"
#include "common/settings/agent_settings.h"
#include "common/transfer/transfer_port.h"

namespace {

constexpr char16_t kOn[] = u"1";
constexpr char16_t kOff[] = u"0";

// A new entry also needs its value at the same index in optionsAsTheAgentReadsThem, and a higher
// kInspectionOptionCount. The entry of kAlertMsgKey has to stay last, since that function takes
// its on text from back().
constexpr std::array<InspectionOption, kInspectionOptionCount> kInspectionOptions = {{
    {kIsDetailKey, u"정밀 점검", kOn, kOff},
    {kIsCloseKey, u"점검 후 전송하고 종료", kOn, kOff},
    {kIsExistKey, u"중복 항목 제외", kOn, kOff},
    {kIsFontKey, u"폰트 점검", kOn, kOff},
    {kIsFontOnlyKey, u"폰트만 점검", kOn, kOff},
    {kStraightKey, u"시작하면 바로 점검", kOn, kOff},
    {kPackagingKey, u"저장 후 패키징", kOn, kOff},
    {kMonitoringLogKey, u"점검 기록 남기기", kOn, kOff},
    {kHashCompareKey, u"해시 비교", kOn, kOff},
    {kAlertMsgKey, u"점검 후 폴더 열기 묻기", u"Y", u"N"},
}};

// The options as the agent reads them (a missing key has the agent's default), in the order of
// kInspectionOptions.
std::array<bool, kInspectionOptionCount> optionsAsTheAgentReadsThem(const ProfileFile &settings)
{
    const AgentOptions agent = ReadAgentOptions(settings);
    return {agent.isDetail != 0,    agent.isClose != 0,
            agent.isExist != 0,     agent.isFont != 0,
            agent.isFontOnly != 0,  agent.straight != 0,
            agent.packaging != 0,   agent.monitoringLog != 0,
            agent.hashCompare != 0, agent.alertMsg == QStringView(kInspectionOptions.back().onValue)};
}

// Keeps the index within the list: 18 names allow 0 to 17, so a stored 18 or -1 becomes 0.
int areaIndex(int stored)
{
    return stored >= 0 && stored < AreaNames().size() ? stored : 0;
}

} // namespace

const std::array<InspectionOption, kInspectionOptionCount> &InspectionOptions()
{
    return kInspectionOptions;
}

// Files store positions in this list, so inserting or reordering names would change what a saved
// number means; a name added at the end would not.
const QStringList &AreaNames()
{
    static const QStringList names = {
        QStringLiteral("(선택)"), QStringLiteral("강원"), QStringLiteral("경기"), QStringLiteral("경남"),
        QStringLiteral("경북"),   QStringLiteral("광주"), QStringLiteral("대구"), QStringLiteral("대전"),
        QStringLiteral("부산"),   QStringLiteral("서울"), QStringLiteral("세종"), QStringLiteral("울산"),
        QStringLiteral("인천"),   QStringLiteral("전남"), QStringLiteral("전북"), QStringLiteral("제주"),
        QStringLiteral("충남"),   QStringLiteral("충북")};
    return names;
}

ConsoleSettings ReadConsoleSettings(const ProfileFile &settings)
{
    ConsoleSettings values;
    values.options = optionsAsTheAgentReadsThem(settings);
    values.area = areaIndex(settings.ReadInt(kRstSection, kAreaKey, 0));
    values.regulator = settings.ReadString(kRstSection, kRegulatorKey, u"", kRegulatorBuffer);
    values.port = ReadTransferSettings(settings).port;
    return values;
}

QList<SettingWrite> ChangedSettings(const ConsoleSettings &before, const ConsoleSettings &after)
{
    QList<SettingWrite> writes;
    for (int i = 0; i < kInspectionOptionCount; ++i) {
        const InspectionOption &option = kInspectionOptions[i];
        // Compares on and off, not the stored text: an option stored as 2 shows as checked and,
        // left so, stays 2 in the file.
        if (before.options[i] != after.options[i])
            writes.append({kSettingSection, option.key,
                           QString::fromUtf16(after.options[i] ? option.onValue : option.offValue)});
    }
    if (before.area != after.area)
        writes.append({kRstSection, kAreaKey, QString::number(after.area)});
    if (before.regulator != after.regulator)
        writes.append({kRstSection, kRegulatorKey, after.regulator});
    if (before.port != after.port)
        writes.append({kFileTransferSection, kTransferPortKey, after.port});
    return writes;
}

// An empty list gives true without a write, so OK with nothing changed just closes the dialog.
bool WriteSettings(ProfileFile &settings, const QList<SettingWrite> &writes)
{
    for (const SettingWrite &write : writes)
        if (!settings.Write(write.section, write.key, write.value))
            return false;
    return true;
}

bool IsValidConsolePort(const QString &port)
{
    return ParseTransferPort(port).has_value();
}
