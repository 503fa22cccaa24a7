#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The checklist update: downloads every data file from the data server (GetDataFileUrl) and puts
// each in the program folder in place of the local one, but only once it has loaded whole with the
// data-file key in force; the replacement is atomic (WriteFileAtomically). A failed, cut or damaged
// download keeps the local file, and its entry says so. docs/update-server.md describes the requests.

// The data files in the order they are downloaded: windowchecklist.dat, fontchecklist.dat,
// windowfilterlist.dat, windowpcklist.dat, userchecklist.dat.
QStringList DownloadedDataFileNames();

// The largest data file accepted from the server.
inline constexpr qint64 kDataFileMaxBytes = 64LL * 1024 * 1024;

struct DataFileDownloadEntry
{
    QString fileName;
    bool replaced = false;
    QString message; // for the user, in Korean: what happened to this file
};

struct DataFileDownloadReport
{
    // Set when the download did not start at all (an inspection runs, no server, no data-file key);
    // then entries is empty.
    QString refusal;
    std::vector<DataFileDownloadEntry> entries;

    int ReplacedCount() const;
    bool AllReplaced() const
    {
        return refusal.isEmpty() && ReplacedCount() == static_cast<int>(entries.size());
    }
    // The refusal, or one line per file.
    QString Summary() const;
};

// Called on the download's thread before each file (with 0 bytes of -1) and as it arrives: its
// index among the files, the file name and the bytes received of total (-1 when the server gave no
// length). Returning false stops the download; the file in progress and the ones after it keep
// their local copies.
using DataFileDownloadProgress =
    std::function<bool(int fileIndex, const QString &fileName, qint64 received, qint64 total)>;

// Runs the checklist update on the calling thread (any thread; it blocks for at most the request
// timeouts per file) and reports on every file. Refused while an inspection runs
// (data_file_guard.h), without a server and without a data-file key. When any file was replaced,
// the process-wide data-file objects are released, so that their next use loads the new files.
DataFileDownloadReport DownloadDataFiles(const DataFileDownloadProgress &progress = {});
