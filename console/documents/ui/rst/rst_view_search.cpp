// The result search of CRstView (CRstListSearchDlg): FindPrev and FindNext in the upper list.
#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_search.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_view.h"

#include <QItemSelectionModel>

namespace {

constexpr int kNoSelection = -1;

} // namespace

void CRstView::FindPrev(const QString &text, bool caseSensitive)
{
    find({text, caseSensitive, RstSearchDirection::Previous});
}

void CRstView::FindNext(const QString &text, bool caseSensitive)
{
    find({text, caseSensitive, RstSearchDirection::Next});
}

void CRstView::find(const RstSearchQuery &query)
{
    const bool pcView = ViewMode() == kPcView;
    CQmkListCtrl &list = pcView ? static_cast<CQmkListCtrl &>(*m_pcList) : *m_swList;
    const QList<int> selected = list.SelectedRows();
    const std::optional<int> found = FindRstRow(
        pcView ? RstSearchList::Computers : RstSearchList::Programs, list.ShownRowCount(),
        [&list](int row, int column) { return list.GetItemText(row, column); }, query,
        selected.isEmpty() ? kNoSelection : selected.front());
    if (!found) {
        m_prompt.ShowMessage(SearchNotFoundMessage(query));
        return;
    }
    const QModelIndex index = list.model()->index(*found, 0);
    list.selectionModel()->setCurrentIndex(index,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list.scrollTo(index);
}
