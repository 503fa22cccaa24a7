#pragma once

#include "agent/engine/walk/deep_search.h"

struct ScanContext;

// The walk of the font folders: every file that the font checklist names by its file name
// (EXE_FILE, any case) becomes a finding of kind "9" (AddFinding with the font checklist's row;
// docs/inspection-rows.md). Counts folders and files in the run state and posts the file name or
// folder path as status (kMsgProgress, step 0) at most every 3000 or 2000 ms; the font folders add
// nothing to the progress range. A cleared running flag ends the walk at the next entry.
// Without a font checklist the folders are walked and nothing is found.
class FontOnlySearch : public nsHWP::DeepSearch
{
public:
    // context must outlive the walker.
    explicit FontOnlySearch(const ScanContext &context);

    bool OnFile(const FolderEntry &file) override;
    bool OnDirectory(const FolderEntry &folder) override;

private:
    const ScanContext &m_context;
};
