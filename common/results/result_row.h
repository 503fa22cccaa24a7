#pragma once

#include <QString>
#include <QStringList>

#include <array>

class CTableMulti;
struct FindingRow;

// The 13 columns of the agent's result list, in order.
enum ResultColumn {
    kResultNumber,      // 순번
    kResultGubun,       // 구분
    kResultType,        // 유형
    kResultCompany,     // 저작권사
    kResultProduct,     // 프로그램명
    kResultSerial,      // 제품시리얼
    kResultInstallDate, // 설치일
    kResultLastUsed,    // 최종사용일
    kResultExeFile,     // 실행파일명
    kResultPath,        // 파일경로
    kResultEtc,         // 비고
    kResultLicence,     // 라이선스
    kResultRegistry,    // 레지스트리
    kResultColumnCount
};

// The title and width of one column of the result list; width 0 hides the column.
struct ResultListColumn
{
    const char16_t *title;
    int width;
};

// The result list's columns, indexed by ResultColumn ("최종사용일" hidden): the agent's result list
// and the console's view of an inspection file show the same.
inline constexpr std::array<ResultListColumn, kResultColumnCount> kResultListColumns = {{
    {u"순번", 60},
    {u"구분", 60},
    {u"유형", 60},
    {u"저작권사", 100},
    {u"프로그램명", 120},
    {u"제품시리얼", 100},
    {u"설치일", 80},
    {u"최종사용일", 0},
    {u"실행파일명", 100},
    {u"파일경로", 150},
    {u"비고", 60},
    {u"라이선스", 100},
    {u"레지스트리", 100},
}};

// One row of the result list: its 13 texts and the link a double click on 저작권사 follows
// (the finding's WEB cell; empty for rows that arrive during a run).
struct ResultRow
{
    QStringList cells;
    QString link;
};

// Where a result row comes from: the type text of SW_TYPE "8" is "폰트" only for rows of a run.
enum class ResultRowSource { Live, Stored };

// The row number of the row at 1-based number among rowCount rows: padded with zeros to three
// digits, or to the digit count of rowCount when that is wider ("007", "0042" of 1000).
QString ResultRowNumber(int number, int rowCount);

// The text 유형 shows for SW_TYPE: "0" 상용, "1" 쉐어, "2" 프리, "3" 폰트, "4" Conditional, "8" 폰트 for
// live rows; any other value as it is.
QString SwTypeText(const QString &swType, ResultRowSource source);

// The list row of a finding posted during a run (message kMsgFinding); rowIndex is the 0-based
// position the row takes. Such rows have no link.
ResultRow BuildLiveResultRow(const FindingRow &finding, int rowIndex);

// The list row of row of a reopened inspection file's #SWLIST table; the number is padded to the
// digit count of the table's row count, the link is its WEB cell.
ResultRow BuildStoredResultRow(const CTableMulti &swList, int row);
