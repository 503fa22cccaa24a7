// The commands of CRstView that take files into the open result: kAddInspectionsId (inspection
// files) and kMergeResultsId (result files).
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_file_merge.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/ui/frame/main_frame.h"

void CRstView::OnAddInspectionResult()
{
    if (!AddInspectionFiles(m_document.GetRst(), GetPackageFile(), m_prompt))
        return;
    showFileMerge();
    refreshFilePanes();
}

void CRstView::OnMergeResultFiles()
{
    if (MergeResultFiles(m_document.GetRst(), m_prompt))
        showFileMerge();
}

void CRstView::showFileMerge()
{
    // Only the count: the form keeps whatever else the user typed.
    m_corp->ShowPcCount(m_document.GetRst().BaseInfo()->GetValue(0, QStringLiteral("PC_COUNT")));
    FillTopList();
    m_document.SetModified();
}

void CRstView::refreshFilePanes()
{
    if (auto *frame = qobject_cast<CMainFrame *>(window()))
        frame->RefreshFileViews();
}
