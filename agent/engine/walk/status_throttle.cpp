/*
 * Spaces out reports by a caller-held time, which refused calls leave unchanged.
 */
#include "agent/engine/walk/status_throttle.h"

#include "agent/engine/scan/scan_run_state.h"

bool IsStatusDue(qint64 &last, qint64 intervalMs)
{
    const qint64 now = ScanClock();
    if (now - last < intervalMs)
        return false;
    last = now;
    return true;
}
