/*
 * Spaces out the status texts of a walk by ScanClock; files and folders have separate clocks in
 * the run state, so neither holds the other back.
 */
#include "agent/engine/scan/status_throttle.h"

#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"

bool IsStatusDue(qint64 &last, qint64 intervalMs)
{
    const qint64 now = ScanClock();
    if (now - last < intervalMs)
        return false;
    // Moved only when a status is granted; refused calls leave the waiting time running.
    last = now;
    return true;
}

void PostFileStatus(ScanRunState &state, const QString &name)
{
    if (IsStatusDue(state.Clocks().fileStatus, kFileStatusIntervalMs))
        state.Post(kMsgProgress, 0, name);
}

void PostFolderStatus(ScanRunState &state, const QString &path)
{
    if (IsStatusDue(state.Clocks().folderStatus, kFolderStatusIntervalMs))
        state.Post(kMsgProgress, 0, path);
}
