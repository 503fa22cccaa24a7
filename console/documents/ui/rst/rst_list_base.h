#pragma once

#include "console/documents/ui/rst/rst_cell_editing.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QPersistentModelIndex>

class CFileRST;

// What the two lists of the result view share (CRstListCtrl, CRstListComCtrl): the look of
// ApplyRstListStyle, cells painted by RstListDelegate, the notices the view's lower list follows,
// and the in-place editing of one column over the view's result by the list's rule.
// The list counts as focused while it or a child of it (its in-place editor) holds the focus;
// scrolling it, by a scroll bar or the wheel, first gives it the focus. Its rows are never dragged
// out of it. GUI thread.
class CRstListBase : public CQmkListCtrl
{
    Q_OBJECT

public:
    // The rule of the edited column for the table row that a list row carries.
    using EditRule = RstCellEdit (*)(CFileRST &result, int tableRow, const QString &shown,
                                     const QString &typed);

    CRstListBase(int controlId, int editColumn, Qt::Alignment editAlignment, EditRule editRule,
                 QWidget *parent);

    // The view's result; not owned, may be null.
    void SetResult(CFileRST *result) { m_result = result; }
    CFileRST *Result() const { return m_result; }
    void SetEditable(bool editable, RstEditHooks hooks) { m_editing.SetEditable(editable, std::move(hooks)); }

    // Whether the list or its editor holds the focus: the selection is painted as focused.
    bool IsFocused() const { return m_focused; }

Q_SIGNALS:
    // The list has come to have exactly one row selected, shownRow, or no longer has (-1).
    void SelectedRowChanged(int shownRow);
    // A left click, not the second of a double click, ended over row and column (each -1 where the
    // pointer was over none), once the list has updated its selection.
    void ListClicked(int row, int column);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void takeFocus();
    void onFocusChanged(const QWidget *now);
    void followSelection();
    RstCellEdit editRow(int row, const QString &shown, const QString &typed);

    CFileRST *m_result = nullptr;
    EditRule m_editRule;
    RstCellEditing m_editing;
    bool m_focused = false;
    bool m_clickPressed = false;
    // The one selected row; it follows its row through sorts and is lost when the rows are refilled.
    QPersistentModelIndex m_selectedRow;
};
