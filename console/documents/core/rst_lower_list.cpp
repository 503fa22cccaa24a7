/*
 * Judges one click by its position and the selection it leaves.
 */
#include "console/documents/core/rst_lower_list.h"

bool RstClickEmptiesLowerList(bool onRow, bool onCell, int selectedRows)
{
    return !onRow || !onCell || selectedRows > 1;
}
