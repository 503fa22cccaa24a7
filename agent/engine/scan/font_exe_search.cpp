#include "agent/engine/scan/font_exe_search.h"

#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/status_throttle.h"
#include "common/text/ascii_case.h"

#include <algorithm>
#include <array>

namespace {

// Folders that only mirror a cloud store, and the hidden folders of Windows updates.
constexpr std::array<QLatin1StringView, 3> kSkippedFolderWords = {
    QLatin1StringView("onedrive"), QLatin1StringView("google"), QLatin1StringView("$windows")};

// Where word (lower case) first stands in the ASCII path, in any case; -1 when nowhere.
qsizetype indexInAsciiPath(const QString &path, QLatin1StringView word)
{
    const auto found = std::search(path.begin(), path.end(), word.begin(), word.end(),
                                   [](QChar c, char w) { return AsciiLower(c.unicode()) == char16_t(w); });
    return found == path.end() ? -1 : found - path.begin();
}

// A word anywhere in path but at its start, in any case (folded by Qt unless the path is ASCII).
bool holdsSkippedWord(const QString &path)
{
    const bool ascii = QtPrivate::isAscii(path);
    return std::any_of(kSkippedFolderWords.begin(), kSkippedFolderWords.end(), [&](QLatin1StringView word) {
        return (ascii ? indexInAsciiPath(path, word) : path.indexOf(word, 0, Qt::CaseInsensitive)) > 0;
    });
}

// "C:\a" and "C:\a\b": the folders that make up the progress range of a drive.
bool isFirstOrSecondLevel(const QString &path)
{
    return path.count(QLatin1Char('\\')) <= 2;
}

} // namespace

FontExeSearch::FontExeSearch(ScanRunState &state, FileCheck checkFile, const TargetSystem *system,
                             ExaminedFileTest examined)
    : DeepSearch(system), m_state(state), m_checkFile(std::move(checkFile))
{
    SetExaminedFiles(examined);
}

bool FontExeSearch::OnFile(const FolderEntry &file)
{
    if (!m_state.IsRunning()) {
        StopWalk();
        return false;
    }
    PostFileStatus(m_state, file.name);
    if (m_checkFile)
        m_checkFile(file);
    ++m_state.Counters().files;
    return true;
}

bool FontExeSearch::OnDirectory(const FolderEntry &folder)
{
    if (!m_state.IsRunning()) {
        StopWalk();
        return false;
    }
    const QString &path = folder.windowsPath;
    if (path.compare(m_state.WindowsFolder(), Qt::CaseInsensitive) == 0)
        return false;
    ++m_state.Counters().folders;
    if (isFirstOrSecondLevel(path))
        m_state.Post(kMsgProgress, 1, QString());
    PostFolderStatus(m_state, path);
    return !holdsSkippedWord(path);
}
