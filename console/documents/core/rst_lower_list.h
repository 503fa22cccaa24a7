#pragma once

// The lower list of the result view shows the rows of the one selected row of its upper list, and
// nothing while the upper list has none or several selected.

// Whether a click on the upper list empties the lower list: a click on no row, on no cell (right of
// the last column), or one that leaves several rows selected.
bool RstClickEmptiesLowerList(bool onRow, bool onCell, int selectedRows);
