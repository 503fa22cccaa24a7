#pragma once

#include "common/list/qmk_list_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The rows of one owner-data list and the rules that act on them. The list view holds no texts:
// it asks DisplayText and DisplayCheck for each cell it paints, and knows only ItemCount rows.
//
// Two arrays: the full model, and the filtered rows that ShowFiltered copies from it. While filtered
// the view shows the filtered rows, and check toggling and deletion are refused. "row" in the
// functions below is an index in the full model, "shown row" one in the array the view shows (the
// same as long as the list is not filtered).
//
// Owners fill a list by DeleteAllItems, AddItem / InsertItem and SetItemText, then EndUpdate. The
// first insertion turns the display off: until EndUpdate every display request gets no answer and
// the view goes on knowing the old item count. Used on one thread.
class CQmkListRows
{
public:
    using Filter = std::function<bool(const CQmkListItem &)>;

    // Appends a row with text in column 0 and returns its index. Turns the display off.
    int AddItem(const QString &text);
    // Inserts a row with text in column 0 at position; a negative position or one past the end
    // appends. Returns the index the row went to. Turns the display off.
    int InsertItem(int position, const QString &text);
    // False, and nothing changes, when the row is outside the model or the column is negative.
    bool SetItemText(int row, int column, const QString &text);
    bool SetItemTag(int row, const QString &tag);
    bool SetItemData(int row, int data);
    // Removes one row; false while filtered or when the row is outside the model. The view's item
    // count follows at the next EndUpdate.
    bool DeleteItem(int row);
    // Empties both arrays and forgets the sort directions; item count 0, display off.
    void DeleteAllItems();
    // Drops the filtered rows, shows the full model (item count = row count) and turns the display on.
    void EndUpdate();

    // Switches check-box mode on (for good) and stores the flag; false when the row is outside the model.
    bool SetCheck(int row, bool checked);
    // The row's flag; false outside the model.
    bool GetCheck(int row) const;
    bool IsCheckBoxMode() const { return m_checkBoxMode; }
    // Flips the row's flag; false while filtered or when the row is outside the model.
    bool ToggleCheck(int row);

    // Shows a copy of the rows that keep accepts, in model order, with the display on; returns
    // how many. EndUpdate (or DeleteAllItems) ends the filtered view.
    int ShowFiltered(const Filter &keep);
    bool IsFiltered() const { return m_filtered; }

    // Sorts the shown rows by the column's text in ordinal order (CompareOrdinal). The first sort of
    // a column is ascending, each further one flips that column's direction; rows without the column
    // count as empty text and equal texts keep their order. Returns the old position of the row
    // now at each position; empty, with nothing changed, for a negative column.
    std::vector<int> SortColumn(int column);
    // The direction the column's last sort used; nullopt before its first sort.
    std::optional<Qt::SortOrder> SortOrderOf(int column) const;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The row, owned by the list and valid until the next change of the rows; null outside the model.
    const CQmkListItem *GetItem(int row) const;
    int ShownRowCount() const { return static_cast<int>(shownRows().size()); }
    // As GetItem, for a shown row.
    const CQmkListItem *GetShownItem(int shownRow) const;

    // What the view is told; see the class comment.
    bool IsDisplayOn() const { return m_displayOn; }
    int ItemCount() const { return m_itemCount; }
    // The shown row's item; null while the display is off or when the shown row is missing.
    const CQmkListItem *DisplayedItem(int shownRow) const;
    // The cell's text; nullopt while the display is off or when the shown row or its column is missing.
    std::optional<QString> DisplayText(int shownRow, int column) const;
    // The shown row's check flag; nullopt while the display is off, outside check-box mode or
    // when the shown row is missing.
    std::optional<bool> DisplayCheck(int shownRow) const;

private:
    const QList<CQmkListItem> &shownRows() const { return m_filtered ? m_filteredRows : m_rows; }
    QList<CQmkListItem> &shownRows() { return m_filtered ? m_filteredRows : m_rows; }
    CQmkListItem *itemAt(int row);
    Qt::SortOrder nextSortOrder(int column);

    QList<CQmkListItem> m_rows;
    QList<CQmkListItem> m_filteredRows;
    std::map<int, Qt::SortOrder> m_sortOrders;
    bool m_checkBoxMode = false;
    bool m_displayOn = true;
    bool m_filtered = false;
    int m_itemCount = 0;
};
