#pragma once

#include <QList>
#include <QString>

class CFileCheckList;
class CFilePackage;

// The three lists of the checklist search dialog. The numbers travel in the "CHECK" payload.
enum class ChecklistKind : qint32 {
    Programs = 0,         // "#CHECKLIST" rows that are no operating system
    Packages = 1,         // "#PACKAGE" rows of the package list
    OperatingSystems = 2, // "#CHECKLIST" rows whose SW_TYPE is kOperatingSystemType
};

// The SW_TYPE of a checklist row that names an operating system.
inline constexpr char16_t kOperatingSystemType[] = u"0";

// One row of a list: where it stands in its table, and what the dialog shows and filters by
// (DISP_COMPANY and DISP_PRODUCT of a checklist row, COMPANY and PRODUCT of a package).
struct ChecklistRow
{
    int position = -1;
    QString company;
    QString product;
};

// The rows of the list of kind, in table order; empty without its file (checklist for the
// programs and operating systems, package for the packages; either may be null).
QList<ChecklistRow> ChecklistRows(ChecklistKind kind, const CFileCheckList *checklist,
                                  const CFilePackage *package);

// ShowFiltered: the rows whose company or product holds text without regard to case, in their
// order; every row for an empty text.
QList<ChecklistRow> FilterChecklistRows(const QList<ChecklistRow> &rows, const QString &text);

// The number of rows of the table behind each list, against which a position is checked.
struct ChecklistTableSizes
{
    int checklistRows = 0; // "#CHECKLIST": programs and operating systems
    int packageRows = 0;   // "#PACKAGE"

    int ForKind(ChecklistKind kind) const;
};

ChecklistTableSizes ChecklistTableSizesOf(const CFileCheckList *checklist, const CFilePackage *package);
