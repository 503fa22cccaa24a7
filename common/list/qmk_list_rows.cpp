#include "common/list/qmk_list_rows.h"

#include "common/list/ordinal_compare.h"

#include <algorithm>
#include <numeric>

int CQmkListRows::AddItem(const QString &text)
{
    return InsertItem(RowCount(), text);
}

int CQmkListRows::InsertItem(int position, const QString &text)
{
    m_displayOn = false;
    const int at = position < 0 || position > RowCount() ? RowCount() : position;
    m_rows.insert(at, CQmkListItem(text));
    return at;
}

bool CQmkListRows::SetItemText(int row, int column, const QString &text)
{
    CQmkListItem *item = itemAt(row);
    return item && item->SetText(column, text);
}

bool CQmkListRows::SetItemTag(int row, const QString &tag)
{
    CQmkListItem *item = itemAt(row);
    if (!item)
        return false;
    item->SetTag(tag);
    return true;
}

bool CQmkListRows::SetItemData(int row, int data)
{
    CQmkListItem *item = itemAt(row);
    if (!item)
        return false;
    item->SetData(data);
    return true;
}

bool CQmkListRows::DeleteItem(int row)
{
    if (m_filtered || !itemAt(row))
        return false;
    m_rows.removeAt(row);
    return true;
}

void CQmkListRows::DeleteAllItems()
{
    m_displayOn = false;
    m_sortOrders.clear();
    m_rows.clear();
    m_filteredRows.clear();
    m_filtered = false;
    m_itemCount = 0;
}

void CQmkListRows::EndUpdate()
{
    m_filteredRows.clear();
    m_filtered = false;
    m_itemCount = RowCount();
    m_displayOn = true;
}

bool CQmkListRows::SetCheck(int row, bool checked)
{
    m_checkBoxMode = true;
    CQmkListItem *item = itemAt(row);
    if (!item)
        return false;
    item->SetChecked(checked);
    return true;
}

bool CQmkListRows::GetCheck(int row) const
{
    const CQmkListItem *item = GetItem(row);
    return item && item->IsChecked();
}

bool CQmkListRows::ToggleCheck(int row)
{
    CQmkListItem *item = m_filtered ? nullptr : itemAt(row);
    if (!item)
        return false;
    item->SetChecked(!item->IsChecked());
    return true;
}

int CQmkListRows::ShowFiltered(const Filter &keep)
{
    m_filteredRows.clear();
    std::copy_if(m_rows.cbegin(), m_rows.cend(), std::back_inserter(m_filteredRows), keep);
    m_filtered = true;
    m_itemCount = ShownRowCount();
    m_displayOn = true;
    return m_itemCount;
}

std::vector<int> CQmkListRows::SortColumn(int column)
{
    if (column < 0)
        return {};
    const Qt::SortOrder order = nextSortOrder(column);
    QList<CQmkListItem> &rows = shownRows();
    const auto textOf = [&rows, column](int row) {
        const QStringList &texts = rows.at(row).GetTexts();
        return column < texts.size() ? QStringView(texts.at(column)) : QStringView();
    };
    std::vector<int> oldPositions(rows.size());
    std::iota(oldPositions.begin(), oldPositions.end(), 0);
    std::stable_sort(oldPositions.begin(), oldPositions.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? CompareOrdinal(textOf(a), textOf(b)) < 0
                                           : CompareOrdinal(textOf(b), textOf(a)) < 0;
    });
    QList<CQmkListItem> sorted;
    sorted.reserve(rows.size());
    for (int oldPosition : oldPositions)
        sorted.append(rows.at(oldPosition));
    rows = std::move(sorted);
    return oldPositions;
}

std::optional<Qt::SortOrder> CQmkListRows::SortOrderOf(int column) const
{
    const auto found = m_sortOrders.find(column);
    if (found == m_sortOrders.end())
        return std::nullopt;
    return found->second;
}

const CQmkListItem *CQmkListRows::GetItem(int row) const
{
    return row >= 0 && row < RowCount() ? &m_rows.at(row) : nullptr;
}

const CQmkListItem *CQmkListRows::GetShownItem(int shownRow) const
{
    return shownRow >= 0 && shownRow < ShownRowCount() ? &shownRows().at(shownRow) : nullptr;
}

std::optional<QString> CQmkListRows::DisplayText(int shownRow, int column) const
{
    const CQmkListItem *item = DisplayedItem(shownRow);
    if (!item || column < 0 || column >= item->ColumnCount())
        return std::nullopt;
    return item->GetText(column);
}

std::optional<bool> CQmkListRows::DisplayCheck(int shownRow) const
{
    const CQmkListItem *item = m_checkBoxMode ? DisplayedItem(shownRow) : nullptr;
    if (!item)
        return std::nullopt;
    return item->IsChecked();
}

CQmkListItem *CQmkListRows::itemAt(int row)
{
    return row >= 0 && row < RowCount() ? &m_rows[row] : nullptr;
}

const CQmkListItem *CQmkListRows::DisplayedItem(int shownRow) const
{
    return m_displayOn ? GetShownItem(shownRow) : nullptr;
}

Qt::SortOrder CQmkListRows::nextSortOrder(int column)
{
    const auto [found, firstTime] = m_sortOrders.try_emplace(column, Qt::AscendingOrder);
    if (!firstTime)
        found->second = found->second == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    return found->second;
}
