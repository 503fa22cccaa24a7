#pragma once

#include "agent/engine/system/folder_entry.h"

#include <QString>
#include <QtGlobal>

class TargetSystem;
struct ScanOptions;

// Files above this size are never hashed.
inline constexpr qint64 kMaxHashedFileSize = 52'428'800;

// What a finding row records of the file it was found in.
struct FoundFile
{
    QString folder;      // the file's folder, without a trailing backslash
    QString accessDate;  // last access of the file
    QString installDate; // creation of its folder
    QString sha1;        // "" unless computed
};

// The folder part of a Windows path without a trailing backslash ("C:" for a file in a root).
QString FolderOfPath(const QString &windowsPath);

// The SHA-1 text of file with the hash-compare option when it is at most kMaxHashedFileSize
// bytes; "" otherwise or when it cannot be read.
QString HashWhenAsked(const ScanOptions &options, const FolderEntry &file);

// The facts of a found file; its folder's date comes from the folder's own entry in system.
FoundFile DescribeFoundFile(const TargetSystem &system, const FolderEntry &file, const QString &sha1);
