#pragma once

#include <Qt>

#include <vector>

// One column of a result-view list.
struct RstColumn
{
    const char16_t *heading;
    int width; // pixels
    Qt::AlignmentFlag alignment;
};

// The column sets of the two lists. The SW view's sets are first made with the widths of
// ...AtStart; a switch back from the PC view makes them with those of ...Again.
enum class RstColumnSet {
    ProgramsAtStart,    // SW list, upper in SW view
    ProgramsAgain,      // SW list, upper in SW view after a switch back
    ProgramsOfComputer, // SW list, lower in PC view
    InstallsAtStart,    // PC list, lower in SW view
    InstallsAgain,      // PC list, lower in SW view after a switch back
    Computers,          // PC list, upper in PC view
};

std::vector<RstColumn> RstColumns(RstColumnSet set);
