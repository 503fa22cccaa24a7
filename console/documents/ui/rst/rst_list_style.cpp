/*
 * Sets up a list's grid, row selection and wrapping, and appends a chosen set of columns.
 */
#include "console/documents/ui/rst/rst_list_style.h"

#include "widgets/list/qmk_list_ctrl.h"

void ApplyRstListStyle(CQmkListCtrl &list)
{
    list.setShowGrid(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setWordWrap(false);
}

void AddRstColumns(CQmkListCtrl &list, RstColumnSet set)
{
    // Each column goes in at the current count, so the set's order is kept.
    for (const RstColumn &column : RstColumns(set))
        list.InsertColumn(list.ColumnCount(), QString::fromUtf16(column.heading), column.width,
                          column.alignment);
}
