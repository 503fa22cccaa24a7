#include "agent/engine/system/target_system.h"

QString TargetSystem::GetEnvironmentVariable(const QString &name) const
{
    return GetEnvironment().value(name.toUpper());
}

QString TargetSystem::ExpandEnvironmentStrings(const QString &text) const
{
    return ExpandEnvironmentText(text, GetEnvironment());
}

QStringList TargetSystem::GetFontFolders() const
{
    return {GetWindowsFolder() + QStringLiteral("\\Fonts"),
            GetUserFolder() + QStringLiteral("\\AppData\\Local\\Microsoft\\Windows\\Fonts")};
}

std::optional<WalkListing> TargetSystem::ListWalkFolder(const QString &windowsFolder, const OpenHostFolder *,
                                                        const QString &, ExaminedFileTest) const
{
    std::optional<QList<FolderEntry>> entries = ListFolder(windowsFolder);
    if (!entries)
        return std::nullopt;
    WalkListing listing;
    for (FolderEntry &entry : *entries)
        listing.entries.Append(std::move(entry));
    return listing;
}
