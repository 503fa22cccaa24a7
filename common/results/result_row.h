#pragma once

#include <QString>
#include <QStringList>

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
