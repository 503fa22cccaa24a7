/*
 * Turns a file's directory entry into the facts a finding row stores. The hash is made apart, by
 * HashWhenAsked, and DescribeFoundFile copies it in unchanged.
 */
#include "agent/engine/scan/found_file.h"

#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/util/file_dates.h"
#include "agent/engine/util/file_sha1.h"

QString FolderOfPath(const QString &windowsPath)
{
    // "C:\Temp\a.exe" gives "C:\Temp", "C:\a.exe" gives "C:", and a text without a backslash comes
    // back whole.
    const qsizetype slash = windowsPath.lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? windowsPath : windowsPath.left(slash);
}

QString HashWhenAsked(const ScanOptions &options, const FolderEntry &file)
{
    // A file of exactly 52,428,800 bytes is still hashed.
    if (!options.hashCompare || file.size > kMaxHashedFileSize)
        return QString();
    return GetFileSha1(file.hostPath);
}

FoundFile DescribeFoundFile(const TargetSystem &system, const FolderEntry &file, const QString &sha1)
{
    FoundFile found;
    found.folder = FolderOfPath(file.windowsPath);
    found.accessDate = GetFileAccessedDate(file);
    // A drive's root ("C:") is found as "C:\".
    found.installDate = GetFileCreatedDate(system, found.folder.size() == 2 ? found.folder + QLatin1Char('\\')
                                                                            : found.folder);
    found.sha1 = sha1;
    return found;
}
