#pragma once

#include "agent/engine/system/folder_entry.h"

#include <QString>

#include <optional>

// The facts of the file or folder at hostPath (links followed) as a Windows file finder gives them:
// the DOS attributes of "user.DOSATTRIB" where present, plus what the file system says (folder,
// link, read-only without write permission, hidden for a name beginning with "."), size and times
// (statx; birth time where the file system keeps it). name and windowsPath are left to the caller.
// nullopt when it cannot be read or is neither a plain file nor a folder (a device, a pipe).
std::optional<FolderEntry> ReadHostEntry(const QString &hostPath);

// The same for the entry name (as stored) of the open folder folderFd, hostPath being where it
// lies: one lookup in the folder instead of several from the root. A link is not followed:
// nullopt for a link as for a device.
std::optional<FolderEntry> ReadHostEntryAt(int folderFd, const QByteArray &name, const QString &hostPath);

// The attributes of a file or folder of a listing whose facts are not read: its DOS attributes dos
// (nullopt: none; a file then is archive only), folder, and hidden for a name beginning with "."
// (not read-only, which needs its rights).
quint32 ListedEntryAttributes(std::optional<quint32> dos, bool folder, const QByteArray &name);
