#pragma once

#include "agent/engine/walk/deep_search.h"

#include <functional>

class ScanRunState;

// The walk of one drive for the software scan: hands every file to the executable check, counts
// folders and files in the run state, posts the progress steps and the throttled status texts, and
// keeps out of the Windows folder and of the synchronised cloud folders. A cleared running flag
// ends the walk at the next file or folder.
class FontExeSearch : public nsHWP::DeepSearch
{
public:
    // The check of one found file (CheckExecutable of the scan); called on the walking thread.
    using FileCheck = std::function<void(const FolderEntry &file)>;

    // state and system (nullptr: the process-wide inspected system) must outlive the walker.
    // examined: the files whose facts checkFile reads (nullptr: every file; see SetExaminedFiles).
    FontExeSearch(ScanRunState &state, FileCheck checkFile, const TargetSystem *system = nullptr,
                  ExaminedFileTest examined = nullptr);

    // False (and the walk stops) when the run is stopped. Otherwise posts the file's name as
    // status (kMsgProgress, step 0) when 3000 ms have passed since the last one, checks the file,
    // counts it and returns true.
    bool OnFile(const FolderEntry &file) override;

    // False for the Windows folder of the run (any case) and for a path holding "onedrive",
    // "google" or "$windows" (any case); and when the run is stopped (the walk stops too).
    // Otherwise counts the folder, posts one progress step for a folder of the first or second
    // level of a drive, posts its path as status when 2000 ms have passed since the last one,
    // and returns true.
    bool OnDirectory(const FolderEntry &folder) override;

private:
    ScanRunState &m_state;
    FileCheck m_checkFile;
};
