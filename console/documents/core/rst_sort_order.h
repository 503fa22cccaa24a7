#pragma once

#include <vector>

// The permutations with which a header sort reorders the table behind a result list
// (CTableMulti::ReorderRows: order[i] is the old row of new row i). Both are empty, for nothing
// to change, unless shown names distinct rows of the table.

// An upper list: shown holds every table row once, in the list's new order.
std::vector<int> UpperSortOrder(const std::vector<int> &shown, int rowCount);
// The lower list: the "#PCHISTORY" rows shown first in the list's new order, then the others in
// their order.
std::vector<int> ShownRowsFirstOrder(const std::vector<int> &shown, int rowCount);
