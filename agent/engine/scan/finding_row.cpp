#include "agent/engine/scan/finding_row.h"

#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/util/file_dates.h"
#include "agent/engine/util/file_sha1.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/debug_log.h"
#include "common/text/cell_text.h"

QString FolderOfPath(const QString &windowsPath)
{
    const qsizetype slash = windowsPath.lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? windowsPath : windowsPath.left(slash);
}

QString HashWhenAsked(const ScanOptions &options, const FolderEntry &file)
{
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

std::optional<QString> InsertFindingRow(ScanRunState &state, const QStringList &cells)
{
    QStringList flat;
    flat.reserve(cells.size());
    for (const QString &cell : cells)
        flat.append(FlattenCell(cell));
    const QString text = flat.join(QLatin1Char('\t'));
    if (state.File()->SwList()->AddRow(flat) < 0) {
        DebugLog(QStringLiteral("finding row refused : ") + text + QLatin1Char('\n'));
        return std::nullopt;
    }
    return text;
}
