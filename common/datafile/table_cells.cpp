/*
 * Reads cells leniently, finds the next free ID and deletes rows in bulk. A cell without a usable
 * value yields a fallback (0, -1 or "-").
 */
#include "common/datafile/table_cells.h"

#include "common/text/number_text.h"

#include <algorithm>
#include <climits>
#include <vector>

int ReadCount(const QString &cell)
{
    return std::max(ParseInt(cell), 0);
}

int ReadId(const QString &cell)
{
    if (cell.isEmpty())
        return -1;
    for (const QChar c : cell) {
        // toInt alone would also accept a sign or surrounding spaces, such as "+5". Digits too
        // large for an int are caught by ok below.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int value = cell.toInt(&ok, 10);
    return ok ? value : -1;
}

int NextFreeId(const CTable *table)
{
    if (!table)
        return -1;
    const int column = table->FindColumn(QStringLiteral("ID"));
    if (column < 0)
        return -1;
    // IDs "0", "x" and "3" give 4: invalid cells count as -1 and gaps are not refilled.
    int largest = -1;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const QStringList *cells = table->GetRow(row);
        if (cells && column < cells->size())
            largest = std::max(largest, ReadId(cells->at(column)));
    }
    return largest == INT_MAX ? -1 : largest + 1;
}

int RemoveRowsWhere(CTableMulti &table, const std::function<bool(const QStringList &)> &remove)
{
    std::vector<int> kept;
    std::vector<int> removed;
    // Calls remove once per row from the top; DeleteHistoryRows counts rows in its predicate and
    // depends on this.
    for (int row = 0; row < table.GetRowCount(); ++row)
        (remove(*table.GetRow(row)) ? removed : kept).push_back(row);
    if (removed.empty())
        return 0;
    // Rows to delete move to the end, so each deletion takes the last row. Removing row 1 of four
    // gives the order 0, 2, 3, 1.
    kept.insert(kept.end(), removed.begin(), removed.end());
    table.ReorderRows(kept);
    for (size_t i = 0; i < removed.size(); ++i)
        table.DeleteRow(table.GetRowCount() - 1);
    return static_cast<int>(removed.size());
}

QString CellAt(const CTableMulti &table, int row, int column)
{
    const QStringList *cells = table.GetRow(row);
    return cells ? CellOf(*cells, column) : QStringLiteral("-");
}

QString CellOf(const QStringList &cells, int column)
{
    return column >= 0 && column < cells.size() ? cells.at(column) : QStringLiteral("-");
}
