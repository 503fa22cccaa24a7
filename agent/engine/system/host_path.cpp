/*
 * Answers questions about host paths with direct system calls, converting names by
 * QFile::encodeName and decodeName. IsSelfOrAbove is the exception: it compares text only, so
 * links and ".." must be resolved beforehand. HostFolderNames lists through StoredName, which
 * keeps only names that can be turned back into the same bytes.
 */
#include "agent/engine/system/host_path.h"

#include "common/platform/debug_log.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

using FolderStream = std::unique_ptr<DIR, int (*)(DIR *)>;

// raw with every byte outside printable ASCII written "\xNN".
QString escapedName(const QByteArray &raw)
{
    QString text;
    for (const char byte : raw) {
        // char may be signed; as unsigned, byte 0xE4 compares as 228 and is written "\xe4".
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7F)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace

QString JoinHostPath(const QString &folder, const QString &name)
{
    // An empty name gives the folder with a closing slash, which IsSelfOrAbove relies on.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

std::optional<QString> CanonicalHostPath(const QString &path)
{
    // With a null buffer realpath allocates the result itself, so it must go back through free.
    char *resolved = realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    const QString canonical = QFile::decodeName(resolved);
    std::free(resolved);
    return canonical;
}

bool IsHostLink(const QString &path)
{
    struct stat info = {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsHostFolder(const QString &path)
{
    struct stat info = {};
    // stat follows links, so a dangling link is no folder here although HostPathExists, with
    // lstat, finds it.
    return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HostPathExists(const QString &path)
{
    struct stat info = {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool IsSelfOrAbove(const QString &candidate, const QString &folder)
{
    // The closing slash keeps "/a/b" from counting as above "/a/bc"; the root "/" gets no second
    // one and so is above every absolute path.
    return folder == candidate || folder.startsWith(JoinHostPath(candidate, QString()));
}

bool IsAsciiName(QByteArrayView raw)
{
    return std::all_of(raw.begin(), raw.end(), [](char byte) { return (byte & 0x80) == 0; });
}

bool IsSelfOrParentEntry(QByteArrayView raw)
{
    // "..." is too long, ".a" does not end in a dot, and an empty name fails startsWith.
    return raw.size() <= 2 && raw.startsWith('.') && raw.endsWith('.');
}

std::optional<QString> StoredName(const QByteArray &raw)
{
    if (IsSelfOrParentEntry(raw))
        return std::nullopt;
    if (IsAsciiName(raw))
        return QString::fromLatin1(raw);
    QString name = QFile::decodeName(raw);
    // Decoding replaces invalid bytes, so encoding again gives other bytes and shows the loss.
    if (QFile::encodeName(name) != raw)
        return std::nullopt;
    return name;
}

QStringList HostFolderNames(const QString &folder)
{
    QStringList names;
    // Closes the folder on every return; unique_ptr does not call closedir for a null stream.
    const FolderStream dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir)
        return names;
    while (const dirent *item = readdir(dir.get())) {
        const QByteArray raw(item->d_name);
        if (std::optional<QString> name = StoredName(raw))
            names.append(std::move(*name));
        else if (raw != "." && raw != "..")
            TraceInvalidName(folder, raw);
    }
    return names;
}

void TraceInvalidName(const QString &folder, const QByteArray &raw)
{
    // Both texts go into one arg call, so a "%2" inside a file name is not taken for a place
    // marker.
    DebugLog(QStringLiteral("entry \"%1\" of %2 passed over: its name is not valid text\n")
                 .arg(escapedName(raw), folder));
}
