#include "agent/engine/system/shell_folder_links.h"

#include "agent/engine/system/host_path.h"
#include "common/platform/debug_log.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

// The entries of folder named name in any case, in alphabetical order.
QStringList childrenNamed(const QString &folder, const QString &name)
{
    QStringList found;
    for (const QString &candidate : HostFolderNames(folder)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            found.append(JoinHostPath(folder, candidate));
    }
    std::sort(found.begin(), found.end());
    return found;
}

QStringList profileFolders(const QString &driveRoot)
{
    QStringList profiles;
    for (const QString &users : childrenNamed(driveRoot, QStringLiteral("users"))) {
        if (IsHostLink(users) || !IsHostFolder(users))
            continue;
        QStringList names = HostFolderNames(users);
        names.sort(Qt::CaseInsensitive);
        for (const QString &name : names) {
            const QString profile = JoinHostPath(users, name);
            if (!IsHostLink(profile) && IsHostFolder(profile))
                profiles.append(profile);
        }
    }
    return profiles;
}

} // namespace

const QStringList &ShellFolderNames()
{
    static const QStringList names = {QStringLiteral("Desktop"),   QStringLiteral("Documents"),
                                      QStringLiteral("Downloads"), QStringLiteral("Music"),
                                      QStringLiteral("Pictures"),  QStringLiteral("Templates"),
                                      QStringLiteral("Videos")};
    return names;
}

QString HostHomeFolder()
{
    return CanonicalHostPath(QDir::homePath()).value_or(QString());
}

QList<ShellFolderLink> FindShellFolderLinks(const QStringList &driveRoots, const QString &prefix,
                                            const QString &homeFolder)
{
    QList<ShellFolderLink> links;
    QSet<QString> targets;
    for (const QString &root : driveRoots) {
        for (const QString &profile : profileFolders(root)) {
            for (const QString &shellName : ShellFolderNames()) {
                for (const QString &link : childrenNamed(profile, shellName)) {
                    const std::optional<QString> target = CanonicalHostPath(link);
                    if (!IsHostLink(link) || !target || !IsHostFolder(*target)
                        || IsSelfOrAbove(prefix, *target))
                        continue;
                    if (homeFolder.isEmpty() || !IsSelfOrAbove(homeFolder, *target)) {
                        DebugLog(
                            QStringLiteral("%1 left out: it leads out of %2 but not into the home folder\n")
                                .arg(link, prefix));
                    } else if (targets.contains(*target)) {
                        DebugLog(QStringLiteral("%1 left out: an earlier shell folder leads to %2\n")
                                     .arg(link, *target));
                    } else {
                        targets.insert(*target);
                        links.append({link, *target});
                    }
                }
            }
        }
    }
    return links;
}
