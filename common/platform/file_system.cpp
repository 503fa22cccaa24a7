/*
 * Folder creation and checks on path text; the containment test resolves links on both sides
 * before it compares them.
 */
#include "common/platform/file_system.h"

#include <QDir>
#include <QFileInfo>

bool CreateFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

QString GetPathFolder(const QString &path)
{
    // The later of the two separators counts, so "a/b\c.txt" gives "a/b".
    const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return at < 0 ? QString() : path.left(at);
}

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

namespace {

// The absolute, clean form of path with links resolved as far as the path exists.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.exists())
        return info.canonicalFilePath();
    QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath())
        return parent;
    // Resolves the nearest existing parent and puts the missing names back: with /data/link
    // pointing to /srv, "/data/link/new/x" becomes "/srv/new/x".
    return QDir::cleanPath(resolvedPath(parent) + QLatin1Char('/') + info.fileName());
}

} // namespace

bool IsInsideFolder(const QString &folder, const QString &path)
{
    const QString base = resolvedPath(folder);
    const QString target = resolvedPath(path);
    // The closing "/" stops "/a/bc" from counting as inside "/a/b"; the root folder already ends
    // in one.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.startsWith(prefix) && target.size() > prefix.size();
}
