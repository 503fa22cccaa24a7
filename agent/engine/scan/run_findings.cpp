/*
 * Stores a finding in the run's file and posts it only after the table took it, so a refused row
 * is not shown.
 */
#include "agent/engine/scan/run_findings.h"

#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/debug_log.h"

bool AddRunFinding(ScanRunState &state, const FindingRow &finding, const std::optional<QString> &sha1)
{
    // One flattened copy serves table, log and event, so all three hold the same cells.
    const FindingRow flat = finding.Flattened();
    if (AppendFinding(*state.File()->SwList(), flat) < 0) {
        DebugLog(QStringLiteral("finding row refused : ") + flat.Cells().join(QLatin1Char('\t'))
                 + QLatin1Char('\n'));
        return false;
    }
    state.PostFinding(flat, sha1);
    return true;
}
