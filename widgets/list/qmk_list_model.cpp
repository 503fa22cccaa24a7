#include "widgets/list/qmk_list_model.h"

#include <algorithm>

CQmkListModel::CQmkListModel(QObject *parent) : QAbstractTableModel(parent) {}

int CQmkListModel::InsertColumn(int column, const QString &heading, Qt::Alignment alignment)
{
    const int at = column < 0 || column > m_columns.size() ? static_cast<int>(m_columns.size()) : column;
    beginInsertColumns(QModelIndex(), at, at);
    m_columns.insert(at, Column{heading, alignment, QIcon()});
    endInsertColumns();
    return at;
}

void CQmkListModel::SetColumnIcon(int column, const QIcon &icon)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].icon = icon;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QString CQmkListModel::ColumnHeading(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).heading : QString();
}

Qt::Alignment CQmkListModel::ColumnAlignment(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).alignment
                                                    : Qt::Alignment(Qt::AlignLeft);
}

void CQmkListModel::SetTextColourRule(TextColourRule rule)
{
    m_textColour = std::move(rule);
    rowsChanged(0, rowCount() - 1, 0, columnCount() - 1);
}

int CQmkListModel::InsertItem(int position, const QString &text)
{
    return m_rows.InsertItem(position, text);
}

bool CQmkListModel::SetItemText(int row, int column, const QString &text)
{
    if (!m_rows.SetItemText(row, column, text))
        return false;
    if (isShownCell(row, column))
        rowsChanged(row, row, column, column);
    return true;
}

void CQmkListModel::DeleteAllItems()
{
    beginResetModel();
    m_rows.DeleteAllItems();
    endResetModel();
}

void CQmkListModel::EndUpdate()
{
    if (m_rows.IsFiltered()) {
        beginResetModel();
        m_rows.EndUpdate();
        endResetModel();
        return;
    }
    const int kept = std::min(m_rows.ItemCount(), m_rows.RowCount());
    resizeShownRows(m_rows.RowCount(), [this] { m_rows.EndUpdate(); });
    rowsChanged(0, kept - 1, 0, columnCount() - 1);
}

bool CQmkListModel::SetCheck(int row, bool checked)
{
    const bool modeWasOn = m_rows.IsCheckBoxMode();
    const bool stored = m_rows.SetCheck(row, checked);
    if (!modeWasOn)
        rowsChanged(0, rowCount() - 1, 0, 0);
    else if (stored && isShownCell(row, 0))
        rowsChanged(row, row, 0, 0);
    return stored;
}

bool CQmkListModel::ToggleCheck(int row)
{
    if (!m_rows.ToggleCheck(row))
        return false;
    if (isShownCell(row, 0))
        rowsChanged(row, row, 0, 0);
    return true;
}

int CQmkListModel::ShowFiltered(const CQmkListRows::Filter &keep)
{
    beginResetModel();
    const int shown = m_rows.ShowFiltered(keep);
    endResetModel();
    return shown;
}

void CQmkListModel::SortColumn(int column)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> oldPositions = m_rows.SortColumn(column);
    std::vector<int> newPositions(oldPositions.size());
    for (size_t i = 0; i < oldPositions.size(); ++i)
        newPositions[static_cast<size_t>(oldPositions[i])] = static_cast<int>(i);
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex &old : persistent) {
        const auto row = static_cast<size_t>(old.row());
        if (row < newPositions.size())
            changePersistentIndex(old, index(newPositions[row], old.column()));
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CQmkListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.ItemCount();
}

int CQmkListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CQmkListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (const std::optional<QString> text = m_rows.DisplayText(index.row(), index.column()))
            return *text;
        return {};
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return {};
        if (const std::optional<bool> checked = m_rows.DisplayCheck(index.row()))
            return *checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return alignmentOf(index.column());
    case Qt::ForegroundRole:
        return textColourOf(index.row());
    default:
        return {};
    }
}

QVariant CQmkListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column &column = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.heading;
    case Qt::DecorationRole:
        return column.icon.isNull() ? QVariant() : QVariant(column.icon);
    case Qt::TextAlignmentRole:
        return alignmentOf(section);
    default:
        return {};
    }
}

Qt::ItemFlags CQmkListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && m_rows.IsCheckBoxMode() && !m_rows.IsFiltered())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool CQmkListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0 || m_rows.IsFiltered())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    return m_rows.GetCheck(index.row()) == checked || ToggleCheck(index.row());
}

bool CQmkListModel::isShownCell(int row, int column) const
{
    return m_rows.IsDisplayOn() && !m_rows.IsFiltered() && row >= 0 && row < rowCount() && column >= 0
           && column < columnCount();
}

void CQmkListModel::resizeShownRows(int newCount, const std::function<void()> &change)
{
    const int oldCount = rowCount();
    if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        change();
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        change();
        endRemoveRows();
    } else {
        change();
    }
}

void CQmkListModel::rowsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    lastRow = std::min(lastRow, rowCount() - 1);
    lastColumn = std::min(lastColumn, columnCount() - 1);
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    Q_EMIT dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}

int CQmkListModel::alignmentOf(int column) const
{
    return static_cast<int>((ColumnAlignment(column) | Qt::AlignVCenter).toInt());
}

QVariant CQmkListModel::textColourOf(int shownRow) const
{
    const CQmkListItem *item = m_textColour ? m_rows.DisplayedItem(shownRow) : nullptr;
    if (!item)
        return {};
    const QColor colour = m_textColour(*item);
    return colour.isValid() ? QVariant(colour) : QVariant();
}
