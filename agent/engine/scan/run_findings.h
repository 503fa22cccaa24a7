#pragma once

#include "common/datafile/finding_row.h"

#include <QString>

#include <optional>

class ScanRunState;

// Adds finding to the run's inspection file with every cell flattened (TAB, CR and LF become a
// blank, an empty cell "-"), so that outside text never breaks the row, and posts the stored row
// to the target (an InspectEventFinding with sha1; nullopt sends it bare). False, with nothing
// posted, when the "#SWLIST" table refused the row. Worker thread.
bool AddRunFinding(ScanRunState &state, const FindingRow &finding, const std::optional<QString> &sha1);
