#pragma once

#include "console/documents/core/rst_list_rows.h"

#include <vector>

class CFileRST;

// The PCs that the PC chooser (CPcSelectDlg) offers for installations of the program at
// programRow, as rows of the PC list in PC view (BuildComputerRows) in table order: every PC for
// -1 (a program not yet in the result), else the PCs without an installation of that program
// (ids compared without regard to case). Empty for a program row out of range.
std::vector<RstListRow> PcChoiceRows(const CFileRST &result, int programRow);
