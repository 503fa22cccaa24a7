#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ProfileFile;

// What the settings dialog (CSettingDlg) edits in QmkSetting.ini, and the rule that it writes only
// the values the user changed: the agent's ten inspection options of section "Setting", the result
// defaults Area and Regulator of section "RST" and the console's port of section "FileTransfer".

inline constexpr char16_t kAreaKey[] = u"Area";
inline constexpr char16_t kRegulatorKey[] = u"Regulator";
// Regulator is read into a buffer of this many characters (terminator included).
inline constexpr int kRegulatorBuffer = 256;

// One inspection option: checked when the agent reads it as on (ReadAgentOptions: a non-zero
// number; kAlertMsgKey: onValue), written as onValue or offValue.
struct InspectionOption
{
    const char16_t *key;
    const char16_t *label;
    const char16_t *onValue;
    const char16_t *offValue;
};

inline constexpr int kInspectionOptionCount = 10;
const std::array<InspectionOption, kInspectionOptionCount> &InspectionOptions();

// The areas of a result's company data; index 0, "(선택)", is none. Area stores the index.
const QStringList &AreaNames();

struct ConsoleSettings
{
    std::array<bool, kInspectionOptionCount> options{}; // in the order of InspectionOptions()
    int area = 0; // an index of AreaNames(); a stored index outside it reads as 0
    QString regulator;
    QString port;
};

ConsoleSettings ReadConsoleSettings(const ProfileFile &settings);

struct SettingWrite
{
    const char16_t *section;
    const char16_t *key;
    QString value;
};

// The writes that turn before (as read) into after: one for each value that differs, none for the
// others, so that a key the file lacks stays absent unless the user changed it.
QList<SettingWrite> ChangedSettings(const ConsoleSettings &before, const ConsoleSettings &after);

// Writes each in order; false at the first that fails (the earlier ones stay written).
bool WriteSettings(ProfileFile &settings, const QList<SettingWrite> &writes);

// A port the console can listen on: a decimal number from 1 to 65535.
bool IsValidConsolePort(const QString &port);
