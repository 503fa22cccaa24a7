#include "agent/engine/system/host_entry.h"

#include "agent/engine/system/dos_attributes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// What the file system says itself; the extended attribute never overrides these.
constexpr quint32 kFileSystemAttributes = kFileAttributeDirectory | kFileAttributeReparsePoint;

std::optional<struct statx> statxOf(const QByteArray &path, int flags)
{
    struct statx info = {};
    if (statx(AT_FDCWD, path.constData(), flags, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    return info;
}

} // namespace

std::optional<FolderEntry> ReadHostEntry(const QString &hostPath)
{
    const QByteArray path = QFile::encodeName(hostPath);
    const std::optional<struct statx> link = statxOf(path, AT_SYMLINK_NOFOLLOW);
    const std::optional<struct statx> info = link && S_ISLNK(link->stx_mode) ? statxOf(path, 0) : link;
    if (!info || !(S_ISREG(info->stx_mode) || S_ISDIR(info->stx_mode)))
        return std::nullopt;

    FolderEntry entry;
    entry.hostPath = hostPath;
    const bool folder = S_ISDIR(info->stx_mode);
    const std::optional<quint32> dos = ReadDosAttributes(hostPath);
    entry.attributes = dos ? *dos & ~kFileSystemAttributes : (folder ? 0 : kFileAttributeArchive);
    if (folder)
        entry.attributes |= kFileAttributeDirectory;
    if (S_ISLNK(link->stx_mode))
        entry.attributes |= kFileAttributeReparsePoint;
    if (!folder && !(info->stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        entry.attributes |= kFileAttributeReadOnly;
    const QString name = hostPath.section(QLatin1Char('/'), -1);
    if (name.startsWith(QLatin1Char('.')))
        entry.attributes |= kFileAttributeHidden;
    entry.size = folder ? 0 : static_cast<qint64>(info->stx_size);
    entry.lastAccessTime = static_cast<std::time_t>(info->stx_atime.tv_sec);
    entry.lastWriteTime = static_cast<std::time_t>(info->stx_mtime.tv_sec);
    if (info->stx_mask & STATX_BTIME)
        entry.birthTime = static_cast<std::time_t>(info->stx_btime.tv_sec);
    return entry;
}
