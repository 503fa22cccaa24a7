// The delete commands of CRstView: kDeleteSwCommand (the SW list's "삭제") and kDeletePcCommand
// (the PC list's "삭제").
#include "common/datafile/file_rst.h"
#include "common/datafile/rst_history_delete.h"
#include "common/prompt/user_prompt.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/rst_delete_messages.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_view.h"

namespace {

const QString kIdColumn = QStringLiteral("ID");
const QString kPcCountColumn = QStringLiteral("PC_COUNT");

int rowWithId(const CTableMulti &table, const QString &id)
{
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetValue(row, kIdColumn) == id)
            return row;
    }
    return -1;
}

} // namespace

void CRstView::OnDeleteSw()
{
    if (ViewMode() == kPcView)
        deleteProgramsOfPc();
    else
        deletePrograms();
}

void CRstView::OnDeletePc()
{
    if (ViewMode() == kPcView)
        deletePcs();
    else
        deleteInstallations();
}

void CRstView::deletePrograms()
{
    const std::vector<int> rows = selectedTableRows(*m_swList);
    if (rows.empty()) {
        m_prompt.ShowMessage(kRstNoProgramToDeleteMessage);
        return;
    }
    if (!m_prompt.AskYesNo(kRstDeleteQuestion))
        return;
    if (!m_document.GetRst().DeleteSwRows(rows)) {
        m_prompt.ShowMessage(kRstDeleteFailedMessage);
        return;
    }
    m_document.SetModified();
    FillTopList();
}

void CRstView::deleteProgramsOfPc()
{
    const std::vector<int> rows = selectedTableRows(*m_swList);
    if (rows.empty()) {
        m_prompt.ShowMessage(kRstNoProgramOfPcToDeleteMessage);
        return;
    }
    if (!m_prompt.AskYesNo(kRstDeleteQuestion) || !DeleteHistoryRows(m_document.GetRst(), rows))
        return;
    m_document.SetModified();
    FillBottomList();
}

void CRstView::deletePcs()
{
    if (!m_prompt.AskYesNo(kRstDeletePcQuestion))
        return;
    CFileRST &result = m_document.GetRst();
    if (!result.DeleteUserRows(selectedTableRows(*m_pcList))) {
        m_prompt.ShowMessage(kRstDeleteFailedMessage);
        return;
    }
    m_corp->ShowPcCount(result.BaseInfo()->GetValue(0, kPcCountColumn));
    m_document.SetModified();
    FillTopList();
}

void CRstView::deleteInstallations()
{
    const std::vector<int> programs = selectedTableRows(*m_swList);
    const std::vector<int> installations = selectedTableRows(*m_pcList);
    const QString refusal = programs.empty()        ? kRstNoTargetProgramMessage
                            : programs.size() > 1   ? kRstOneTargetProgramMessage
                            : installations.empty() ? kRstNoInstallationToDeleteMessage
                                                    : QString();
    if (!refusal.isEmpty()) {
        m_prompt.ShowMessage(refusal);
        return;
    }
    if (!m_prompt.AskYesNo(kRstDeleteInstallationsQuestion))
        return;
    CFileRST &result = m_document.GetRst();
    const QString programId = result.SwList()->GetValue(programs.front(), kIdColumn);
    if (!DeleteHistoryRows(result, installations)) {
        m_prompt.ShowMessage(kRstDeleteFailedMessage);
        return;
    }
    m_document.SetModified();
    // Selecting the program again refills the installations; a program left without any is gone.
    const int program = rowWithId(*result.SwList(), programId);
    FillTopList(program < 0 ? QList<int>() : QList<int>{program});
}
