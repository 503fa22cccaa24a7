#include "common/report/export_table.h"

#include "common/datafile/file_rst.h"
#include "common/report/export_cells.h"
#include "common/report/export_rows.h"
#include "common/report/report_cells.h"
#include "common/text/number_text.h"
#include "common/text/split_string.h"

#include <QHash>

#include <utility>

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

// One data row: a history row and the PC (SW export) or program (PC export) it names.
struct HistoryLink
{
    size_t installation = 0;
    size_t partner = 0;
};

// The result's rows read once, and the history grouped once by the case-folded id of the
// program (SW export) or PC (PC export) it belongs to, keeping only rows whose other id names a
// PC (SW export) or program (PC export) exactly; each group in history order.
class ExportSource
{
public:
    ExportSource(const CFileRST &result, ExportKind kind);

    // The data rows of the chosen table row, each row's cells in column order, HTML-escaped.
    std::vector<QStringList> DataRows(int tableRow) const;

private:
    QString ownerId(size_t tableRow) const;
    QStringList swCells(const ExportInstallation &row, const ExportPc &pc) const;
    QStringList pcCells(const ExportInstallation &row, const ExportProgram &program) const;

    ExportKind m_kind;
    std::vector<ExportPc> m_pcs;
    std::vector<ExportProgram> m_programs;
    std::vector<ExportInstallation> m_history;
    QHash<QString, std::vector<HistoryLink>> m_historyByOwner;
};

// The row of each id; of rows sharing an id the last counts.
template <typename Row, typename IdOf> RowsById rowsById(const std::vector<Row> &rows, IdOf idOf)
{
    RowsById byId;
    byId.reserve(static_cast<qsizetype>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        byId.insert(idOf(rows[row]), row);
    return byId;
}

ExportSource::ExportSource(const CFileRST &result, ExportKind kind)
    : m_kind(kind),
      m_pcs(ReadExportPcs(*result.UserInfo())),
      m_programs(ReadExportPrograms(*result.SwList())),
      m_history(ReadExportInstallations(*result.PcHistory()))
{
    const bool sw = kind == ExportKind::Sw;
    const RowsById partners =
        sw ? rowsById(m_pcs, [](const ExportPc &row) { return row.pc.id; })
           : rowsById(m_programs, [](const ExportProgram &row) { return row.program.id; });
    for (size_t at = 0; at < m_history.size(); ++at) {
        const ReportInstallation &row = m_history[at].installation;
        const auto partner = partners.constFind(sw ? row.userId : row.swId);
        if (partner != partners.constEnd())
            m_historyByOwner[(sw ? row.swId : row.userId).toCaseFolded()].push_back({at, partner.value()});
    }
}

QString ExportSource::ownerId(size_t tableRow) const
{
    return m_kind == ExportKind::Sw ? m_programs[tableRow].program.id : m_pcs[tableRow].pc.id;
}

std::vector<QStringList> ExportSource::DataRows(int tableRow) const
{
    const size_t owners = m_kind == ExportKind::Sw ? m_programs.size() : m_pcs.size();
    if (tableRow < 0 || static_cast<size_t>(tableRow) >= owners)
        return {};
    const auto group = m_historyByOwner.constFind(ownerId(static_cast<size_t>(tableRow)).toCaseFolded());
    if (group == m_historyByOwner.constEnd())
        return {};
    std::vector<QStringList> rows;
    rows.reserve(group->size());
    for (const HistoryLink &link : *group) {
        const ExportInstallation &row = m_history[link.installation];
        QStringList cells = {IntToPaddedString(static_cast<int>(rows.size()) + 1, kCounterDigits)};
        cells << (m_kind == ExportKind::Sw ? swCells(row, m_pcs[link.partner])
                                           : pcCells(row, m_programs[link.partner]));
        rows.push_back(std::move(cells));
    }
    return rows;
}

QStringList installationCells(const ExportInstallation &row)
{
    return {EscapeHtml(row.exeFile), EscapeHtml(row.path), EscapeHtml(row.installDate),
            EscapeHtml(row.installation.serialNo)};
}

QStringList ExportSource::swCells(const ExportInstallation &row, const ExportPc &pc) const
{
    QStringList cells = {EscapeHtml(pc.pc.groupName), EscapeHtml(pc.pc.userName), EscapeHtml(pc.pc.pcName),
                         EscapeHtmlKeepingBreaks(ExportAddress(pc.pc.pcIp))};
    return cells << installationCells(row) << ExportPcKindText(pc.pcKinds);
}

QStringList ExportSource::pcCells(const ExportInstallation &row, const ExportProgram &program) const
{
    const ReportProgram &p = program.program;
    QStringList cells = {EscapeHtml(program.gubun), ExportTypeText(p.swType), EscapeHtml(p.company),
                         EscapeHtml(p.product)};
    return cells << installationCells(row) << EscapeHtml(ExportRemark(p.etc));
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

QString exportTable(const ExportSource &source, int tableRow, const QString &caption,
                    const QString &columnText)
{
    const QStringList names = SplitString(columnText, kColumnSeparator);
    QString html = captionBlock(names.size(), caption);
    html += kTableOpen;
    html += row(names, kHeaderCellOpen, {});
    for (const QStringList &cells : source.DataRows(tableRow))
        html += row(cells, kCellOpen, kLineEnd);
    html += kTableClose;
    return html;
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
    return exportTable(ExportSource(result, ExportKindOf(columnText)), tableRow, caption, columnText);
}

QString BuildExport(const CFileRST &result, const QString &title, const QString &columnText,
                    const std::vector<ExportChoice> &choices)
{
    const ExportSource source(result, ExportKindOf(columnText));
    QString html;
    html += kHead;
    html += kTitleOpen;
    html += title;
    html += kTitleClose;
    for (const ExportChoice &choice : choices)
        html += exportTable(source, choice.tableRow, choice.caption, columnText);
    return html;
}
