#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A folder of a Windows profile that Wine links to the user's own folder on the host
// (drive_c/users/gildong/Documents -> /home/gildong/Documents): a shell folder.
struct ShellFolderLink
{
    QString linkPath; // the link: <drive root>/users/<profile>/<shell folder>
    QString target;   // the canonical folder it leads to
};

// The shell folders that Wine links: Desktop, Documents, Downloads, Music, Pictures, Templates,
// Videos, in the order a walk meets them.
const QStringList &ShellFolderNames();

// The canonical home folder of the user running the agent ($HOME); "" when it does not exist.
QString HostHomeFolder();

// The shell-folder links of every profile ("users/<profile>/<shell folder>", names without
// regard to case) below each of driveRoots (canonical, in drive order) that lead out of prefix
// into homeFolder (both canonical; the home itself counts). A link that stays inside the prefix is
// not one (an ordinary link); one that leads elsewhere out of the prefix, or to a folder that an
// earlier one already leads to, is left out with a line in the debug log.
QList<ShellFolderLink> FindShellFolderLinks(const QStringList &driveRoots, const QString &prefix,
                                            const QString &homeFolder);
