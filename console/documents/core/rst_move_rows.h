#pragma once

#include <vector>

class CTableMulti;

// "▲" (up) or "▼": moves the selected rows of swList (ascending table rows, as the SW list shows
// them in SW view) one step, each stopping at the edge or against the row moved before it, by
// exchanging neighbouring rows. The selected rows' new positions, ascending.
std::vector<int> MoveSwRows(CTableMulti &swList, const std::vector<int> &selected, bool up);
