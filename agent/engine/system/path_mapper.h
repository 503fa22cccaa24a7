#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/shell_folder_links.h"
#include "agent/engine/system/walk_listing.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Maps the Windows paths of a Wine-style prefix to host paths and back. Drives are the links
// dosdevices/<letter>: of the prefix (a prefix without dosdevices/ but with drive_c/ has C:).
// Each path component is matched without regard to case. Nothing outside the inspected folders is
// reached: these are the prefix and the folders of the user's home that the profiles' shell folders
// lead to (FindShellFolderLinks; such a link is seen as a plain folder). A drive whose link leads
// out of the prefix, to the prefix itself, to the root of an earlier drive or to a folder above
// another drive's root is left out; ".." above a drive's root is refused, and so is any other link
// on the way (or in a listing) that leads out of the inspected folder it lies in. Thread-safe.
class PathMapper
{
public:
    // A mapper without drives when prefixFolder does not exist; homeFolder: where shell folders may
    // lead ("": nowhere).
    explicit PathMapper(const QString &prefixFolder, const QString &homeFolder = HostHomeFolder());

    // The canonical host folder of the prefix ("" when it does not exist).
    const QString &PrefixFolder() const { return m_prefix; }

    // The drive letters, upper-case, in alphabetical order ("CD").
    QString GetDriveLetters() const;

    // The host path of an existing file or folder ("C:\Program Files\x.exe", "c:/PROGRAM FILES/X.EXE"
    // alike); nullopt when the path is not absolute on a drive, does not exist or would leave the
    // prefix.
    std::optional<QString> ToHostPath(const QString &windowsPath) const;

    // The Windows path of an existing host path inside one of the drives; nullopt otherwise.
    std::optional<QString> ToWindowsPath(const QString &hostPath) const;

    // The entry at windowsPath, its windowsPath as given; nullopt as for ToHostPath or when the
    // entry cannot be read.
    std::optional<FolderEntry> FindEntry(const QString &windowsPath) const;

    // The entries of a folder (without "." and ".."), sorted by name without regard to case, each
    // windowsPath built from windowsFolder as given and the entry's name. Passed over: names that
    // a Windows path cannot hold or that are not valid file-name text (traced in the debug log),
    // links that lead out of the inspected folder they lie in or to a folder above them, the root
    // of another inspected folder, devices and pipes. nullopt when the folder cannot be read.
    std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const;

    // ListFolder for a walk (TargetSystem::ListWalkFolder): the folder name of parent's listing is
    // opened relative to it where it can be, and only the files that examined accepts get their facts.
    std::optional<WalkListing> ListWalkFolder(const QString &windowsFolder, const OpenHostFolder *parent,
                                              const QString &name, ExaminedFileTest examined) const;

private:
    // One folder being listed.
    struct ListingScope
    {
        int fd;
        QString hostPath;
        QString windowsBase;
        ExaminedFileTest examined;
        bool withoutDosAttributes = false; // its file system keeps none
    };

    struct Resolved
    {
        QString hostPath;
        QString linkPath; // the link that led to hostPath, when the last component was one
    };

    // A path below a drive: its root, its components and the host path that matches them exactly.
    struct Located
    {
        QString driveRoot;
        QStringList components;
        QString exactPath;
    };

    std::optional<Located> locate(const QString &windowsPath) const;
    std::optional<Resolved> resolve(const QString &windowsPath) const;
    // Component by component, each in any case, following the links that stay in the prefix.
    std::optional<Resolved> resolveEach(const Located &located) const;
    // The open folder at windowsFolder (a descriptor) and its host path.
    std::optional<std::pair<int, QString>> openFolder(const QString &windowsFolder) const;
    // The folder name of parent's listing, opened without following a link.
    static std::optional<std::pair<int, QString>> openChild(const OpenHostFolder &parent,
                                                            const QString &name);
    // Appends the entry of raw (of type, a d_type) in the folder of scope to entries unless it is
    // passed over; whether it appended a folder.
    bool addListedEntry(ListingScope &scope, const QByteArray &raw, unsigned char type,
                        WalkEntries &entries) const;
    std::optional<QString> followLink(const QString &linkPath) const;
    // The entry of the link at linkPath in folder, its hostPath the link's target; nullopt when
    // the link leads out of the prefix, to folder or above it.
    std::optional<FolderEntry> readLinkEntry(const QString &linkPath, const QString &folder) const;
    bool isInsidePrefix(const QString &canonicalPath) const;
    void addDrives(const QString &devices);
    // The inspected folder (the prefix or a shell folder's target) that path lies in, the deepest
    // where they nest; nullptr for none.
    const QString *regionOf(const QString &path) const;
    bool isRegionRoot(const QString &path) const { return m_regions.contains(path); }

    QString m_prefix;
    QMap<QChar, QString> m_drives;       // letter -> canonical host folder of the drive's root
    QMap<QString, QString> m_shellLinks; // host path of a followed shell-folder link -> its target
    QStringList m_regions;               // the prefix and the shell folders' targets
};
