#pragma once

#include "common/report/export_table.h"

#include <vector>

class CFileRST;

// The choices of the spreadsheet export for rows of the result's tables (SW export: "#SWLIST" rows,
// PC export: "#USERINFO" rows), in the order given: each caption as ExportChoiceOf makes it from the
// result view's upper list, company and product, or user name and address (ExportAddress), read from
// the table. Rows out of range are left out.
std::vector<ExportChoice> ExportChoicesOf(const CFileRST &result, ExportKind kind,
                                          const std::vector<int> &tableRows);
