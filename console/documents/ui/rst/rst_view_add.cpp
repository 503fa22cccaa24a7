// The add commands of CRstView: kAddCommand (the PC list's "추가") and kDirectInputCommand
// ("직접입력"), and the PC chooser that they and the checklist's add in SW view ask.
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_manual_add.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/pc_select_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/documents/ui/rst/sw_input_dlg.h"
#include "console/documents/ui/rst/user_dlg.h"

#include <algorithm>

void CRstView::OnAdd()
{
    if (ViewMode() == kPcView)
        addPc();
    else
        addInstallationsOfProgram();
}

void CRstView::OnDirectInput()
{
    const bool pcView = ViewMode() == kPcView;
    std::vector<int> pcs = pcView ? selectedTableRows(*m_pcList) : std::vector<int>();
    if (pcView && pcs.size() != 1) {
        m_prompt.ShowMessage(kRstExactPcMessage);
        return;
    }
    CSwInputDlg dialog(m_prompt, this);
    if (runAddDialog(dialog) != QDialog::Accepted)
        return;
    CFileRST &result = m_document.GetRst();
    const QString refusal = ManualProgramRefusal(result, dialog.Result());
    if (!refusal.isEmpty()) {
        m_prompt.ShowMessage(refusal);
        return;
    }
    if (!pcView)
        pcs = choosePcs(-1);
    if (pcs.empty())
        return;
    const RstAddedProgram added = AddManualProgram(result, dialog.Result(), pcs);
    if (added.swRow < 0) {
        m_prompt.ShowMessage(kRstAddFailedMessage);
        return;
    }
    m_document.SetModified();
    showAdded({pcView ? pcs.front() : added.swRow}, added.historyRows);
}

int CRstView::runAddDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

void CRstView::addPc()
{
    CUserDlg dialog(m_prompt, this);
    if (runAddDialog(dialog) != QDialog::Accepted)
        return;
    CFileRST &result = m_document.GetRst();
    const int row = AddManualPc(result, dialog.Result());
    if (row < 0) {
        m_prompt.ShowMessage(kRstAddFailedMessage);
        return;
    }
    m_corp->ShowPcCount(result.BaseInfo()->GetValue(0, QStringLiteral("PC_COUNT")));
    m_document.SetModified();
    showAdded({row}, {});
    m_prompt.ShowMessage(kRstAddOsMessage);
    OnChecklistSearch();
}

void CRstView::addInstallationsOfProgram()
{
    CFileRST &result = m_document.GetRst();
    const std::vector<int> programs = selectedTableRows(*m_swList);
    const QString refusal = TargetProgramRefusal(result, programs);
    if (!refusal.isEmpty()) {
        m_prompt.ShowMessage(refusal);
        return;
    }
    const int program = programs.front();
    const std::vector<int> pcs = choosePcs(program);
    if (pcs.empty())
        return;
    const std::shared_ptr<const CFileCheckList> checklist = GetCheckListFile();
    if (!checklist)
        m_prompt.ShowMessage(kRstNoChecklistMessage);
    const QString exeFile =
        ChecklistExeFile(checklist.get(), result.SwList()->GetValue(program, QStringLiteral("DB_ID")));
    const RstAddedProgram added = AddProgramInstallations(result, program, exeFile, pcs);
    if (added.swRow < 0) {
        m_prompt.ShowMessage(kRstAddFailedMessage);
        return;
    }
    m_document.SetModified();
    showAdded({added.swRow}, added.historyRows);
}

std::vector<int> CRstView::choosePcs(int programRow)
{
    CPcSelectDlg dialog(m_document.GetRst(), programRow, this);
    if (!dialog.HasChoices()) {
        m_prompt.ShowMessage(kRstNoPcToChooseMessage);
        return {};
    }
    if (runAddDialog(dialog) != QDialog::Accepted)
        return {};
    std::vector<int> chosen = dialog.ChosenRows();
    if (chosen.empty())
        m_prompt.ShowMessage(kRstExactPcMessage);
    return chosen;
}

void CRstView::showAdded(const QList<int> &upperRows, const std::vector<int> &historyRows)
{
    FillTopList(upperRows);
    FillBottomList();
    QList<int> shown;
    for (int row = 0; row < m_bottom->ShownRowCount(); ++row) {
        const int history = m_bottom->GetShownItem(row)->GetData();
        if (std::find(historyRows.begin(), historyRows.end(), history) != historyRows.end())
            shown << row;
    }
    selectRows(*m_bottom, shown);
}
