#include "console/documents/core/rst_sort_order.h"

#include <algorithm>
#include <cstddef>

std::vector<int> ShownRowsFirstOrder(const std::vector<int> &shown, int rowCount)
{
    std::vector<bool> taken(static_cast<size_t>(std::max(rowCount, 0)), false);
    std::vector<int> order;
    for (const int row : shown) {
        if (row < 0 || row >= rowCount || taken[static_cast<size_t>(row)])
            return {};
        taken[static_cast<size_t>(row)] = true;
        order.push_back(row);
    }
    for (int row = 0; row < rowCount; ++row) {
        if (!taken[static_cast<size_t>(row)])
            order.push_back(row);
    }
    return order;
}

std::vector<int> UpperSortOrder(const std::vector<int> &shown, int rowCount)
{
    if (static_cast<int>(shown.size()) != rowCount)
        return {};
    return ShownRowsFirstOrder(shown, rowCount);
}
