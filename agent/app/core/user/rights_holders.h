#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class CTableMulti;

// The rights holders a selective inspection chooses from, and the choice as the run state takes it.

// The distinct DISP_COMPANY values of the checklist's #CHECKLIST table, "-" and blank values left
// out, sorted without regard to case (values that differ only in case stay apart: the scan
// compares them exactly).
QStringList RightsHoldersOf(const CTableMulti &checkList);

// The map of chosen rights holders: each holder -> 1.
QMap<QString, int> ChosenHolderMap(const QStringList &chosen);

// Why the choice cannot be inspected ("" when it can): nothing chosen.
QString CheckChosenHolders(const QStringList &chosen);
