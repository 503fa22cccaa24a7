#pragma once

#include "agent/engine/programs/program_array.h"

#include <QList>

// The Office suite consolidation that the software scan runs on the installed programs before
// its drive walk (docs/office-suite-consolidation.md). Walks the 32-bit view, then the 64-bit
// view, and gives the Office suites among the entries: those whose DisplayName, lower-cased,
// contains "office", once per display name (the first seen), in walk order. Adds no finding and
// changes nothing else.
QList<CProgramInfo> ConsolidateOfficeSuites(const CProgramArray &programs);

// True for the display name of an Office suite: lower-cased, it contains "office".
bool IsOfficeSuiteName(const QString &displayName);
