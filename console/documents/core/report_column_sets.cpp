#include "console/documents/core/report_column_sets.h"

#include <array>

namespace {

constexpr auto kSwBoxes = std::to_array<ColumnBoxPlace>({
    {u"순번", 20, 55},
    {u"유형(비상용포함)", 75, 120},
    {u"SW명", 200, 60},
    {u"저작사", 260, 60},
    {u"설치", 330, 60},
    {u"정품", 390, 60},
    {u"복제", 450, 60},
    {u"소비자가", 510, 80},
    {u"비고", 590, 60},
    {u"제출용", 650, 60},
});

constexpr auto kPcBoxes = std::to_array<ColumnBoxPlace>({
    {u"회사(부서)명", 20, 110},
    {u"사용자", 130, 75},
    {u"유형(비상용포함)", 205, 135},
    {u"SW명", 340, 70},
    {u"저작사", 400, 70},
    {u"제품시리얼", 470, 90},
    {u"소비자가", 560, 70},
    {u"일괄인쇄", 635, 70},
});

// The flag of each column, in the order of the boxes.
constexpr auto kSwFlags = std::to_array<bool SwReportColumns::*>({
    &SwReportColumns::number,
    &SwReportColumns::type,
    &SwReportColumns::product,
    &SwReportColumns::company,
    &SwReportColumns::installs,
    &SwReportColumns::licences,
    &SwReportColumns::copies,
    &SwReportColumns::price,
    &SwReportColumns::remark,
    &SwReportColumns::forSubmission,
});

constexpr auto kPcFlags = std::to_array<bool PcReportColumns::*>({
    &PcReportColumns::group,
    &PcReportColumns::user,
    &PcReportColumns::type,
    &PcReportColumns::product,
    &PcReportColumns::company,
    &PcReportColumns::serial,
    &PcReportColumns::price,
    &PcReportColumns::batch,
});

static_assert(kSwBoxes.size() == kSwFlags.size() && kPcBoxes.size() == kPcFlags.size());
static_assert(kSwBoxes.size() == kMaxReportColumns && kPcBoxes.size() <= kMaxReportColumns);

// The flag of column index in columns (const or not); null for an index outside flags.
template <typename Columns, typename Flag, std::size_t count>
auto *flagOf(Columns &columns, const std::array<Flag, count> &flags, int index)
{
    using Pointer = decltype(&(columns.*flags[0]));
    if (index < 0 || index >= static_cast<int>(count))
        return Pointer{};
    return &(columns.*flags[index]);
}

} // namespace

std::span<const ColumnBoxPlace> ReportColumnSets::Boxes(UsageReport report)
{
    if (report == UsageReport::Sw)
        return kSwBoxes;
    return kPcBoxes;
}

bool ReportColumnSets::IsWanted(UsageReport report, int index) const
{
    const bool *wanted =
        report == UsageReport::Sw ? flagOf(m_sw, kSwFlags, index) : flagOf(m_pc, kPcFlags, index);
    return wanted && *wanted;
}

void ReportColumnSets::Toggle(UsageReport report, int index)
{
    if (bool *wanted = flag(report, index))
        *wanted = !*wanted;
}

bool *ReportColumnSets::flag(UsageReport report, int index)
{
    return report == UsageReport::Sw ? flagOf(m_sw, kSwFlags, index) : flagOf(m_pc, kPcFlags, index);
}
