#include "console/documents/core/rst_row_order.h"

#include "common/table/table.h"

bool SyncSwListOrder(CTableMulti &swList, const std::vector<int> &shownRows)
{
    const size_t count = static_cast<size_t>(swList.GetRowCount());
    if (shownRows.size() != count)
        return false;
    std::vector<bool> seen(count, false);
    for (const int row : shownRows) {
        if (row < 0 || static_cast<size_t>(row) >= count || seen[static_cast<size_t>(row)])
            return false;
        seen[static_cast<size_t>(row)] = true;
    }
    swList.ReorderRows(shownRows);
    return true;
}
