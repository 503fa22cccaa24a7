/*
 * Appends markup shared by the reports to the caller's string, so the order of calls is the order
 * on the page. The cell helpers neither open nor close a row and do not escape, which leaves both
 * to the caller.
 */
#include "common/report/report_html.h"

#include "common/report/format_thousands.h"

namespace ReportHtml {
namespace {

constexpr QStringView kTitleBoxBefore[] = {
    u"<table width='100%' height='60' cellspacing='0' cellpadding='0' style='border:1px solid #000000'>",
    u"  <tr>",
    u"    <td align='center' colspan='4'>",
    u"      <table border='0' cellspacing='0' cellpadding='0'>",
};
constexpr QStringView kTitleBoxAfter[] = {
    u"      </table>",
    u"    </td>",
    u"  </tr>",
    u"</table><br>",
};
constexpr QStringView kCenteredCellOpen = u"    <td align='center'>";
constexpr QStringView kPriceCellOpen = u"<td align='right' style='font-size:8pt'>";
constexpr QStringView kPriceCellClose = u"&nbsp;</td>";
constexpr QStringView kCellClose = u"</td>";

} // namespace

// The value is inserted in one step and not scanned again, so a "%1" within it stays text.
QString FillIn(QStringView pattern, const QString &value)
{
    return pattern.toString().arg(value);
}

// titleLine must be a complete table row, because it is placed directly inside the inner table.
void AppendTitleBox(QString &html, QStringView titleLine)
{
    AppendAll(html, kTitleBoxBefore);
    html += titleLine;
    AppendAll(html, kTitleBoxAfter);
}

void AppendCenteredCell(QString &html, QStringView text)
{
    html += kCenteredCellOpen;
    html += text;
    html += kCellClose;
}

void AppendPriceCell(QString &html, double price)
{
    html += kPriceCellOpen;
    html += FormatThousands(price);
    html += kPriceCellClose;
}

} // namespace ReportHtml
