#pragma once

#include <QString>
#include <QStringList>

// Texts that Windows stores with NUL characters: a string ends at its first NUL, a string list is
// strings separated by NULs and closed by an empty one.

// The text before its first NUL character; all of it when it has none.
QString UpToFirstNul(const QString &text);

// The strings of a NUL-separated list, without the empty ones at its end.
QStringList SplitNulList(const QString &text);
