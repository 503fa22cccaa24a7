/*
 * Reads the three tables of a result into plain rows, groups the installations by PC and appends
 * the page piece by piece to one string. The flow for each PC is a header row, the rows with its
 * programs and a total row, whose figures are added to the grand total. The column choices are
 * passed to each step, and the steps have to agree on them: header cells, value cells and column
 * spans are worked out separately and line up only when they test the same flags in the same
 * order.
 */
#include "common/report/pc_report.h"

#include "common/datafile/file_rst.h"
#include "common/report/format_thousands.h"
#include "common/report/report_cells.h"
#include "common/report/report_html.h"
#include "common/report/report_rows.h"

#include <QHash>

#include <algorithm>
#include <utility>

using namespace ReportHtml;

namespace {

constexpr QStringView kHtmlOpen = u"<html>";
constexpr QStringView kHeadOpen = u"<head>";
constexpr QStringView kTitle = u"<title>PC별 사용현황 - Quillmark2024</title>";
constexpr QStringView kTitleLine = u"        <tr><td class='title'>&nbsp;PC별 사용현황&nbsp;</td></tr>";
constexpr QStringView kHeaderRowOpen = u"  <tr height='30' bgcolor='#E6E6FA'>";
constexpr QStringView kFirstRowOpen = u"  <tr height='30'>";
constexpr QStringView kRowOpen = u"  <tr>";
constexpr QStringView kGroupCellFormat = u"    <td align='center' rowspan='%1'>%2</td>";
// The address comes last because it may hold "<BR>" markers of its own, which continue the lines
// of this cell.
constexpr QStringView kUserCellFormat = u"    <td align='center' rowspan='%1'>%2<br>(%3)<br>%4</td>";
constexpr QStringView kNoValue = u"&nbsp;";
constexpr QStringView kPcTotalFormat =
    u"    <td height='30' colspan='%1' align='center'><b>합 계 : %2개</b></td>";
constexpr QStringView kPcPriceTotalFormat = u"<td height='30' align='center'><b>%1</b>";
constexpr QStringView kPcTableClose = u"  </table>";
constexpr QStringView kSpacer[] = {
    u"<table width='100%' cellspacing='0' cellpadding='0' border='0'>",
    u"  <tr><td align='center' height='10'> </td></tr>",
    u"</table>",
};
constexpr QStringView kPageBreak[] = {u"<div style='page-break-before:always'>", u"</div>"};
// Leaves the table row open, so that the count cell and the optional price cell can follow before
// kGrandTotalClose.
constexpr QStringView kGrandTotalOpen[] = {
    u"<br>",
    u"<table width='100%' cellspacing='0' cellpadding='0' style='border:1px solid #000000'  "
    u"bgcolor='#E6E6FA'>",
    u"  <tr>",
};
constexpr QStringView kGrandTotalFormat =
    u"    <td height='40' align='center' class='total'>총 합계 : %1개</td>";
constexpr QStringView kGrandPriceTotalFormat = u"<td height='40' align='center' class='total'><b>%1</b></td>";
constexpr QStringView kGrandTotalClose[] = {u"  </tr>", u"</table>"};
constexpr QStringView kBodyClose = u"</body>";
constexpr QStringView kHtmlClose = u"</html>";

constexpr QStringView kGroupCaption = u"회사(부서)명";
constexpr QStringView kUserCaption = u"사용자";
constexpr QStringView kTypeCaption = u"유형";
constexpr QStringView kProductCaption = u"SW명";
constexpr QStringView kCompanyCaption = u"저작사";
constexpr QStringView kSerialCaption = u"제품시리얼";
constexpr QStringView kPriceCaption = u"소비자가";

// One program installed on a PC, with the serial number of that installation.
struct PcInstallation
{
    // Points into the program list given to groupByPc and owns nothing, so that list must outlive
    // the installation and must not be changed. It is set from a found entry, so the row writers
    // use it without a null check.
    const ReportProgram *program = nullptr;
    QString serialNo;
};

using InstallationsByPc = QHash<QString, std::vector<PcInstallation>>;

// Serves both for a single PC and for the sum over the PCs. The price stays unrounded here and is
// rounded when it is written: two prices of 0.5 each show as "1", and their sum also shows as "1".
struct PcTotals
{
    qint64 count = 0;
    double price = 0.0;
};

// The installations of every PC by USER_ID, each list in history order, in one pass over the
// history. Rows whose SW_ID names no program are left out; of programs sharing an ID the last counts.
InstallationsByPc groupByPc(const std::vector<ReportProgram> &programs,
                            const std::vector<ReportInstallation> &history)
{
    // Indexes the programs by ID, so each history row costs one lookup instead of a search through
    // the program list.
    QHash<QString, const ReportProgram *> programById;
    programById.reserve(static_cast<qsizetype>(programs.size()));
    for (const ReportProgram &program : programs)
        programById.insert(program.id, &program);
    // A PC without a matching history row gets no entry at all, which is why BuildPcReport needs
    // its empty list.
    InstallationsByPc byPc;
    for (const ReportInstallation &installation : history) {
        const auto program = programById.constFind(installation.swId);
        if (program != programById.constEnd())
            byPc[installation.userId].push_back({program.value(), installation.serialNo});
    }
    return byPc;
}

// Writes the header row of a PC's table; the number of header cells.
int appendHeaderRow(QString &html, const PcReportColumns &columns)
{
    // The order here is the column order of the table. It must match appendPcCells followed by
    // appendProgramCells, or captions would stand above the wrong values.
    const std::pair<bool, QStringView> captions[] = {
        {columns.group, kGroupCaption},     {columns.user, kUserCaption},
        {columns.type, kTypeCaption},       {columns.product, kProductCaption},
        {columns.company, kCompanyCaption}, {columns.serial, kSerialCaption},
        {columns.price, kPriceCaption},
    };
    html += kDataTableOpen;
    html += kHeaderRowOpen;
    int count = 0;
    for (const auto &[wanted, caption] : captions) {
        if (wanted) {
            AppendCenteredCell(html, caption);
            ++count;
        }
    }
    html += kRowClose;
    return count;
}

// Writes the cells that stand once per PC, at the left of its first row. They reach down over
// rowSpan rows, so the later rows hold program cells alone; a rowSpan that differs from the number
// of rows written would shift the columns.
void appendPcCells(QString &html, const PcReportColumns &columns, const ReportPc &pc, int rowSpan)
{
    const QString span = QString::number(rowSpan);
    // The span and the name go into one arg call, so a "%1" or "%2" inside a name stays text and
    // is not filled in.
    if (columns.group)
        html += kGroupCellFormat.toString().arg(span, EscapeHtml(pc.groupName));
    if (columns.user)
        html += kUserCellFormat.toString().arg(span, EscapeHtml(pc.userName), EscapeHtml(pc.pcName),
                                               EscapeHtmlKeepingBreaks(ReportAddress(pc.pcIp)));
}

// Writes one blank cell for each wanted program column, so the row of a PC without programs is as
// wide as the header. The flags must stay the same five that appendProgramCells tests.
void appendBlankProgramCells(QString &html, const PcReportColumns &columns)
{
    for (const bool wanted :
         {columns.type, columns.product, columns.company, columns.serial, columns.price}) {
        if (wanted)
            AppendCenteredCell(html, kNoValue);
    }
}

void appendProgramCells(QString &html, const PcReportColumns &columns, const PcInstallation &installation)
{
    const ReportProgram &program = *installation.program;
    if (columns.type)
        AppendCenteredCell(html, ReportTypeText(program.swType));
    if (columns.product)
        AppendCenteredCell(html, EscapeHtml(program.product));
    if (columns.company)
        AppendCenteredCell(html, EscapeHtml(program.company));
    // The serial number belongs to the installation, while the other values come from the shared
    // program, so two installations of one program can show different serials.
    if (columns.serial)
        AppendCenteredCell(html, EscapeHtml(installation.serialNo));
    if (columns.price)
        AppendPriceCell(html, program.price);
}

// The rows of the PC's programs, the first in the row already opened; the sum of their prices.
double appendProgramRows(QString &html, const PcReportColumns &columns,
                         const std::vector<PcInstallation> &installations)
{
    double price = 0.0;
    for (size_t i = 0; i < installations.size(); ++i) {
        // The first row was opened by appendPcTable, which has already put the PC cells into it;
        // each later program opens its own.
        if (i > 0)
            html += kRowOpen;
        appendProgramCells(html, columns, installations[i]);
        html += kRowClose;
        price += installations[i].program->price;
    }
    return price;
}

// Writes the total row and closes the table that appendHeaderRow opened. headerCells is the number
// of columns in that table and sets the width of the label cell.
void appendPcTotal(QString &html, const PcReportColumns &columns, int headerCells, const PcTotals &pc)
{
    html += kRowOpen;
    const QString count = QString::number(pc.count);
    if (columns.price) {
        // The last column is left to the price sum: with five header cells the label spans four
        // and the sum takes the fifth. Without the price column the label spans the full width.
        html += kPcTotalFormat.toString().arg(QString::number(headerCells - 1), count);
        html += FillIn(kPcPriceTotalFormat, FormatThousands(pc.price));
    } else {
        html += kPcTotalFormat.toString().arg(QString::number(headerCells), count);
    }
    html += kRowClose;
    html += kPcTableClose;
    AppendAll(html, kSpacer);
}

// The table of one PC; its count of programs and sum of prices.
PcTotals appendPcTable(QString &html, const PcReportColumns &columns, const ReportPc &pc,
                       const std::vector<PcInstallation> &installations)
{
    const int headerCells = appendHeaderRow(html, columns);
    html += kFirstRowOpen;
    // A PC without installations still has one row of blank cells, so the span is at least 1. In
    // HTML a rowspan of 0 would mean all remaining rows of the section.
    appendPcCells(html, columns, pc, std::max(static_cast<int>(installations.size()), 1));
    // Counts installations, not different programs: a program that stands twice in the history of
    // a PC counts as 2.
    PcTotals totals{static_cast<qint64>(installations.size()), 0.0};
    if (installations.empty()) {
        appendBlankProgramCells(html, columns);
        html += kRowClose;
    } else {
        totals.price = appendProgramRows(html, columns, installations);
    }
    appendPcTotal(html, columns, headerCells, totals);
    return totals;
}

void appendGrandTotal(QString &html, const PcReportColumns &columns, const PcTotals &grand)
{
    AppendAll(html, kGrandTotalOpen);
    html += FillIn(kGrandTotalFormat, QString::number(grand.count));
    if (columns.price)
        html += FillIn(kGrandPriceTotalFormat, FormatThousands(grand.price));
    AppendAll(html, kGrandTotalClose);
    AppendAll(html, {kCenterClose, kNotice, kBodyClose, kHtmlClose});
}

} // namespace

QString BuildPcReport(const CFileRST &result, const PcReportColumns &columns)
{
    const std::vector<ReportPc> pcs = ReadReportPcs(*result.UserInfo());
    const std::vector<ReportProgram> programs = ReadReportPrograms(*result.SwList());
    // The grouped installations point into programs, so programs has to stay alive and unchanged
    // until the last table is written. The history rows may be temporary, since their serial
    // numbers are copied.
    const InstallationsByPc installationsByPc =
        groupByPc(programs, ReadReportInstallations(*result.PcHistory()));
    // A named empty list lets the choice in the loop yield a reference in both cases, so no
    // installation list is copied.
    const std::vector<PcInstallation> none;

    QString html;
    AppendAll(html, {kHtmlOpen, kHeadOpen, kTitle, kMetaCharset, kStyleOpen, kCellRule, kTitleRule,
                     kTotalRule, kStyleClose, kHeadClose, kBodyOpen, kCenterOpen});
    // One title heads the whole batch. Otherwise the loop writes a title for each PC, as each
    // starts its own page.
    if (columns.batch)
        AppendTitleBox(html, kTitleLine);
    PcTotals grand;
    for (size_t i = 0; i < pcs.size(); ++i) {
        if (!columns.batch)
            AppendTitleBox(html, kTitleLine);
        const auto found = installationsByPc.constFind(pcs[i].id);
        const PcTotals pc =
            appendPcTable(html, columns, pcs[i], found == installationsByPc.constEnd() ? none : *found);
        // Breaks stand between PCs and not after the last, so three PCs get two breaks and the
        // grand total follows on the last PC's page.
        if (!columns.batch && i + 1 < pcs.size())
            AppendAll(html, kPageBreak);
        grand.count += pc.count;
        grand.price += pc.price;
    }
    // Written even when the result has no PC; the count is then 0.
    appendGrandTotal(html, columns, grand);
    return html;
}
