#pragma once

#include "common/results/result_row.h"

#include <optional>

// The list row of a finding text posted during a run (message 1330): "<SHA-1>#SEP#<row>" or the
// row alone, its fields separated by tabs in the inspection file's #SWLIST order. rowIndex is the
// 0-based position the row takes. Empty for a row of fewer than 19 fields; a row of fewer than 22
// shows "-" as licence and registry.
std::optional<ResultRow> BuildLiveResultRow(const QString &findingText, int rowIndex);
