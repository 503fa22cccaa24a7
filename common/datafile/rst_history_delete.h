#pragma once

#include <vector>

class CFileRST;

// Deletes the "#PCHISTORY" rows of result at rows (0-based table rows; repeated and missing ones
// count once or not at all), recounts the installations (CFileRST::RecountInstalls) and removes
// the programs left without one. False, with nothing changed, when no row was deleted.
bool DeleteHistoryRows(CFileRST &result, const std::vector<int> &rows);
