// CFileRST: adding inspection files to the result and merging other results into it.

#include "common/datafile/file_ipt.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/merge_prompt.h"
#include "common/datafile/rst_merge_session.h"
#include "common/platform/debug_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Whether two paths name one file: the same file on disk (however the path is spelt, through links
// too), or the same clean absolute path.
bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code error;
    if (std::filesystem::equivalent(nativePath(a), nativePath(b), error) && !error)
        return true;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

bool CFileRST::AddIPTs(const QStringList &names, const CFilePackage *packages, MergePrompt &prompt)
{
    m_packages = packages;
    RstMergeSession session(*this);
    for (const QString &name : names) {
        CFileIPT ipt;
        ipt.SetCellPool(&session.Cells());
        if (ipt.Open(name, false, Access::ReadOnly) && session.AddIPT(&ipt))
            continue;
        DebugLog(QStringLiteral("AddIPT FAIL : %1\n").arg(name));
        if (prompt.StopAfterAddFailure(name))
            return false;
    }
    return true;
}

bool CFileRST::AddIPT(CFileIPT *ipt)
{
    return RstMergeSession(*this).AddIPT(ipt);
}

bool CFileRST::MergeRSTs(const QStringList &paths, MergePrompt &prompt)
{
    bool stopped = false;
    {
        RstMergeSession session(*this);
        for (const QString &path : paths) {
            if (IsOwnFile(path))
                continue;
            CFileRST other;
            if (other.Open(path, true, Access::ReadOnly) && session.MergeRST(&other))
                continue;
            DebugLog(QStringLiteral("mergeRST FAIL : %1\n").arg(path));
            stopped = prompt.StopAfterMergeFailure(path);
            if (stopped)
                break;
        }
    }
    RecountInstalls();
    return !stopped;
}

bool CFileRST::mergeRST(const CFileRST *other)
{
    // Merging the result into itself would read the rows it appends, without end.
    if (other == this)
        return true;
    return RstMergeSession(*this).MergeRST(other);
}

bool CFileRST::IsOwnFile(const QString &path) const
{
    return path == m_openedName || isSameFile(path, GetPath());
}
