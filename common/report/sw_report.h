#pragma once

#include "common/report/report_columns.h"

#include <QString>

class CFileRST;

// The SW usage report ("SW별 사용현황") of result with the chosen columns: an HTML page with one row
// per program of "#SWLIST" in table order, numbered by table position, then a totals row and a
// ratio row. Cell values are HTML-escaped. The layout: docs/reports.md.
QString BuildSwReport(const CFileRST &result, const SwReportColumns &columns);
