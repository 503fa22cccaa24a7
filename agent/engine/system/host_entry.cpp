/*
 * Builds a FolderEntry from a statx result and the DOS attribute word. ReadHostEntry and
 * ReadHostEntryAt differ in how they reach the entry and treat links, then share entryOf.
 * ListedEntryAttributes uses the same dosPart without a statx, so both ways start from the same
 * DOS bits.
 */
#include "agent/engine/system/host_entry.h"

#include "agent/engine/system/dos_attributes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// What the file system says itself; the extended attribute never overrides these.
constexpr quint32 kFileSystemAttributes = kFileAttributeDirectory | kFileAttributeReparsePoint;

std::optional<struct statx> statxOf(int folderFd, const char *path, int flags)
{
    struct statx info = {};
    // STATX_BTIME is only a request: the call succeeds without a birth time, and stx_mask tells
    // whether one came.
    if (statx(folderFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    return info;
}

bool isPlainFileOrFolder(const struct statx &info)
{
    return S_ISREG(info.stx_mode) || S_ISDIR(info.stx_mode);
}

quint32 dosPart(std::optional<quint32> dos, bool folder)
{
    // A stored 0x30 gives 0x20, since the folder bit is masked out; without a stored word a file
    // gets archive and a folder nothing.
    return dos ? *dos & ~kFileSystemAttributes : (folder ? 0 : kFileAttributeArchive);
}

// The entry of what info describes; linked: the path it was reached by is a link; dotName: its
// name begins with ".".
FolderEntry entryOf(const QString &hostPath, const struct statx &info, bool linked, bool dotName,
                    std::optional<quint32> dos)
{
    FolderEntry entry;
    entry.hostPath = hostPath;
    const bool folder = S_ISDIR(info.stx_mode);
    entry.attributes = dosPart(dos, folder);
    if (folder)
        entry.attributes |= kFileAttributeDirectory;
    if (linked)
        entry.attributes |= kFileAttributeReparsePoint;
    // Only adds the bit: mode 0444 sets it, while a writable file whose DOS word says read-only
    // keeps it. Folders take it from the DOS word alone.
    if (!folder && !(info.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        entry.attributes |= kFileAttributeReadOnly;
    if (dotName)
        entry.attributes |= kFileAttributeHidden;
    entry.size = folder ? 0 : static_cast<qint64>(info.stx_size);
    entry.lastAccessTime = static_cast<std::time_t>(info.stx_atime.tv_sec);
    entry.lastWriteTime = static_cast<std::time_t>(info.stx_mtime.tv_sec);
    // Without this bit stx_btime holds no real time; birthTime stays empty and CreationTime falls
    // back to the last write.
    if (info.stx_mask & STATX_BTIME)
        entry.birthTime = static_cast<std::time_t>(info.stx_btime.tv_sec);
    return entry;
}

} // namespace

std::optional<FolderEntry> ReadHostEntry(const QString &hostPath)
{
    const QByteArray path = QFile::encodeName(hostPath);
    const std::optional<struct statx> link = statxOf(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW);
    const bool linked = link && S_ISLNK(link->stx_mode);
    // Only a link costs a second lookup, this time of its target. A dangling link fails here and
    // gives nullopt.
    const std::optional<struct statx> info = linked ? statxOf(AT_FDCWD, path.constData(), 0) : link;
    if (!info || !isPlainFileOrFolder(*info))
        return std::nullopt;
    // Judged by the last part of the path given, so a link counts by its own name, not its
    // target's.
    const bool dotName = hostPath.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.'));
    return entryOf(hostPath, *info, linked, dotName, ReadDosAttributes(hostPath));
}

std::optional<FolderEntry> ReadHostEntryAt(int folderFd, const QByteArray &name, const QString &hostPath)
{
    const std::optional<struct statx> info = statxOf(folderFd, name.constData(), AT_SYMLINK_NOFOLLOW);
    // Unfollowed, a link shows its own mode, which is neither file nor folder; hence linked is
    // false below.
    if (!info || !isPlainFileOrFolder(*info))
        return std::nullopt;
    return entryOf(hostPath, *info, false, name.startsWith('.'),
                   ReadDosAttributesAt(folderFd, name.constData()));
}

quint32 ListedEntryAttributes(std::optional<quint32> dos, bool folder, const QByteArray &name)
{
    // dosPart has masked the folder bit out, so it is set here from the listing's own type.
    return dosPart(dos, folder) | (folder ? kFileAttributeDirectory : 0)
           | (name.startsWith('.') ? kFileAttributeHidden : 0);
}
