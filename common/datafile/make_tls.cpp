/*
 * Merges a list of inspection files into one totals file and reports progress on the way. MakeTls
 * builds a TotalsMerge for a single run, whose Run fills a CFileTLS in memory through a
 * TlsMergeSession, then sorts the program rows and saves. The stop callback is read before each
 * file and again between sorting and saving, so a stopped run returns before SaveAs. A file that
 * cannot be read is reported and skipped, while one that cannot be added lets the user end the
 * run.
 */
#include "common/datafile/make_tls.h"

#include "common/datafile/data_files.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/finding_sort.h"
#include "common/datafile/tls_merge_session.h"
#include "common/datafile/user_merge_prompt.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"

#include <memory>

namespace {

using Outcome = MakeTlsResult::Outcome;
using FileResult = TlsMergeSession::FileResult;

// Index 1 of 8 names gives the counter "2/8", 25 percent and position 2. The index must be valid,
// which also keeps the divisor above zero.
MakeTlsProgress progressAt(const QStringList &names, qsizetype index)
{
    const qsizetype position = index + 1;
    const double share = static_cast<double>(position) / static_cast<double>(names.size());
    return {names.at(index), QStringLiteral("%1/%2").arg(position).arg(names.size()), share * 100.0,
            static_cast<int>(position)};
}

FileResult addFile(TlsMergeSession &session, const QString &name)
{
    // Checked before the folder is put in front; a refused name gets the same answer as an
    // unreadable file, so the merge goes on without it.
    if (!IsPlainFileName(name))
        return FileResult::NotReadable;
    return session.AddIPTFile(CheckOutSubfolder(QString::fromUtf16(kIptFolder)) + name);
}

// One run of MakeTls.
class TotalsMerge
{
public:
    TotalsMerge(UserPrompt &prompt, const std::function<bool()> &stopRequested,
                const std::function<void(const MakeTlsProgress &)> &progress)
        : m_prompt(prompt), m_mergePrompt(prompt), m_stopRequested(stopRequested), m_progress(progress)
    {
    }

    MakeTlsResult Run(const QStringList &names, const QString &path);

private:
    // False when the merge is to stop (requested, or the user's answer).
    bool mergeAll(CFileTLS &totals, const QStringList &names);
    bool mergeOne(TlsMergeSession &session, const QString &name);
    MakeTlsResult result(Outcome outcome) const { return {outcome, m_filesTaken}; }

    UserPrompt &m_prompt;
    UserMergePrompt m_mergePrompt;
    // Both callbacks are held by reference, so they must outlive this object; MakeTls uses it only
    // within one call.
    const std::function<bool()> &m_stopRequested;
    const std::function<void(const MakeTlsProgress &)> &m_progress;
    int m_filesTaken = 0;
};

MakeTlsResult TotalsMerge::Run(const QStringList &names, const QString &path)
{
    // Declared before totals, so the package list that totals points to is destroyed after it.
    const std::shared_ptr<const CFilePackage> packages = GetPackageFile();
    CFileTLS totals;
    totals.SetPackageFile(packages.get());
    totals.SetPrompt(&m_mergePrompt);
    totals.Header()->AddRow({kTotalsHeaderVersion});
    if (!mergeAll(totals, names))
        return result(Outcome::Stopped);
    // Sorting moves rows, so it waits until mergeAll has returned and its session is gone.
    SortRowsByKeys(*totals.SwList(), QStringLiteral("GUBUN"), QStringLiteral("COMPANY"));
    if (m_stopRequested())
        return result(Outcome::Stopped);
    if (!totals.SaveAs(path, true)) {
        m_prompt.ShowMessage(kTotalsSaveFailedMessage);
        return result(Outcome::Failed);
    }
    return result(Outcome::Saved);
}

bool TotalsMerge::mergeAll(CFileTLS &totals, const QStringList &names)
{
    TlsMergeSession session(totals);
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (m_stopRequested())
            return false;
        m_progress(progressAt(names, index));
        if (!mergeOne(session, names.at(index)))
            return false;
    }
    return true;
}

bool TotalsMerge::mergeOne(TlsMergeSession &session, const QString &name)
{
    const FileResult added = addFile(session, name);
    if (added == FileResult::Added) {
        ++m_filesTaken;
        return true;
    }
    if (added == FileResult::NotReadable) {
        m_prompt.ShowMessage(kIptUnreadableMessage.arg(name));
        return true;
    }
    DebugLog(QStringLiteral("AddIPT FAIL : %1\n").arg(name));
    // Yes means stop, so the answer is inverted: true here lets the merge go on.
    return !m_mergePrompt.StopAfterAddFailure(name);
}

} // namespace

MakeTlsResult MakeTls(const QStringList &names, const QString &path, UserPrompt &prompt,
                      const std::function<bool()> &stopRequested,
                      const std::function<void(const MakeTlsProgress &)> &progress)
{
    return TotalsMerge(prompt, stopRequested, progress).Run(names, path);
}
