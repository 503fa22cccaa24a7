#pragma once

#include "common/settings/agent_settings.h"

#include <array>

class ProfileFile;

// One inspection option of section "Setting" and the value the console writes on its first run.
struct SettingDefault
{
    const char16_t *key;
    const char16_t *value;
};

// The agent's inspection options as the console's first run writes them, in this order. IsClose
// is written "0", so they are written once.
inline constexpr std::array<SettingDefault, 10> kFirstRunDefaults = {{
    {kIsDetailKey, u"0"},
    {kIsCloseKey, u"0"},
    {kIsExistKey, u"1"},
    {kIsFontKey, u"0"},
    {kIsFontOnlyKey, u"0"},
    {kStraightKey, u"0"},
    {kPackagingKey, u"0"},
    {kMonitoringLogKey, u"0"},
    {kHashCompareKey, u"0"},
    {kAlertMsgKey, u"Y"},
}};

// The value of IsClose (and its default when the key is missing) that marks a first run; compared
// exactly, so "f" is no first run.
inline constexpr char16_t kFirstRunMark[] = u"F";

enum class FirstRunDefaults {
    Kept,        // IsClose is not kFirstRunMark: the file is not touched
    Written,     // every default is written
    WriteFailed, // a write failed; the keys before it are written, the rest not
};

// Writes kFirstRunDefaults into section "Setting" of settings when its IsClose is kFirstRunMark or
// missing. Every other line of the file keeps its bytes.
FirstRunDefaults WriteFirstRunDefaults(ProfileFile &settings);
