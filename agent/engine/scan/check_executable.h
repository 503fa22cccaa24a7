#pragma once

#include "agent/engine/system/folder_entry.h"

struct ScanContext;

// Checks one file of the drive walk against the software checklist and then the user checklist,
// and adds its finding (AddFinding). Without the precise option only ".exe" files are examined,
// and a file that is not one costs no allocation. Worker thread.
void CheckExecutable(const ScanContext &context, const FolderEntry &file);
