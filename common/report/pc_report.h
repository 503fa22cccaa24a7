#pragma once

#include "common/report/report_columns.h"

#include <QString>

class CFileRST;

// The PC usage report ("PC별 사용현황") of result with the chosen columns: an HTML page with one
// block per PC of "#USERINFO" in table order, listing the programs of its "#PCHISTORY" rows in
// history order (a row whose SW_ID names no program is left out), with a count per PC and a grand
// total. Cell values are HTML-escaped. Linear in the size of the result. The layout: docs/reports.md.
QString BuildPcReport(const CFileRST &result, const PcReportColumns &columns);
