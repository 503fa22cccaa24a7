#pragma once

#include <vector>

class CTableMulti;

// Puts the rows of swList in the order of a list that shows them: shownRows[i] is the table row
// (the data) of the list's row i. Nothing changes, and false is returned, unless shownRows holds
// every table row exactly once.
bool SyncSwListOrder(CTableMulti &swList, const std::vector<int> &shownRows);
