/*
 * Builds one table with a row per program, followed by a totals row, a ratio row and the notice.
 * BuildSwReport reads the program list, and its loop both writes the rows and sums their figures,
 * so the two summary rows can be written only after it. The rows are written by separate functions
 * that test the same column flags in the same order; the summary rows replace some cells by wider
 * ones, and their spans must add up to the same number of columns.
 */
#include "common/report/sw_report.h"

#include "common/datafile/file_rst.h"
#include "common/report/format_thousands.h"
#include "common/report/report_cells.h"
#include "common/report/report_html.h"
#include "common/report/report_rows.h"

#include <utility>

using namespace ReportHtml;

namespace {

constexpr QStringView kHeadOpen = u"<html><head><title>SW별 사용현황 - Quillmark2024</title>";
constexpr QStringView kCommentRule =
    u"  .comment { font-family: '굴림'; font-size: 12pt; line-height: 15pt; color: #000000; }";
constexpr QStringView kTitleLine = u"        <tr><td class='title'>&nbsp;SW별 사용현황&nbsp;</td></tr>";
constexpr QStringView kHeaderRowOpen = u"  <tr bgcolor='#E6E6FA' height='50'>";
constexpr QStringView kProgramRowOpen = u"  <tr height='30'>";
constexpr QStringView kSummaryRowOpen = u"<tr height='30'>";
constexpr QStringView kBlankNameCell = u"    <td align='center'>&nbsp</td>";
// The "%" of the width is followed by a quote and not by a digit, so arg leaves it alone and fills
// in just the "%1".
constexpr QStringView kRemarkCellFormat = u"    <td width='10%' align='center'>%1</td>";
constexpr QStringView kTotalLabelCell = u"    <td align='center'><b>합 계</td>";
// Filled with the span, the number of PCs, the number of programs and the number of installations,
// in this order.
constexpr QStringView kTotalNamesCellFormat =
    u"<td align='center' colspan = %1><b>총 %2대(PC), SW %3종, %4개</td>";
constexpr QStringView kTotalCountCellFormat = u"<td align='center'><b>%1</td>";
// Spans two columns, because the price choice adds both a unit price and a total to each row.
constexpr QStringView kTotalPriceCellFormat = u"<td colspan=2 align='center'><b>%1</b></td>";
constexpr QStringView kTotalRemarkCell = u"<td>&nbsp</td>";
constexpr QStringView kRatioLabelCellFormat = u"<td align='center' colspan = %1><b>비 율</td>";
constexpr QStringView kRatioCellFormat = u"<td align='center'><b>%1％</td>";
constexpr QStringView kRatioPriceCell = u"<td colspan=2>&nbsp;</td>";
constexpr QStringView kRatioRemarkCell = u"<td>&nbsp;</td>";
constexpr QStringView kTableClose = u" </table>";
constexpr QStringView kSpacer = u"<table width='100%' cellspacing='0' cellpadding='0' border='0'><tr><td "
                                u"align='center' height='10'> </td></tr></table><br>";
constexpr QStringView kHtmlClose = u"</body></html>";

constexpr QStringView kNumberCaption = u"순번";
constexpr QStringView kTypeCaption = u"유형";
constexpr QStringView kProductCaption = u"SW명";
constexpr QStringView kCompanyCaption = u"저작사";
constexpr QStringView kInstallsCaption = u"설치";
constexpr QStringView kLicencesCaption = u"정품";
constexpr QStringView kCopiesCaption = u"복제";
constexpr QStringView kPriceCaption = u"소비자가";
constexpr QStringView kPriceTotalCaption = u"합계";
constexpr QStringView kRemarkCaption = u"비고";

const QString kOsRemark = QStringLiteral("OS");
const QString kNoRemark = QStringLiteral("-");

constexpr double kHundredPercent = 100.0;
constexpr int kRatioDecimals = 2;

// Sums over the programs that are written as rows; a program left out for its type adds nothing.
// The 64-bit counts give room for the sum of many int values.
struct SwTotals
{
    qint64 installs = 0;
    qint64 licences = 0;
    double price = 0.0;

    // Taken from the sums, which equals adding up the copies of the rows: 10 installations with 4
    // licences and 5 with 3 give 15 - 7 = 8, the same as 6 + 2.
    qint64 Copies() const { return installs - licences; }
};

int copiesOf(const ReportProgram &program)
{
    return program.installs - program.licences;
}

QString number(qint64 value)
{
    return QString::number(value);
}

// The columns that the totals row spans with its description: 유형, SW명, 저작사.
int nameColumnCount(const SwReportColumns &columns)
{
    // Each flag counts as 0 or 1, so the default columns, with SW명 and 저작사 on and 유형 off, give 2.
    return int(columns.type) + int(columns.product) + int(columns.company);
}

// The columns that the ratio row spans with its label: 순번 to 설치.
int leadingColumnCount(const SwReportColumns &columns)
{
    // With the default columns this is 1 + 2 + 1 = 4, which places the first ratio directly below
    // the licence counts.
    return int(columns.number) + nameColumnCount(columns) + int(columns.installs);
}

void appendHead(QString &html)
{
    AppendAll(html, {kHeadOpen, kMetaCharset, kStyleOpen, kCellRule, kTitleRule, kCommentRule, kTotalRule,
                     kStyleClose, kHeadClose, kBodyOpen, kCenterOpen});
}

void appendHeaderRow(QString &html, const SwReportColumns &columns)
{
    html += kDataTableOpen;
    html += kHeaderRowOpen;
    // The order here is the column order, and appendProgramRow must write its cells in the same
    // one. The price flag stands twice because it switches two columns.
    const std::pair<bool, QStringView> captions[] = {
        {columns.number, kNumberCaption},     {columns.type, kTypeCaption},
        {columns.product, kProductCaption},   {columns.company, kCompanyCaption},
        {columns.installs, kInstallsCaption}, {columns.licences, kLicencesCaption},
        {columns.copies, kCopiesCaption},     {columns.price, kPriceCaption},
        {columns.price, kPriceTotalCaption},  {columns.remark, kRemarkCaption},
    };
    for (const auto &[wanted, caption] : captions) {
        if (wanted)
            AppendCenteredCell(html, caption);
    }
    html += kRowClose;
}

// For submission the cell is left blank but still written, so the columns after it keep their
// places.
void appendNameCell(QString &html, const SwReportColumns &columns, const QString &name)
{
    if (columns.forSubmission)
        html += kBlankNameCell;
    else
        AppendCenteredCell(html, EscapeHtml(name));
}

void appendProgramRow(QString &html, const SwReportColumns &columns, const ReportProgram &program,
                      int position)
{
    const int copies = copiesOf(program);
    html += kProgramRowOpen;
    // position is the zero-based index in the whole program list, including programs left out for
    // their type: when the second of three is left out, the rows show 1 and 3.
    if (columns.number)
        AppendCenteredCell(html, number(position + 1));
    if (columns.type)
        AppendCenteredCell(html, ReportTypeText(program.swType));
    if (columns.product)
        appendNameCell(html, columns, program.product);
    if (columns.company)
        appendNameCell(html, columns, program.company);
    if (columns.installs)
        AppendCenteredCell(html, number(program.installs));
    if (columns.licences)
        AppendCenteredCell(html, number(program.licences));
    if (columns.copies)
        AppendCenteredCell(html, number(copies));
    if (columns.price) {
        AppendPriceCell(html, program.price);
        // The product is calculated in double, so a large count times a large price cannot
        // overflow an int.
        AppendPriceCell(html, copies * program.price);
    }
    // Only an exact "OS" is shown and any other remark becomes "-". The cell's own text never
    // reaches the page, so it needs no escaping.
    if (columns.remark)
        html += FillIn(kRemarkCellFormat, program.etc == kOsRemark ? kOsRemark : kNoRemark);
    html += kRowClose;
}

void appendTotalsRow(QString &html, const SwReportColumns &columns, const SwTotals &totals, int pcCount,
                     int programCount)
{
    html += kSummaryRowOpen;
    if (columns.number)
        html += kTotalLabelCell;
    // Without a name column the cell is left out altogether, as a span of 0 would not stand for
    // "no column". The description with the PC and program counts then goes with it.
    if (nameColumnCount(columns) > 0)
        html += kTotalNamesCellFormat.toString().arg(number(nameColumnCount(columns)), number(pcCount),
                                                     number(programCount), number(totals.installs));
    if (columns.installs)
        html += FillIn(kTotalCountCellFormat, number(totals.installs));
    if (columns.licences)
        html += FillIn(kTotalCountCellFormat, number(totals.licences));
    if (columns.copies)
        html += FillIn(kTotalCountCellFormat, number(totals.Copies()));
    if (columns.price)
        html += FillIn(kTotalPriceCellFormat, FormatThousands(totals.price));
    if (columns.remark)
        html += kTotalRemarkCell;
    html += kRowClose;
}

// The share of copies among the installations in percent; 0 without installations.
double copyRate(const SwTotals &totals)
{
    // The test for zero avoids a division by zero, which would put "nan" or "inf" in the ratio
    // row. With 8 installations and 6 licences the rate is 2 * 100 / 8 = 25.
    return totals.installs == 0 ? 0.0 : double(totals.Copies()) * kHundredPercent / double(totals.installs);
}

void appendRatioRow(QString &html, const SwReportColumns &columns, const SwTotals &totals)
{
    const double rate = copyRate(totals);
    html += kSummaryRowOpen;
    // One label cell covers the columns up to the installations, so these get no ratio of their
    // own. It is left out when none of them is wanted.
    if (leadingColumnCount(columns) > 0)
        html += FillIn(kRatioLabelCellFormat, number(leadingColumnCount(columns)));
    // The licence share is the rest to 100 percent: a rate of 25 gives "75.00" here and "25.00"
    // below the copies. Without installations the two are "100.00" and "0.00".
    if (columns.licences)
        html += FillIn(kRatioCellFormat, QString::number(kHundredPercent - rate, 'f', kRatioDecimals));
    if (columns.copies)
        html += FillIn(kRatioCellFormat, QString::number(rate, 'f', kRatioDecimals));
    if (columns.price)
        html += kRatioPriceCell;
    if (columns.remark)
        html += kRatioRemarkCell;
    html += kRowClose;
}

// Closes the data table that appendHeaderRow opened and the center element that appendHead opened,
// so it has to come after the last row.
void appendTail(QString &html)
{
    AppendAll(html, {kTableClose, kSpacer, kCenterClose, kNotice, kHtmlClose});
}

} // namespace

QString BuildSwReport(const CFileRST &result, const SwReportColumns &columns)
{
    const std::vector<ReportProgram> programs = ReadReportPrograms(*result.SwList());
    QString html;
    appendHead(html);
    AppendTitleBox(html, kTitleLine);
    appendHeaderRow(html, columns);
    SwTotals totals;
    for (size_t position = 0; position < programs.size(); ++position) {
        const ReportProgram &program = programs[position];
        // The check comes before the sums, so the totals match the rows that are shown. With the
        // 유형 column on, shareware and freeware are listed and counted too.
        if (!columns.type && IsNonCommercialType(program.swType))
            continue;
        totals.installs += program.installs;
        totals.licences += program.licences;
        // Adds the same unrounded product that appendProgramRow shows as the row's total; rounding
        // happens when the sum is written.
        totals.price += copiesOf(program) * program.price;
        appendProgramRow(html, columns, program, static_cast<int>(position));
    }
    // The number of PCs is the row count of the user table, whether or not a PC has installations.
    // The number of programs is the size of the whole list, including those the loop left out.
    appendTotalsRow(html, columns, totals, result.UserInfo()->GetRowCount(),
                    static_cast<int>(programs.size()));
    appendRatioRow(html, columns, totals);
    appendTail(html);
    return html;
}
