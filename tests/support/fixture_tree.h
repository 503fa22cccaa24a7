#pragma once

#include <QByteArray>
#include <QString>

// Files and links that tests lay out in a temporary folder. Each makes the folders above it that
// are missing, and ends the test run (qFatal) when it cannot be made: no test runs on half a tree.

// Writes bytes to the file at path, replacing it; returns path.
QString WriteFixtureFile(const QString &path, const QByteArray &bytes);

// Makes link a symbolic link to target (as given: relative to the link's folder, or absolute).
void MakeFixtureLink(const QString &target, const QString &link);

// Makes a named pipe (FIFO) at path, with no writer: a reader that waits for one never ends.
void MakeFixturePipe(const QString &path);
