#pragma once

#include "common/report/report_columns.h"

#include <span>

// The two usage reports in the order of the print dialog's report list.
enum class UsageReport { Sw = 0, Pc = 1 };

// Where the print dialog puts the box of one report column (pixels, in the dialog's client area).
struct ColumnBoxPlace
{
    const char16_t *caption;
    int x;
    int width;
};

// Every column box stands at this height and is this tall.
inline constexpr int kColumnBoxY = 45;
inline constexpr int kColumnBoxHeight = 20;
// The most columns a report has (the SW report's ten).
inline constexpr int kMaxReportColumns = 10;

// The column choices of both reports as the print dialog keeps them while it is open, addressed by
// the report and the column's index in the report's column set (docs/reports.md, "Columns"). Every
// column starts as the report's default (SwReportColumns, PcReportColumns).
class ReportColumnSets
{
public:
    // The boxes of report's columns in index order: ten for the SW report, eight for the PC report.
    static std::span<const ColumnBoxPlace> Boxes(UsageReport report);

    // Whether column index of report is wanted; false for an index outside the report's set.
    bool IsWanted(UsageReport report, int index) const;
    // Turns column index of report on or off; an index outside the report's set changes nothing.
    void Toggle(UsageReport report, int index);

    const SwReportColumns &Sw() const { return m_sw; }
    const PcReportColumns &Pc() const { return m_pc; }

private:
    bool *flag(UsageReport report, int index);

    SwReportColumns m_sw;
    PcReportColumns m_pc;
};
