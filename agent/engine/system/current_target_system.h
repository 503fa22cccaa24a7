#pragma once

#include "agent/engine/system/target_system.h"

#include <QString>

#include <memory>

// The process-wide inspected system that the scan reads. Until one is set, the Wine prefix of
// DefaultWinePrefixFolder ($WINEPREFIX, else ~/.wine), opened on the first call. nullptr when
// that prefix cannot be opened; *error (when given) then says why, and the next call tries again.
// Thread-safe; the object stays valid until SetTargetSystem replaces it.
const TargetSystem *GetTargetSystem(QString *error = nullptr);

// Makes system the process-wide inspected system (nullptr: back to the default prefix, opened on
// the next call). Call it only while no scan runs: it frees the object it replaces.
void SetTargetSystem(std::unique_ptr<TargetSystem> system);
