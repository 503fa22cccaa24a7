#pragma once

#include <QString>
#include <QtGlobal>

class ScanRunState;

// Status texts of a walk: a file name at most every 3000 ms, a folder path at most every 2000 ms.
inline constexpr qint64 kFileStatusIntervalMs = 3000;
inline constexpr qint64 kFolderStatusIntervalMs = 2000;

// True when at least intervalMs have passed since last (a ScanClock value); then last becomes now.
bool IsStatusDue(qint64 &last, qint64 intervalMs);

// Posts the name of the file at hand as status (kMsgProgress, step 0) when kFileStatusIntervalMs
// have passed since the run's last file status.
void PostFileStatus(ScanRunState &state, const QString &name);

// The same for the path of the folder at hand, every kFolderStatusIntervalMs.
void PostFolderStatus(ScanRunState &state, const QString &path);
