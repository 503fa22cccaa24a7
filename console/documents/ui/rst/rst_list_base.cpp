/*
 * Adds focus tracking, click and selection notices and in-place editing to a report list. Qt's
 * application-wide focus signal sets m_focused, which the delegate reads while painting, and the
 * selection model's signal feeds followSelection. An edit comes back through editRow, which passes
 * the table row to the rule given at construction.
 */
#include "console/documents/ui/rst/rst_list_base.h"

#include "console/documents/ui/rst/rst_list_delegate.h"
#include "console/documents/ui/rst/rst_list_style.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

CRstListBase::CRstListBase(int controlId, int editColumn, Qt::Alignment editAlignment, EditRule editRule,
                           QWidget *parent)
    : CQmkListCtrl(controlId, parent),
      m_editRule(editRule),
      m_editing(
          *this, editColumn, editAlignment,
          [this](int row, const QString &shown, const QString &typed) { return editRow(row, shown, typed); })
{
    ApplyRstListStyle(*this);
    setItemDelegate(new RstListDelegate([this] { return m_focused; }, this));
    for (const QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, &CRstListBase::takeFocus);
    connect(qApp, &QApplication::focusChanged, this,
            [this](const QWidget *, const QWidget *now) { onFocusChanged(now); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CRstListBase::followSelection);
}

// The shown row is translated to the table row its item carries, because sorting makes the two
// differ. Without a result or an item the default RstCellEdit is returned.
RstCellEdit CRstListBase::editRow(int row, const QString &shown, const QString &typed)
{
    const CQmkListItem *item = GetShownItem(row);
    if (!m_result || !item)
        return {};
    return m_editRule(*m_result, item->GetData(), shown, typed);
}

void CRstListBase::wheelEvent(QWheelEvent *event)
{
    takeFocus();
    CQmkListCtrl::wheelEvent(event);
}

void CRstListBase::mousePressEvent(QMouseEvent *event)
{
    m_clickPressed = event->button() == Qt::LeftButton;
    CQmkListCtrl::mousePressEvent(event);
}

void CRstListBase::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends press, release, double click, release; clearing the flag here keeps the second
    // release from being reported as another click.
    m_clickPressed = false;
    CQmkListCtrl::mouseDoubleClickEvent(event);
}

void CRstListBase::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so that receivers of ListClicked find the selection already
    // updated.
    CQmkListCtrl::mouseReleaseEvent(event);
    if (!m_clickPressed || event->button() != Qt::LeftButton)
        return;
    m_clickPressed = false;
    const QPoint position = event->position().toPoint();
    Q_EMIT ListClicked(rowAt(position.y()), columnAt(position.x()));
}

void CRstListBase::startDrag(Qt::DropActions) {}

void CRstListBase::takeFocus()
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void CRstListBase::onFocusChanged(const QWidget *now)
{
    // The editor is a child of the list, so moving the focus into it keeps the selection painted
    // as focused.
    const bool focused = now && (now == this || isAncestorOf(now));
    if (focused == m_focused)
        return;
    m_focused = focused;
    viewport()->update();
}

// Reports changes of the single selected row only. Going from row 3 to rows 3 and 4 emits -1;
// adding row 5 emits nothing, as the index is invalid both before and after.
void CRstListBase::followSelection()
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    const QModelIndex row = rows.size() == 1 ? rows.front() : QModelIndex();
    if (m_selectedRow == row)
        return;
    m_selectedRow = row;
    Q_EMIT SelectedRowChanged(row.isValid() ? row.row() : -1);
}
