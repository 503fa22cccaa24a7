#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/walk_listing.h"

struct ScanContext;
struct ScanOptions;

// Checks one file of the drive walk against the software checklist and then the user checklist,
// and adds its finding (AddFinding). Without the precise option only ".exe" files are examined,
// and a file that is not one costs no allocation. Worker thread.
void CheckExecutable(const ScanContext &context, const FolderEntry &file);

// The files that CheckExecutable examines under options, for the walk's listings: every file
// (nullptr) with the precise option, else those named ".exe".
ExaminedFileTest ExaminedExecutables(const ScanOptions &options);
