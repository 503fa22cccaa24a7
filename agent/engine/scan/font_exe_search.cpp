#include "agent/engine/scan/font_exe_search.h"

#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/status_throttle.h"

#include <algorithm>
#include <array>

namespace {

// Folders that only mirror a cloud store, and the hidden folders of Windows updates.
constexpr std::array<QLatin1StringView, 3> kSkippedFolderWords = {
    QLatin1StringView("onedrive"), QLatin1StringView("google"), QLatin1StringView("$windows")};

bool holdsSkippedWord(const QString &path)
{
    return std::any_of(
        kSkippedFolderWords.begin(), kSkippedFolderWords.end(),
        [&path](QLatin1StringView word) { return path.indexOf(word, 0, Qt::CaseInsensitive) > 0; });
}

// "C:\a" and "C:\a\b": the folders that make up the progress range of a drive.
bool isFirstOrSecondLevel(const QString &path)
{
    return path.count(QLatin1Char('\\')) <= 2;
}

} // namespace

FontExeSearch::FontExeSearch(ScanRunState &state, FileCheck checkFile, const TargetSystem *system)
    : DeepSearch(system), state_(state), checkFile_(std::move(checkFile))
{
}

bool FontExeSearch::OnFile(const FolderEntry &file)
{
    if (!state_.IsRunning()) {
        StopWalk();
        return false;
    }
    PostFileStatus(state_, file.name);
    if (checkFile_)
        checkFile_(file);
    ++state_.Counters().files;
    return true;
}

bool FontExeSearch::OnDirectory(const FolderEntry &folder)
{
    if (!state_.IsRunning()) {
        StopWalk();
        return false;
    }
    const QString &path = folder.windowsPath;
    if (path.compare(state_.WindowsFolder(), Qt::CaseInsensitive) == 0)
        return false;
    ++state_.Counters().folders;
    if (isFirstOrSecondLevel(path))
        state_.Post(kMsgProgress, 1, QString());
    PostFolderStatus(state_, path);
    return !holdsSkippedWord(path);
}
