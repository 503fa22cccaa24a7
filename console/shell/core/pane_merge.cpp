/*
 * Settles the inputs of a merge in three steps that can each end it early: the package file check,
 * the choice of the totals file and the gathering of names. Nothing is merged here. The outcome
 * tells the caller which step ended it, and names and totalsPath are both filled only with Ready.
 */
#include "console/shell/core/pane_merge.h"

#include "common/datafile/file_package.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/core/file_pane.h"

#include <QFileInfo>

namespace {

const QString kTotalsSuffix = QStringLiteral("tls");

QString totalsStartFolder()
{
    const QString folder = CheckOutSubfolder(QString::fromUtf16(kTlsFolder));
    return CreateFolder(folder) ? folder : GetModuleFolder();
}

FileChoice totalsFileChoice(const QString &now)
{
    FileChoice choice;
    choice.mode = FileChoice::Save;
    choice.start = totalsStartFolder() + now;
    choice.filter = kTotalsFileFilter;
    choice.defaultSuffix = kTotalsSuffix;
    choice.confirmReplace = true;
    return choice;
}

QStringList mergeNames(MergeMode mode, const QStringList &selectedNames)
{
    // The selection is passed on as it is. A pane listing without a value counts as an empty one
    // and so ends as NothingToMerge.
    if (mode == MergeMode::Selection)
        return selectedNames;
    return ListPaneFiles(FilePaneOf(PaneKind::Ipt)).value_or(QStringList());
}

} // namespace

MergeChoice ChooseMergeFiles(UserPrompt &prompt, MergeMode mode, const QStringList &selectedNames,
                             const QString &now)
{
    MergeChoice choice;
    // The question is put only when the file is missing, and answering No carries on without it.
    if (!QFileInfo::exists(GetModuleFolder() + CFilePackage::kFileName)
        && prompt.AskYesNo(kNoPackageFileQuestion)) {
        choice.outcome = MergeChoice::Stopped;
        return choice;
    }
    choice.totalsPath = prompt.ChooseFile(totalsFileChoice(now));
    if (choice.totalsPath.isEmpty()) {
        choice.outcome = MergeChoice::Cancelled;
        return choice;
    }
    // Gathered after the file dialog has closed, so AllFiles lists the folder as it is then.
    choice.names = mergeNames(mode, selectedNames);
    if (choice.names.isEmpty()) {
        prompt.ShowMessage(kNothingToMergeMessage);
        choice.outcome = MergeChoice::NothingToMerge;
        return choice;
    }
    choice.outcome = MergeChoice::Ready;
    return choice;
}
