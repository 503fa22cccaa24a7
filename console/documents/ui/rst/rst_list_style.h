#pragma once

#include "console/documents/core/rst_columns.h"

class CQmkListCtrl;

// What both lists of the result view share: grid lines, full-row and extended selection, the
// selection shown without the focus, tool tips of cut texts.
void ApplyRstListStyle(CQmkListCtrl &list);
// Adds the columns of set to a list that has none.
void AddRstColumns(CQmkListCtrl &list, RstColumnSet set);
