#pragma once

#include "common/datafile/file_checklist.h"
#include "common/datafile/file_filter.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_user_checklist.h"

#include <memory>

class ScanRunState;
class TargetSystem;

// The data files one run reads, loaded when it starts. Only the software checklist is required;
// a list that is missing is null and its tests are skipped.
struct ScanDataFiles
{
    std::shared_ptr<const CFileCheckList> checklist;
    std::shared_ptr<const CFileCheckList> fontChecklist;
    std::shared_ptr<const CFileUserCheckList> userChecklist;
    std::shared_ptr<const CFilePackage> package;
    std::shared_ptr<const CFileFilter> filter;
};

// The five process-wide lists, loaded in the order the scan needs them: software checklist, font
// checklist, user checklist, package list, filter list.
ScanDataFiles LoadScanDataFiles();

// What the checks of one run work with: the run state (its options, its inspection file, its
// target), the inspected system and the lists. Used on the worker's thread only.
struct ScanContext
{
    ScanRunState &state;
    const TargetSystem &system;
    ScanDataFiles files;
};
