// The spreadsheet exports of CRstView: kExportSwCommand, kExportPcCommand and kExcelExportId.
#include "common/datafile/file_rst.h"
#include "common/prompt/user_prompt.h"
#include "common/report/export_choices.h"
#include "common/report/export_writer.h"
#include "console/documents/core/rst_export_rows.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_view.h"

void CRstView::ExportExcel(const QString &title, const QString &columnText, bool allRows)
{
    FileChoice folderChoice;
    folderChoice.mode = FileChoice::Folder;
    folderChoice.title = QString::fromUtf16(kExportFolderTitle);
    const QString folder = m_prompt.ChooseFile(folderChoice);
    if (folder.isEmpty())
        return;
    const CFileRST &result = m_document.GetRst();
    const ExportKind kind = ExportKindOf(columnText);
    const std::vector<ExportChoice> choices = ExportChoicesOf(result, kind, exportRows(kind, allRows));
    if (choices.empty()) {
        m_prompt.ShowMessage(QString::fromUtf16(kExportNoRowsMessage));
        return;
    }
    const bool written = !WriteExport(result, folder, title, columnText, choices, m_clock()).isEmpty();
    m_prompt.ShowMessage(QString::fromUtf16(written ? kExportDoneMessage : kExportFailedMessage));
}

void CRstView::OnExportSelectedSw()
{
    ExportExcel(QString::fromUtf16(kSwExportTitle), QString::fromUtf16(kSwExportColumns), false);
}

void CRstView::OnExportSelectedPcs()
{
    ExportExcel(QString::fromUtf16(kPcExportTitle), QString::fromUtf16(kPcExportColumns), false);
}

void CRstView::OnExportAll()
{
    if (ViewMode() == kPcView)
        ExportExcel(QString::fromUtf16(kPcExportTitle), QString::fromUtf16(kPcExportColumns), true);
    else
        ExportExcel(QString::fromUtf16(kSwExportTitle), QString::fromUtf16(kSwExportColumns), true);
}

std::vector<int> CRstView::exportRows(ExportKind kind, bool allRows) const
{
    const CQmkListCtrl &list =
        kind == ExportKind::Sw ? static_cast<const CQmkListCtrl &>(*m_swList) : *m_pcList;
    std::vector<int> rows = allRows ? shownTableRows(list) : selectedTableRows(list);
    if (&list == m_top)
        return rows;
    return ExportRowsOfInstallations(m_document.GetRst(), kind, rows);
}
