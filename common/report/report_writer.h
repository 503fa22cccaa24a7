#pragma once

#include "common/report/report_columns.h"

#include <QString>

class CFileRST;

// The file names of the two usage reports in the RST folder.
inline constexpr char16_t kSwReportFileName[] = u"SW별 사용현황.html";
inline constexpr char16_t kPcReportFileName[] = u"PC별 사용현황.html";

// Writes the SW usage report of result (BuildSwReport) as kSwReportFileName in rstFolder (the print
// dialog passes CheckOutSubfolder(kRstFolder)), creating the folder when missing. The page is
// written in code page 949 (ToCp949Html) and replaces the file atomically. Returns the file's path,
// or "" when the folder or the file cannot be written; a failed write leaves the old file whole.
QString WriteSwReport(const CFileRST &result, const SwReportColumns &columns, const QString &rstFolder);

// As WriteSwReport, for the PC usage report (BuildPcReport) as kPcReportFileName.
QString WritePcReport(const CFileRST &result, const PcReportColumns &columns, const QString &rstFolder);
