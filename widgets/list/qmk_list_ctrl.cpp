#include "widgets/list/qmk_list_ctrl.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>

CQmkListCtrl::CQmkListCtrl(int controlId, QWidget *parent)
    : QTableView(parent), m_model(new CQmkListModel(this))
{
    setObjectName(QString::number(controlId));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CQmkListCtrl::onHeaderClicked);
}

int CQmkListCtrl::InsertColumn(int column, const QString &heading, int width, Qt::Alignment alignment)
{
    const int at = m_model->InsertColumn(column, heading, alignment);
    horizontalHeader()->resizeSection(at, std::max(width, 0));
    return at;
}

void CQmkListCtrl::SetColumnIcon(int column, const QIcon &icon)
{
    m_model->SetColumnIcon(column, icon);
}

int CQmkListCtrl::ColumnCount() const
{
    return m_model->columnCount();
}

QString CQmkListCtrl::GetColumnHeading(int column) const
{
    return m_model->ColumnHeading(column);
}

Qt::Alignment CQmkListCtrl::GetColumnAlignment(int column) const
{
    return m_model->ColumnAlignment(column);
}

void CQmkListCtrl::SetTextColourRule(TextColourRule rule)
{
    m_model->SetTextColourRule(std::move(rule));
}

const CQmkListCtrl::TextColourRule &CQmkListCtrl::GetTextColourRule() const
{
    return m_model->GetTextColourRule();
}

int CQmkListCtrl::AddItem(const QString &text)
{
    return InsertItem(RowCount(), text);
}

int CQmkListCtrl::AddRow(const QStringList &texts)
{
    const int row = AddItem(texts.value(0));
    for (int column = 1; column < texts.size(); ++column)
        SetItemText(row, column, texts.at(column));
    return row;
}

int CQmkListCtrl::InsertItem(int position, const QString &text)
{
    setUpdatesEnabled(false);
    return m_model->InsertItem(position, text);
}

bool CQmkListCtrl::SetItemText(int row, int column, const QString &text)
{
    return m_model->SetItemText(row, column, text);
}

bool CQmkListCtrl::SetItemTag(int row, const QString &tag)
{
    return m_model->SetItemTag(row, tag);
}

bool CQmkListCtrl::SetItemData(int row, int value)
{
    return m_model->SetItemData(row, value);
}

void CQmkListCtrl::EndUpdate()
{
    m_model->EndUpdate();
    setUpdatesEnabled(true);
}

void CQmkListCtrl::DeleteAllItems()
{
    m_model->DeleteAllItems();
}

bool CQmkListCtrl::DeleteItem(int row)
{
    return m_model->DeleteItem(row);
}

bool CQmkListCtrl::SetCheck(int row, bool checked)
{
    return m_model->SetCheck(row, checked);
}

bool CQmkListCtrl::GetCheck(int row) const
{
    return m_model->Rows().GetCheck(row);
}

bool CQmkListCtrl::IsCheckBoxMode() const
{
    return m_model->Rows().IsCheckBoxMode();
}

bool CQmkListCtrl::ToggleCheck(int row)
{
    return m_model->ToggleCheck(row);
}

void CQmkListCtrl::SortColumn(int column)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->SortColumn(column);
    QGuiApplication::restoreOverrideCursor();
}

int CQmkListCtrl::ShowFiltered(const CQmkListRows::Filter &keep)
{
    return m_model->ShowFiltered(keep);
}

bool CQmkListCtrl::IsFiltered() const
{
    return m_model->Rows().IsFiltered();
}

int CQmkListCtrl::RowCount() const
{
    return m_model->Rows().RowCount();
}

const CQmkListItem *CQmkListCtrl::GetItem(int row) const
{
    return m_model->Rows().GetItem(row);
}

int CQmkListCtrl::ShownRowCount() const
{
    return m_model->Rows().ShownRowCount();
}

const CQmkListItem *CQmkListCtrl::GetShownItem(int shownRow) const
{
    return m_model->Rows().GetShownItem(shownRow);
}

QString CQmkListCtrl::GetItemText(int shownRow, int column) const
{
    const CQmkListItem *item = GetShownItem(shownRow);
    return item ? item->GetText(column) : QString();
}

QList<int> CQmkListCtrl::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CQmkListCtrl::SetDoubleClickHandler(DoubleClickHandler handler)
{
    m_doubleClickHandler = std::move(handler);
}

void CQmkListCtrl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !IsCheckBoxMode()) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (!IsFiltered() && currentIndex().isValid())
        ToggleCheck(currentIndex().row());
    event->accept();
}

void CQmkListCtrl::mousePressEvent(QMouseEvent *event)
{
    m_swallowRelease = false;
    QTableView::mousePressEvent(event);
}

void CQmkListCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void CQmkListCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    m_swallowRelease = true;
    event->accept();
    const QPoint position = event->position().toPoint();
    if (m_doubleClickHandler)
        m_doubleClickHandler(*this, clickAt(position, event->modifiers()));
    // Asked again: the handler may have changed the rows.
    Q_EMIT ListDoubleClicked(clickAt(position, event->modifiers()));
}

bool CQmkListCtrl::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    if (isTextCut(index))
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

bool CQmkListCtrl::isTextCut(const QModelIndex &index) const
{
    if (!index.isValid() || index.data().toString().isEmpty())
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > visualRect(index).width();
}

void CQmkListCtrl::onHeaderClicked(int column)
{
    if (ShownRowCount() > 0)
        SortColumn(column);
}

CQmkListClick CQmkListCtrl::clickAt(const QPoint &position, Qt::KeyboardModifiers modifiers) const
{
    CQmkListClick click;
    click.row = rowAt(position.y());
    click.column = columnAt(position.x());
    click.position = position;
    click.modifiers = modifiers;
    if (const CQmkListItem *item = GetShownItem(click.row))
        click.item = *item;
    return click;
}
