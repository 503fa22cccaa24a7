// The row commands of CRstView: copy and paste of installations (PC view), "▲" and "▼" (SW view)
// and the header sorts that put a table in its list's order.
#include "common/datafile/file_rst.h"
#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_move_rows.h"
#include "console/documents/core/rst_sort_order.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_view.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// The new positions of rows after the table was reordered by order (order[i]: old row of new row i).
QList<int> rowsAfterReorder(const std::vector<int> &rows, const std::vector<int> &order)
{
    QList<int> moved;
    for (const int row : rows)
        moved << static_cast<int>(std::distance(order.begin(), std::find(order.begin(), order.end(), row)));
    return moved;
}

} // namespace

void CRstView::OnCopy()
{
    if (ViewMode() != kPcView)
        return;
    m_copied.clear();
    const std::vector<int> rows = selectedTableRows(*m_swList);
    if (rows.empty()) {
        m_prompt.ShowMessage(kRstNothingToCopyMessage);
        return;
    }
    m_copied = CopyInstallations(m_document.GetRst(), QList<int>(rows.begin(), rows.end()));
    updateButtons();
}

void CRstView::OnPaste()
{
    const std::vector<int> pcs = selectedTableRows(*m_pcList);
    if (ViewMode() != kPcView || pcs.empty() || pcs.front() < 0)
        return;
    for (const RstCopiedInstallation &copied : m_copied) {
        if (PasteInstallation(m_document.GetRst(), pcs.front(), copied) == RstPasteResult::Failed) {
            m_prompt.ShowMessage(kRstPasteFailedMessage);
            return;
        }
        m_document.SetModified();
        FillBottomList();
        selectRows(*m_bottom, {m_bottom->ShownRowCount() - 1});
        m_bottom->setFocus(Qt::OtherFocusReason);
    }
}

void CRstView::OnMoveUp()
{
    moveRows(true);
}

void CRstView::OnMoveDown()
{
    moveRows(false);
}

void CRstView::moveRows(bool up)
{
    if (ViewMode() != kSwView)
        return;
    std::vector<int> selected = selectedTableRows(*m_swList);
    std::sort(selected.begin(), selected.end());
    const std::vector<int> moved = MoveSwRows(*m_document.GetRst().SwList(), selected, up);
    FillTopList(QList<int>(moved.begin(), moved.end()));
    m_swList->setFocus(Qt::OtherFocusReason);
    m_document.SetModified();
}

void CRstView::onListSorted(const CQmkListCtrl &list)
{
    CFileRST &result = m_document.GetRst();
    const bool upper = &list == m_top;
    CTableMulti &table = !upper                  ? *result.PcHistory()
                         : ViewMode() == kPcView ? *result.UserInfo()
                                                 : *result.SwList();
    const std::vector<int> shown = shownTableRows(list);
    const std::vector<int> order =
        upper ? UpperSortOrder(shown, table.GetRowCount()) : ShownRowsFirstOrder(shown, table.GetRowCount());
    if (order.empty())
        return;
    const std::vector<int> selected = selectedTableRows(*m_top);
    table.ReorderRows(order);
    m_document.SetModified();
    FillTopList(upper ? rowsAfterReorder(selected, order) : QList<int>(selected.begin(), selected.end()));
    FillBottomList();
}

std::vector<int> CRstView::selectedTableRows(const CQmkListCtrl &list)
{
    std::vector<int> rows;
    for (const int shown : list.SelectedRows())
        rows.push_back(list.GetShownItem(shown)->GetData());
    return rows;
}

std::vector<int> CRstView::shownTableRows(const CQmkListCtrl &list)
{
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(list.ShownRowCount()));
    for (int shown = 0; shown < list.ShownRowCount(); ++shown)
        rows.push_back(list.GetShownItem(shown)->GetData());
    return rows;
}
