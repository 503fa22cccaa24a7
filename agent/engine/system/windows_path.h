#pragma once

#include <QChar>
#include <QString>

// True for a letter that can name a drive: A-Z or a-z.
bool IsDriveLetter(QChar c);

// True for a path that is absolute on a drive: a drive letter, ":" and "\" ("C:\", "d:\Windows").
bool IsAbsoluteWindowsPath(const QString &path);
