#pragma once

#include "agent/engine/system/folder_entry.h"

#include <QList>
#include <QString>

class TargetSystem;

// The file search of the agent's menu: the files and folders under one folder of the inspected
// system whose names hold a text.

struct FileSearchQuery
{
    QString folder;   // a Windows folder ("C:\Program Files")
    QString namePart; // matched anywhere in a name, without regard to case
};

struct FileSearchLimits
{
    int maxFound = 1000;     // entries found before the search stops
    int maxVisited = 200000; // entries looked at before the search stops
};

struct FileSearchResult
{
    QList<FolderEntry> found;   // in walk order: a folder's entries before those of its subfolders
    bool complete = true;       // false when a limit stopped the search
    bool folderMissing = false; // the folder could not be listed
};

// Why query cannot be searched ("" when it can): the folder is an absolute Windows path on a drive
// and the name text is given, without separator, ":" or control characters.
QString CheckFileSearchQuery(const FileSearchQuery &query);

// Searches breadth first below query.folder; folders that cannot be read are passed over. Links
// are not followed out of the inspected system (TargetSystem's rule); the limits bound the work.
FileSearchResult SearchFiles(const TargetSystem &system, const FileSearchQuery &query,
                             const FileSearchLimits &limits = {});
