/*
 * Connects inspection files with the result list and the desktop: a file is loaded into the list,
 * the open one is saved under another name, the shown rows are exported, and a double click
 * follows a row's link. Loading sets m_iptPath and m_ipt as a pair, and a failed load leaves both
 * empty. The open command and the step after a save both end in OpenIpt, while paths are asked for
 * through m_prompt.
 */
#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/file_transfer_texts.h"
#include "agent/app/core/results/csv_export.h"
#include "agent/app/core/results/result_link.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/target_system.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "common/results/result_row.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QFileInfo>

namespace {

QString iptFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kIptFolder));
}

// The texts of every shown row of list, in display order.
QList<QStringList> shownRows(const CQmkListCtrl &list)
{
    QList<QStringList> rows;
    for (int shown = 0; shown < list.ShownRowCount(); ++shown) {
        QStringList cells;
        for (int column = 0; column < kResultColumnCount; ++column)
            cells << list.GetItemText(shown, column);
        rows << cells;
    }
    return rows;
}

} // namespace

void CQuillmarkAgentDlg::OpenIpt(const QString &path)
{
    if (refuseWhileWorkerActive())
        return;
    m_iptPath = path;
    // finishAfterSave may reopen the path the current object was just saved to, so that object is
    // destroyed before a new one opens it.
    m_ipt.reset();
    auto file = std::make_unique<CFileIPT>();
    if (!file->Open(path, true)) {
        DebugLog(QStringLiteral("[ERROR] file open fail."));
        m_prompt->ShowMessage(kIptOpenFailedMessage);
        m_iptPath.clear();
        return;
    }
    m_ipt = std::move(file);
    // The list is emptied only once the load has succeeded, so a failed load leaves the earlier
    // rows on show although no file is open.
    m_resultList->DeleteAllItems();
    const CTableMulti &swList = *m_ipt->SwList();
    for (int row = 0; row < swList.GetRowCount(); ++row)
        appendResultRow(BuildStoredResultRow(swList, row));
    m_resultList->EndUpdate();
}

// m_iptPath keeps its old value even after a save; the new path reaches the caller only through
// savedPath, which is written on 0 alone and may be null. retrySaveAs asks again after 1 as well
// as after -1.
int CQuillmarkAgentDlg::SaveIptAs(QString *savedPath)
{
    if (!m_ipt) {
        DebugLog(QStringLiteral("ipt파일이 열리지 않음."));
        return -1;
    }
    FileChoice choice;
    choice.mode = FileChoice::Save;
    choice.start = QFileInfo(m_iptPath).path();
    choice.filter = QString::fromUtf16(kIptFileFilter);
    choice.defaultSuffix = QStringLiteral("ipt");
    const QString path = m_prompt->ChooseFile(choice);
    if (path.isEmpty())
        return 1;
    if (!m_ipt->SaveAs(path, true)) {
        DebugLog(QStringLiteral("저장 실패"));
        return -1;
    }
    if (savedPath)
        *savedPath = path;
    return 0;
}

void CQuillmarkAgentDlg::OnOpenIptCommand()
{
    FileChoice choice;
    choice.start = iptFolder();
    choice.filter = QString::fromUtf16(kIptFileFilter);
    const QString path = m_prompt->ChooseFile(choice);
    if (!path.isEmpty())
        OpenIpt(path);
}

void CQuillmarkAgentDlg::OnExportCsv()
{
    FileChoice choice;
    choice.mode = FileChoice::Save;
    choice.start = iptFolder();
    choice.filter = kCsvDialogFilter;
    // The name gets ".csv" appended; the export itself asks before it replaces that file.
    choice.confirmReplace = false;
    const QString path = m_prompt->ChooseFile(choice);
    if (!path.isEmpty())
        ExportCsv(shownRows(*m_resultList), path, *m_prompt);
}

void CQuillmarkAgentDlg::OnListDblClk(const CQmkListClick &click)
{
    if (!click.item)
        return;
    const CQmkListItem &item = *click.item;
    const TargetSystem *system = GetTargetSystem();
    // With no target system this lookup reports no folder for any path, so the decision still runs
    // on the row's tag and texts instead of the click being dropped.
    const ExistingFolderLookup noFolders = [](const QString &) { return std::optional<QString>(); };
    const ResultLinkAction action =
        DecideResultLink(click.column, item.GetTag(), item.GetText(kResultPath), item.GetText(kResultExeFile),
                         system ? ExistingFolderOn(*system) : noFolders);
    switch (action.kind) {
    case ResultLinkAction::OpenUrl:
        openOnDesktop(action.url);
        break;
    case ResultLinkAction::OpenFolder:
        openOnDesktop(QUrl::fromLocalFile(action.folder));
        break;
    case ResultLinkAction::ShowMessage:
        m_prompt->ShowMessage(action.message);
        break;
    case ResultLinkAction::Nothing:
        break;
    }
}
