#pragma once

#include "common/datafile/finding_row.h"
#include "console/shell/core/checklist_rows.h"

#include <QList>
#include <QStringList>

#include <optional>

class CTableMulti;

// The GUBUN of a finding added from the checklist: a checklist program, as the scan's.
inline constexpr char16_t kChecklistFindingGubun[] = u"1";

// True for the kinds an inspection takes from the checklist: programs and operating systems (a
// package is no finding of one file; merges fold packages themselves).
bool CanAddToInspection(ChecklistKind kind);

// The finding an inspection gets for row of a checklist's "#CHECKLIST" table, flattened: GUBUN
// kChecklistFindingGubun; DB_ID, the names, VERSION, ORIGINAL_FILE, EXE_FILE, PRICE, SW_TYPE and the
// group cells from the row; REG, WEB and LIC from the row with "NULL" or "null" as "-"; ETC "OS"
// for kind OperatingSystems, else the scan's remark of SW_TYPE; the installation cells "-"
// (nothing was found on disk). nullopt when the table has no such row.
std::optional<FindingRow> FindingFromChecklist(const CTableMulti &checklist, int row, ChecklistKind kind);

struct ChecklistFindingsAdded
{
    QList<int> addedRows;     // the new rows of the findings, in the order of the positions
    QStringList alreadyFound; // DISP_PRODUCT of each position whose program is a finding already
    int notAdded = 0;         // positions the checklist has no row for, or whose row was refused
};

// Appends FindingFromChecklist of each position to findings (an inspection's "#SWLIST"), in
// order. A position whose program is a finding already (GUBUN kChecklistFindingGubun, the same
// DISP_COMPANY and DISP_PRODUCT without regard to case, as the merges match programs) is skipped,
// so a program is never counted twice on one PC.
ChecklistFindingsAdded AddChecklistFindings(CTableMulti &findings, const CTableMulti &checklist,
                                            ChecklistKind kind, const QList<int> &positions);
