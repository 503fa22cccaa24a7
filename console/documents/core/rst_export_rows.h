#pragma once

#include "common/report/export_table.h"

#include <vector>

class CFileRST;

// The table rows that a spreadsheet export of the result view takes from rows of a lower list,
// which carry "#PCHISTORY" rows: the program (SW export: its "#SWLIST" row) or the PC (PC export:
// its "#USERINFO" row) of each installation, matched by id as the lower lists match them (without
// regard to case, the first row of an id), each once, in the order of historyRows. Installations out
// of range, or whose program or PC is missing, give nothing.
std::vector<int> ExportRowsOfInstallations(const CFileRST &result, ExportKind kind,
                                           const std::vector<int> &historyRows);
