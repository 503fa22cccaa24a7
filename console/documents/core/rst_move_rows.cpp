#include "console/documents/core/rst_move_rows.h"

#include "common/table/table.h"

#include <algorithm>

namespace {

void exchangeRows(CTableMulti &table, int a, int b)
{
    std::vector<int> order(static_cast<size_t>(table.GetRowCount()));
    for (size_t row = 0; row < order.size(); ++row)
        order[row] = static_cast<int>(row);
    std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
    table.ReorderRows(order);
}

} // namespace

std::vector<int> MoveSwRows(CTableMulti &swList, const std::vector<int> &selected, bool up)
{
    const int step = up ? -1 : 1;
    const int edge = up ? 0 : swList.GetRowCount() - 1;
    std::vector<int> moved = selected;
    if (!up)
        std::reverse(moved.begin(), moved.end());
    int previous = -2;
    for (int &row : moved) {
        if (row < 0 || row >= swList.GetRowCount())
            continue;
        if (row != edge && row + step != previous) {
            exchangeRows(swList, row, row + step);
            row += step;
        }
        previous = row;
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}
