#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes atomically: the bytes go to a temporary file beside it, which
// takes the file's place only once all of them are written. On failure the old file is left whole,
// error (when given) says why, and the result is false.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
