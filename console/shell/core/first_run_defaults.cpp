#include "console/shell/core/first_run_defaults.h"

#include "common/platform/profile_file.h"

FirstRunDefaults WriteFirstRunDefaults(ProfileFile &settings)
{
    const QString isClose =
        settings.ReadString(kSettingSection, kIsCloseKey, kFirstRunMark, kSettingTextBuffer);
    if (isClose != QStringView(kFirstRunMark))
        return FirstRunDefaults::Kept;
    for (const SettingDefault &option : kFirstRunDefaults)
        if (!settings.Write(kSettingSection, option.key, option.value))
            return FirstRunDefaults::WriteFailed;
    return FirstRunDefaults::Written;
}
