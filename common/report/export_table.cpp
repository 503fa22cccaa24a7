#include "common/report/export_table.h"

#include "common/datafile/file_rst.h"
#include "common/report/export_cells.h"
#include "common/report/export_rows.h"
#include "common/report/report_cells.h"
#include "common/text/number_text.h"
#include "common/text/split_string.h"

#include <QHash>

namespace {

constexpr int kCounterDigits = 3;
// Cells of the view's upper lists.
constexpr qsizetype kIndexCell = 0;
constexpr qsizetype kSwCompanyCell = 3;
constexpr qsizetype kSwProductCell = 4;
constexpr qsizetype kPcUserCell = 2;
constexpr qsizetype kPcAddressCell = 4;

constexpr QStringView kHead = u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">";
constexpr QStringView kTitleOpen = u"<table><tr><td colspan=4 align=left><font size=4><bold>";
constexpr QStringView kTitleClose = u"</td></tr></table>";
constexpr QStringView kCaptionOpen = u"<br><table><tr><td colspan=";
constexpr QStringView kCaptionAlign = u" align=left><bold>";
constexpr QStringView kCaptionClose = u"</td></tr></table>\n\r";
constexpr QStringView kHeaderCellOpen = u"<td bgcolor=ffbf02>";
constexpr QStringView kCellOpen = u"<td>";
constexpr QStringView kCellClose = u"</td>";
constexpr QStringView kRowOpen = u"<tr>";
constexpr QStringView kRowClose = u"</tr>";
constexpr QStringView kLineEnd = u"\n\r";
constexpr QStringView kTableOpen = u"<table border=1>";
constexpr QStringView kTableClose = u"</table>\n\r";

const QString kColumnSeparator = QStringLiteral("|");
const QString kCaptionSeparator = QStringLiteral(" ");

using RowsById = QHash<QString, size_t>;

// Appends each text to html as "<td>", text, "</td>".
void appendCells(const QStringList &texts, QString &html)
{
    for (const QString &text : texts) {
        html += kCellOpen;
        html += text;
        html += kCellClose;
    }
}

QString cellsHtml(const QStringList &texts)
{
    QString html;
    appendCells(texts, html);
    return html;
}

QStringList installationCells(const ExportInstallation &row)
{
    return {EscapeHtml(row.exeFile), EscapeHtml(row.path), EscapeHtml(row.installDate),
            EscapeHtml(row.installation.serialNo)};
}

// The data rows of one program (SW export) or PC (PC export) but their counters: the cells of each
// history row, between the cells of the PC (SW export) or program (PC export) it names. The cells
// of all rows are one text, each row's ending at its end offset.
struct HistoryGroupHtml
{
    std::vector<size_t> partners;
    std::vector<qsizetype> ends;
    QString installations;

    void Append(size_t partner, const QStringList &cells)
    {
        partners.push_back(partner);
        appendCells(cells, installations);
        ends.push_back(installations.size());
    }
};

// The cells a partner puts before and after those of each of its history rows, escaped once.
struct PartnerHtml
{
    QString lead;
    QString tail;
};

PartnerHtml swPartner(const ExportPc &row)
{
    const ReportPc &pc = row.pc;
    return {cellsHtml({EscapeHtml(pc.groupName), EscapeHtml(pc.userName), EscapeHtml(pc.pcName),
                       EscapeHtmlKeepingBreaks(ExportAddress(pc.pcIp))}),
            cellsHtml({ExportPcKindText(row.pcKinds)})};
}

PartnerHtml pcPartner(const ExportProgram &row)
{
    const ReportProgram &p = row.program;
    return {cellsHtml({EscapeHtml(row.gubun), ExportTypeText(p.swType), EscapeHtml(p.company),
                       EscapeHtml(p.product)}),
            cellsHtml({EscapeHtml(ExportRemark(p.etc))})};
}

QString idOfPc(const ExportPc &row)
{
    return row.pc.id;
}

QString idOfProgram(const ExportProgram &row)
{
    return row.program.id;
}

// make(row) of each row, in order.
template <typename Row, typename Make> auto mapRows(const std::vector<Row> &rows, Make make)
{
    std::vector<decltype(make(rows.front()))> made;
    made.reserve(rows.size());
    for (const Row &row : rows)
        made.push_back(make(row));
    return made;
}

// The row of each id; of rows sharing an id the last counts.
template <typename Row> RowsById rowsById(const std::vector<Row> &rows, QString (*idOf)(const Row &))
{
    RowsById byId;
    byId.reserve(static_cast<qsizetype>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        byId.insert(idOf(rows[row]), row);
    return byId;
}

// The result's rows read once, and the history grouped once by the case-folded id of the
// program (SW export) or PC (PC export) it belongs to, keeping only rows whose other id names a
// PC (SW export) or program (PC export) exactly; each group in history order. Every cell is escaped
// and framed once, the history's in table order, so that a table joins ready texts.
class ExportSource
{
public:
    ExportSource(const CFileRST &result, ExportKind kind);

    // Appends the data rows of the chosen table row to html.
    void AppendDataRows(int tableRow, QString &html) const;

private:
    std::vector<QString> m_ownerIds;
    std::vector<PartnerHtml> m_partners;
    QHash<QString, HistoryGroupHtml> m_historyByOwner;
};

ExportSource::ExportSource(const CFileRST &result, ExportKind kind)
{
    const std::vector<ExportPc> pcs = ReadExportPcs(*result.UserInfo());
    const std::vector<ExportProgram> programs = ReadExportPrograms(*result.SwList());
    const bool sw = kind == ExportKind::Sw;
    m_ownerIds = sw ? mapRows(programs, idOfProgram) : mapRows(pcs, idOfPc);
    m_partners = sw ? mapRows(pcs, swPartner) : mapRows(programs, pcPartner);
    const RowsById partners = sw ? rowsById(pcs, idOfPc) : rowsById(programs, idOfProgram);
    for (const ExportInstallation &row : ReadExportInstallations(*result.PcHistory())) {
        const ReportInstallation &installation = row.installation;
        const auto partner = partners.constFind(sw ? installation.userId : installation.swId);
        if (partner != partners.constEnd())
            m_historyByOwner[(sw ? installation.swId : installation.userId).toCaseFolded()].Append(
                partner.value(), installationCells(row));
    }
}

void ExportSource::AppendDataRows(int tableRow, QString &html) const
{
    if (tableRow < 0 || static_cast<size_t>(tableRow) >= m_ownerIds.size())
        return;
    const auto group = m_historyByOwner.constFind(m_ownerIds[static_cast<size_t>(tableRow)].toCaseFolded());
    if (group == m_historyByOwner.constEnd())
        return;
    qsizetype start = 0;
    for (size_t row = 0; row < group->partners.size(); ++row) {
        const PartnerHtml &partner = m_partners[group->partners[row]];
        html += kRowOpen;
        html += kCellOpen;
        html += IntToPaddedString(static_cast<int>(row) + 1, kCounterDigits);
        html += kCellClose;
        html += partner.lead;
        html += QStringView(group->installations).sliced(start, group->ends[row] - start);
        start = group->ends[row];
        html += partner.tail;
        html += kRowClose;
        html += kLineEnd;
    }
}

QString captionBlock(qsizetype columns, const QString &caption)
{
    QString html;
    html += kCaptionOpen;
    html += QString::number(columns);
    html += kCaptionAlign;
    html += EscapeHtmlKeepingBreaks(caption);
    html += kCaptionClose;
    return html;
}

// "<tr>", each text as cellOpen, text, "</td>", "</tr>", then lineEnd.
QString row(const QStringList &texts, QStringView cellOpen, QStringView lineEnd)
{
    QString html;
    html += kRowOpen;
    for (const QString &text : texts) {
        html += cellOpen;
        html += text;
        html += kCellClose;
    }
    html += kRowClose;
    html += lineEnd;
    return html;
}

// Appends the table of the chosen row, with its caption block, to html.
void appendExportTable(const ExportSource &source, int tableRow, const QString &caption,
                       const QString &columnText, QString &html)
{
    const QStringList names = SplitString(columnText, kColumnSeparator);
    html += captionBlock(names.size(), caption);
    html += kTableOpen;
    html += row(names, kHeaderCellOpen, {});
    source.AppendDataRows(tableRow, html);
    html += kTableClose;
}

} // namespace

ExportKind ExportKindOf(const QString &columnText)
{
    return columnText == QStringView(kPcExportColumns) ? ExportKind::Pc : ExportKind::Sw;
}

ExportChoice ExportChoiceOf(ExportKind kind, const QStringList &listCells)
{
    const int tableRow = ParseInt(listCells.value(kIndexCell)) - 1;
    if (kind == ExportKind::Sw)
        return {tableRow,
                listCells.value(kSwCompanyCell) + kCaptionSeparator + listCells.value(kSwProductCell)};
    return {tableRow, listCells.value(kPcUserCell) + kCaptionSeparator
                          + ExportAddress(listCells.value(kPcAddressCell))};
}

QString BuildExportTable(const CFileRST &result, int tableRow, const QString &caption,
                         const QString &columnText)
{
    QString html;
    appendExportTable(ExportSource(result, ExportKindOf(columnText)), tableRow, caption, columnText, html);
    return html;
}

QString BuildExport(const CFileRST &result, const QString &title, const QString &columnText,
                    const std::vector<ExportChoice> &choices)
{
    QString html;
    BuildExportInParts(result, title, columnText, choices, [&html](const QString &part) { html += part; });
    return html;
}

void BuildExportInParts(const CFileRST &result, const QString &title, const QString &columnText,
                        const std::vector<ExportChoice> &choices,
                        const std::function<void(const QString &part)> &consume)
{
    const ExportSource source(result, ExportKindOf(columnText));
    QString html;
    html += kHead;
    html += kTitleOpen;
    html += title;
    html += kTitleClose;
    consume(html);
    for (const ExportChoice &choice : choices) {
        html.resize(0);
        appendExportTable(source, choice.tableRow, choice.caption, columnText, html);
        consume(html);
    }
}
