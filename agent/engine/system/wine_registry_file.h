#pragma once

#include "agent/engine/system/registry.h"
#include "agent/engine/system/registry_tree.h"

#include <QByteArrayView>
#include <QString>

// ReadRegistryFile refuses a larger file (Wine's own files of a used prefix are a few megabytes).
inline constexpr qint64 kMaxRegistryFileSize = qint64(256) * 1024 * 1024;

// What reading one registry file gave.
struct RegistryFileResult
{
    bool loaded = false; // false: unreadable or not a registry file; error says why, the tree is unchanged
    QString error;
    QString relativeTo;   // Wine's files: the key their keys are relative to ("\User\S-1-5-21-0-0-0-1000")
    int damagedLines = 0; // lines passed over as damaged
};

// Reads a registry file into tree, the hive of root. Understood: Wine's own files (system.reg,
// user.reg: "WINE REGISTRY Version 2", keys relative to the hive, C-style escapes, str(N): and
// "#link") and regedit exports ("Windows Registry Editor Version 5.00" in UTF-16LE with a byte-order
// mark or in UTF-8, "REGEDIT4" in code page 949), whose keys name their hive: keys of another
// hive and deletions ("[-...]", "=-") are passed over. A damaged line is passed over and counted,
// never fatal. Only a regular file of at most kMaxRegistryFileSize bytes is read: a pipe or a
// device is refused with its reason in error. Not thread-safe for one tree.
RegistryFileResult ReadRegistryFile(const QString &path, RegistryRoot root, RegistryTree &tree);
RegistryFileResult ParseRegistryFile(QByteArrayView bytes, RegistryRoot root, RegistryTree &tree);
