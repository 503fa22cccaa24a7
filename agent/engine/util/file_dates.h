#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/target_system.h"

#include <QString>

#include <ctime>

// Dates of files and folders of the inspected system as local dates "%d-%02d-%02d"
// ("2024-06-01"; the year never has fewer than four digits for a time the file system gives).
// "" when the entry cannot be read.
//
// The creation date is the birth time where the file system keeps one (statx), else the last
// write time: the earliest time the host still knows of the file (its change time moves with
// every rename or change of rights).

QString GetFileAccessedDate(const TargetSystem &system, const QString &windowsPath);
QString GetFileCreatedDate(const TargetSystem &system, const QString &windowsPath);

// The same for an entry already found (a folder listing's).
QString GetFileAccessedDate(const FolderEntry &entry);
QString GetFileCreatedDate(const FolderEntry &entry);

// time as a local date "%d-%02d-%02d"; "" when it cannot be converted.
QString FormatFileDate(std::time_t time);
