#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Small facts of host paths that the path mapper and its helpers share. Paths are absolute host
// paths with "/" separators.

// folder + "/" + name (no doubled separator after "/").
QString JoinHostPath(const QString &folder, const QString &name);

// The path with every link and "."/".." resolved (realpath); nullopt when it does not exist.
std::optional<QString> CanonicalHostPath(const QString &path);

// True when path itself is a symbolic link.
bool IsHostLink(const QString &path);

// True when path is a folder (links followed).
bool IsHostFolder(const QString &path);

// True when path names something, a dangling link included.
bool HostPathExists(const QString &path);

// True when candidate is folder itself or one of the folders above it.
bool IsSelfOrAbove(const QString &candidate, const QString &folder);

// Whether every byte of raw is ASCII: such a name is text as it stands (Latin-1 and the way back give
// the same bytes).
bool IsAsciiName(QByteArrayView raw);

// The "." and ".." entries of a folder's listing.
bool IsSelfOrParentEntry(QByteArrayView raw);

// The name of a folder's entry as text: nullopt for "." and "..", and for a name that is not valid
// text (it would not survive the way back to bytes, so it could not be opened by name).
std::optional<QString> StoredName(const QByteArray &raw);

// The names of folder's entries (StoredName), in listing order; empty when it cannot be read. A name
// that is not valid text is traced in the debug log.
QStringList HostFolderNames(const QString &folder);

// Traces in the debug log that the entry raw of folder (a path, as the engine names it) is passed
// over because its name is not valid text; bytes outside printable ASCII are shown as "\xNN".
void TraceInvalidName(const QString &folder, const QByteArray &raw);
