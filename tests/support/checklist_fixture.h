#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A small checklist and package list for the console's checklist tests, in readable form.

// The columns of a "#CHECKLIST" row.
inline constexpr int kChecklistFixtureColumns = 17;

// A "#CHECKLIST" row: DB_ID, raw names, VERSION, ORIGINAL_FILE, EXE_FILE, the names the dialog
// shows (DISP_COMPANY, DISP_PRODUCT), PRICE, SW_TYPE ("0": an operating system); the rest "-".
QStringList ChecklistFixtureRow(const QString &dbId, const QString &company, const QString &product,
                                const QString &swType);

// Positions 0 to 5; 1 and 4 are operating systems.
const QList<QStringList> &ChecklistFixtureRows();

// A package list of two packages (9001 of checklist program 106, 9002 of 103).
const QString &PackageFixtureText();

// Writes rows as the scrambled checklist, and the package list, into the program folder.
bool WriteChecklistFixture(const QList<QStringList> &rows);
bool WritePackageFixture();
