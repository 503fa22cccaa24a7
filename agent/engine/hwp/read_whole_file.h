#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files larger than this are not read whole.
inline constexpr qint64 kReadWholeFileLimit = 256 * 1024 * 1024;

// The whole contents of a regular file; none when it cannot be opened, is no regular file (a
// folder, a pipe, a device: never waited on), is larger than kReadWholeFileLimit, or does not
// read to the length it had when opened. Thread-safe.
std::optional<QByteArray> ReadWholeFile(const QString &hostPath);
