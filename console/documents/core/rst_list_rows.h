#pragma once

#include <QStringList>

#include <vector>

class CFileRST;
class CTableMulti;

// One row of a result-view list: its cells from column 0 on and its data, the table row it shows
// (the "#SWLIST" or "#USERINFO" row in an upper list, the "#PCHISTORY" row in a lower list).
struct RstListRow
{
    QStringList cells;
    int data = -1;
};

// Cells of the program rows (SW view, upper list); 10 and 11 have no column.
enum RstProgramCell {
    kProgramIndexCell,
    kProgramGubunCell,
    kProgramTypeCell,
    kProgramCompanyCell,
    kProgramProductCell,
    kProgramInstallsCell,
    kProgramLicencesCell,
    kProgramCopiesCell,
    kProgramRateCell,
    kProgramStageCell,
    kProgramDbIdCell,
    kProgramPriceCell,
};

// Upper lists: one row per table row in table order, column 0 the 1-based table index
// (ResultRowNumber).
std::vector<RstListRow> BuildProgramRows(const CTableMulti &swList);
std::vector<RstListRow> BuildComputerRows(const CTableMulti &userInfo);

// Lower lists, numbered "001", "002", ... in history order: the installations of the program at
// swRow on the PCs that exist (SW view), or the programs that exist among the installations of the
// PC at userRow (PC view). Ids are matched without regard to case; empty for a row out of range.
std::vector<RstListRow> BuildInstallRowsOfProgram(const CFileRST &result, int swRow);
std::vector<RstListRow> BuildProgramRowsOfComputer(const CFileRST &result, int userRow);
