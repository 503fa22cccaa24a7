/*
 * Sorts a list of row numbers while the table stays untouched, then lets ReorderRows apply the
 * finished order.
 */
#include "common/datafile/finding_sort.h"

#include "common/text/cell_text.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

int compareCells(const CTableMulti &table, int left, int right, int column)
{
    // Treating an absent key as equal leaves the decision to the other key or to the original
    // order.
    if (column < 0)
        return 0;
    return CompareText(table.GetRow(left)->at(column), table.GetRow(right)->at(column));
}

} // namespace

void SortRowsByKeys(CTableMulti &table, const QString &firstKey, const QString &secondKey, bool ascending)
{
    const int first = table.FindColumn(firstKey);
    const int second = secondKey.isEmpty() ? -1 : table.FindColumn(secondKey);
    std::vector<int> order(static_cast<size_t>(table.GetRowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        int result = compareCells(table, left, right, first);
        if (result == 0)
            result = compareCells(table, left, right, second);
        // Equal rows give false in both directions, as std::stable_sort requires, so ties keep
        // their order when descending too.
        return ascending ? result < 0 : result > 0;
    });
    table.ReorderRows(order);
}
