/*
 * Matches the files met on a folder walk against the font checklist by file name and records each
 * match as a finding. The base class drives the walk and calls OnFile and OnDirectory, which share
 * the run state's running flag, counters and status posts.
 */
#include "agent/engine/fonts/font_only_search.h"

#include "agent/engine/scan/add_finding.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/status_throttle.h"

FontOnlySearch::FontOnlySearch(const ScanContext &context) : DeepSearch(&context.system), m_context(context)
{
}

bool FontOnlySearch::OnFile(const FolderEntry &file)
{
    ScanRunState &state = m_context.state;
    if (!state.IsRunning()) {
        StopWalk();
        return false;
    }
    PostFileStatus(state, file.name);
    ++state.Counters().files;
    const CFileCheckList *fonts = m_context.files.fontChecklist.get();
    // A missing checklist gives -1, the same as no match. A row of 0 or more therefore also proves
    // that fonts is not null below.
    const int row = fonts ? fonts->FindExeFile(file.name) : -1;
    if (row >= 0)
        AddFinding(m_context, row, *fonts->CheckList(), kKindFont, QString(),
                   DescribeFoundFile(m_context.system, file, QString()));
    return true;
}

bool FontOnlySearch::OnDirectory(const FolderEntry &folder)
{
    ScanRunState &state = m_context.state;
    if (!state.IsRunning()) {
        StopWalk();
        return false;
    }
    ++state.Counters().folders;
    PostFolderStatus(state, folder.windowsPath);
    return true;
}
