/*
 * Lets the user choose files, folds them into the open result and brings its derived values up to
 * date. Both commands take the same path: choose, take the files in, then FinishFileMerge.
 * Inspection files first move into the IPT folder and are added by the names the import reports,
 * while result files are handed over by the chosen paths. A false return comes before any change
 * to the result, so the caller has nothing to refresh.
 */
#include "console/documents/core/rst_file_merge.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/user_merge_prompt.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "console/documents/core/inspection_import.h"
#include "console/shell/core/pane_merge.h"

#include <QFileInfo>

namespace {

const QString kProduct = QStringLiteral("PRODUCT");
const QString kCompany = QStringLiteral("COMPANY");
const QString kPcCount = QStringLiteral("PC_COUNT");
const QString kLineBreak = QStringLiteral("\n");
const QString kReasonFormat = QStringLiteral("%1 : %2");

FileChoice openSeveral(const char16_t *folder, const char16_t *filter)
{
    FileChoice choice;
    choice.mode = FileChoice::Open;
    choice.start = CheckOutSubfolder(QString::fromUtf16(folder));
    choice.filter = QString::fromUtf16(filter);
    return choice;
}

QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// Shows heading followed by lines, one a line, unless there are none.
void tellFiles(UserPrompt &prompt, const char16_t *heading, const QStringList &lines)
{
    // Callers pass their lists unchecked; an empty one must not bring up a heading with no files
    // below it.
    if (!lines.isEmpty())
        prompt.ShowMessage(QString::fromUtf16(heading) + kLineBreak + lines.join(kLineBreak));
}

void tellImport(UserPrompt &prompt, const InspectionImport &import)
{
    QStringList failures;
    // Both texts go into one arg call, which replaces in a single pass; chained calls would also
    // expand a "%2" that is part of a file name.
    for (const InspectionImportFailure &failure : import.failures)
        failures << kReasonFormat.arg(QFileInfo(failure.source).fileName(), failure.reason);
    tellFiles(prompt, kInspectionNameTakenMessage, fileNames(import.skipped));
    tellFiles(prompt, kInspectionCopyFailedMessage, failures);
    tellFiles(prompt, kInspectionSourceLeftMessage, import.sourcesLeft);
}

} // namespace

// Has to run after the files are taken in, as the order and the count both come from the tables as
// they stand at the call.
void FinishFileMerge(CFileRST &result)
{
    result.SortSwList(kProduct, true, kCompany);
    result.SetBaseInfoValue(kPcCount, QString::number(result.UserInfo()->GetRowCount()));
}

bool AddInspectionFiles(CFileRST &result, const std::shared_ptr<const CFilePackage> &packages,
                        UserPrompt &prompt)
{
    // The question is asked only without packages. Yes ends the command; No goes on, and AddIPTs
    // then gets a null package pointer.
    if (!packages && prompt.AskYesNo(kNoPackageFileQuestion))
        return false;
    const QStringList chosen = prompt.ChooseFiles(openSeveral(kTmpIptFolder, kInspectionFileFilter));
    if (chosen.isEmpty())
        return false;
    const InspectionImport import =
        ImportInspectionFiles(chosen, CheckOutSubfolder(QString::fromUtf16(kIptFolder)));
    // Told before the test for an empty import, so that the user learns the reasons even when no
    // file could be taken.
    tellImport(prompt, import);
    if (import.paths.isEmpty())
        return false;
    UserMergePrompt mergePrompt(prompt);
    result.AddIPTs(import.Names(), packages.get(), mergePrompt);
    // The result would keep pointing at packages, which a data-file update may release once this
    // call has returned, and a later merge would read it.
    result.SetPackageFile(nullptr);
    FinishFileMerge(result);
    return true;
}

bool MergeResultFiles(CFileRST &result, UserPrompt &prompt)
{
    const QStringList chosen = prompt.ChooseFiles(openSeveral(kRstFolder, kResultFileFilter));
    if (chosen.isEmpty())
        return false;
    // Gathered for the closing message only: these paths stay in chosen, and MergeRSTs skips the
    // own file itself.
    QStringList own;
    for (const QString &path : chosen) {
        if (result.IsOwnFile(path))
            own << path;
    }
    UserMergePrompt mergePrompt(prompt);
    result.MergeRSTs(chosen, mergePrompt);
    FinishFileMerge(result);
    tellFiles(prompt, kOwnResultFileMessage, own);
    return true;
}
