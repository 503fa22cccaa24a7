#pragma once

#include <QList>

#include <vector>

class CFileCheckList;
class CFilePackage;
class CFileRST;

// The checklist types that AddChecklistPrograms knows.
enum RstChecklistType {
    kRstAddProgram = 0,         // a "#CHECKLIST" row
    kRstAddPackage = 1,         // a "#PACKAGE" row
    kRstAddOperatingSystem = 2, // a "#CHECKLIST" row; the program's ETC is "OS"
    kRstAddEdition = 98,        // a "#SUB" row: an edition of the package its PACKAGE_ID names
    kRstAddChecklistRow = 99,   // a "#CHECKLIST" row
};

// What to add: the rows of the checklist type's table, the "#USERINFO" rows of the PCs that get
// one installation of each, and the view the user added from.
struct RstChecklistAdd
{
    int type = kRstAddProgram;
    QList<int> positions;
    std::vector<int> targetPcs;
    bool pcView = false;
};

// Adds the programs of add to result, each once: a program (GUBUN "1", or "3" when added in PC
// view and no "1" row has it; a package GUBUN "0") is reused when a row of its GUBUN has its
// COMPANY and PRODUCT (any case), else appended with a new ID. Each target PC gets one
// "#PCHISTORY" row per program; the installations are then recounted. Rows out of range,
// editions of unknown packages and types without their file (checklist, or both files for
// packages; either may be null) add nothing. The "#SWLIST" rows of the programs, each once, in
// the order added; empty when nothing was added.
QList<int> AddChecklistPrograms(CFileRST &result, const CFileCheckList *checklist,
                                const CFilePackage *packages, const RstChecklistAdd &add);
