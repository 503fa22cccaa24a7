#pragma once

#include "agent/engine/system/target_system.h"

#include <QString>

// The SHA-1 of a file's contents as 40 lower-case hex digits; "" when the file cannot be opened
// or read to its end (a missing file, a read error) or is no regular file (a folder, a pipe, a
// device: never waited on). Streams the file in large blocks, so any size is hashed in bounded
// memory. Thread-safe.
QString GetFileSha1(const QString &hostPath);

// The same for a file of the inspected system named by its Windows path.
QString GetFileSha1(const TargetSystem &system, const QString &windowsPath);
