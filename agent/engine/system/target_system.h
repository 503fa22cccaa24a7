#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/registry.h"
#include "agent/engine/system/target_environment.h"
#include "agent/engine/system/walk_listing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Windows system that the agent inspects. The engine sees Windows paths and Windows facts
// only through this object: its registry, drives, folders, environment and files. Every path the
// engine is given or gives back is a Windows path ("C:\Program Files\..."). The facts are read
// when the object is made and never change; all calls are thread-safe.
class TargetSystem
{
public:
    virtual ~TargetSystem() = default;

    // The registry (HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER), owned by this object.
    virtual const Registry &GetRegistry() const = 0;

    // The drive letters, upper-case, in alphabetical order ("CD").
    virtual QString GetDriveLetters() const = 0;

    // The Windows folder, without a trailing backslash ("C:\windows"); never empty.
    virtual QString GetWindowsFolder() const = 0;

    // The name of the user running the agent (the host's, as Windows programs under Wine see it)
    // and the folder of the inspected profile ("C:\users\gildong").
    virtual QString GetUserName() const = 0;
    virtual QString GetUserFolder() const = 0;

    // The environment of the inspected system (BuildTargetEnvironment), never the Linux process's.
    virtual const TargetEnvironment &GetEnvironment() const = 0;

    // The host path of an existing file or folder, for reading it; nullopt when there is none or
    // when reaching it would leave the inspected system.
    virtual std::optional<QString> MapToHostPath(const QString &windowsPath) const = 0;

    // One file or folder; nullopt as for MapToHostPath or when it cannot be read.
    virtual std::optional<FolderEntry> FindEntry(const QString &windowsPath) const = 0;

    // The entries of a folder, sorted by name without regard to case; nullopt when the folder
    // cannot be read (an empty folder gives an empty list).
    virtual std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const = 0;

    // The listing of windowsFolder for a walk: parent is the walk's listing that holds it as the
    // entry name, or null. The same entries as ListFolder, except that with examined (not null) a
    // file that it refuses is kept by its name and attributes (ListedEntryAttributes) only
    // (WalkEntries::AppendNameOnly) and a folder carries no times. This default is ListFolder.
    virtual std::optional<WalkListing> ListWalkFolder(const QString &windowsFolder,
                                                      const OpenHostFolder *parent, const QString &name,
                                                      ExaminedFileTest examined) const;

    // The value of an environment variable (any case of name); "" when it is not set.
    QString GetEnvironmentVariable(const QString &name) const;

    // text with every %NAME% that the environment sets replaced, others kept (as Windows does).
    QString ExpandEnvironmentStrings(const QString &text) const;

    // The font folders: the Windows folder's "Fonts", then the user's own
    // "<user folder>\AppData\Local\Microsoft\Windows\Fonts".
    QStringList GetFontFolders() const;
};
