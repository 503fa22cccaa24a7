/*
 * Deletes history rows by their position, then brings the program counts and the program list into
 * line with what is left.
 */
#include "common/datafile/rst_history_delete.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/table_cells.h"

#include <set>

bool DeleteHistoryRows(CFileRST &result, const std::vector<int> &rows)
{
    const std::set<int> chosen(rows.cbegin(), rows.cend());
    int row = -1;
    const int deleted =
        RemoveRowsWhere(*result.PcHistory(), [&](const QStringList &) { return chosen.count(++row) > 0; });
    if (deleted == 0)
        return false;
    // The recount comes first because it writes the zeros by which RemoveUninstalledSw picks its
    // rows.
    result.RecountInstalls();
    result.RemoveUninstalledSw();
    return true;
}
