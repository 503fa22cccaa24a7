#pragma once

// The column choices of the two usage reports, as the print dialog keeps them; each member is on
// when its column is wanted. A default-constructed set holds the dialog's defaults.

// The SW usage report (BuildSwReport).
struct SwReportColumns
{
    bool number = true;         // 순번
    bool type = false;          // 유형(비상용포함): when off, shareware and freeware rows are left out
    bool product = true;        // SW명
    bool company = true;        // 저작사
    bool installs = true;       // 설치
    bool licences = true;       // 정품
    bool copies = true;         // 복제
    bool price = false;         // 소비자가: unit price and total of the copies
    bool remark = true;         // 비고
    bool forSubmission = false; // 제출용: no column; program names and makers are written blank
};

// The PC usage report (BuildPcReport).
struct PcReportColumns
{
    bool group = true;   // 회사(부서)명
    bool user = true;    // 사용자
    bool type = false;   // 유형(비상용포함)
    bool product = true; // SW명
    bool company = true; // 저작사
    bool serial = false; // 제품시리얼
    bool price = false;  // 소비자가: unit price cells and price sums
    bool batch = true;   // 일괄인쇄: no column; off starts every PC on a new page with its own title
};
