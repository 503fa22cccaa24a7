#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CFileRST;

// The spreadsheet export of the result view: an HTML page of tables that a spreadsheet program
// opens, one table per chosen program (SW export) or computer (PC export).

// The titles of the two exports, which also begin their file names.
inline constexpr char16_t kSwExportTitle[] = u"SW별 설치내역";
inline constexpr char16_t kPcExportTitle[] = u"PC별 설치내역";

// The column names of the two exports joined with "|" (the PC export's sixth name is spelt so).
inline constexpr char16_t kSwExportColumns[] =
    u"순번|회사(부서)명|사용자명|컴퓨터명|IP|실행파일명|파일경로|설치일|제품시리얼|PC종류";
inline constexpr char16_t kPcExportColumns[] =
    u"순번|구분|유형|저작권사|프로그램명|실팽파일명|파일경로|설치일|제품시리얼|비고";

enum class ExportKind { Sw, Pc };

// The PC export when columnText equals kPcExportColumns exactly, else the SW export.
ExportKind ExportKindOf(const QString &columnText);

// One chosen row: its "#SWLIST" row (SW export) or "#USERINFO" row (PC export), and its caption
// as plain text.
struct ExportChoice
{
    int tableRow = -1;
    QString caption;
};

// The choice of a row of the view's upper list (its cells from column 0 on): the table row is the
// number in column 0 minus 1; the caption is company and product (cells 3 and 4, SW export), or
// user name and address (cells 2 and 4 with ExportAddress, PC export), joined by one blank.
ExportChoice ExportChoiceOf(ExportKind kind, const QStringList &listCells);

// The HTML of one chosen row: its caption table and a bordered table of a header row (the names
// of columnText) and one row per installation, in history order, numbered "001", "002", ... The
// kind comes from columnText. Cell values and the caption have "&", "<" and ">" escaped; "<BR>"
// in an address stays a line break. A table row out of range gives the caption and header only.
QString BuildExportTable(const CFileRST &result, int tableRow, const QString &caption,
                         const QString &columnText);

// The whole page: the head, the title block of title, and BuildExportTable of every choice in
// order. The history is grouped once for all choices, so the time is linear in the result's size.
QString BuildExport(const CFileRST &result, const QString &title, const QString &columnText,
                    const std::vector<ExportChoice> &choices);
// BuildExport handed to consume in parts that join to it (the head with the title block, then each
// table), so that a writer never holds the whole page as one text.
void BuildExportInParts(const CFileRST &result, const QString &title, const QString &columnText,
                        const std::vector<ExportChoice> &choices,
                        const std::function<void(const QString &part)> &consume);
