#pragma once

#include <QString>

// Creates folder and any missing parent; true when it exists afterwards.
bool CreateFolder(const QString &folder);

// The folder part of path, without the trailing separator ("" when path has no folder).
QString GetPathFolder(const QString &path);

// A plain file name that may cross a boundary (sent, received, typed by the user): not empty, no
// "/" or "\", no drive colon, not "." or "..", no control characters.
bool IsPlainFileName(const QString &name);

// True when path, once made absolute and clean, lies inside folder (and is not folder itself).
bool IsInsideFolder(const QString &folder, const QString &path);
