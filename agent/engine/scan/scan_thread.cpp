/*
 * Carries out an inspection on the worker's thread and reports its progress and end to the window.
 * StartScanThread runs ScanThread, which wraps one ScanRun so that an exception ends it as a
 * stopped run. The run loads the lists and the target system, estimates the work, consolidates the
 * office suites, walks fonts and drives, and then saves the file or reports the stop. InitScan
 * must have succeeded before the start, because the run state supplies the file, drives, options
 * and paths.
 */
#include "agent/engine/scan/scan_thread.h"

#include "agent/engine/fonts/font_only_search.h"
#include "agent/engine/programs/office_suites.h"
#include "agent/engine/programs/program_array.h"
#include "agent/engine/scan/app_paths.h"
#include "agent/engine/scan/check_executable.h"
#include "agent/engine/scan/font_exe_search.h"
#include "agent/engine/scan/os_row.h"
#include "agent/engine/scan/run_ending.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_texts.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/walk/deep_search.h"
#include "common/log/history_log.h"
#include "common/net/data_file_guard.h"
#include "common/platform/debug_log.h"

namespace {

using namespace Qt::StringLiterals;

// The folders directly in a first-level folder: each one is a progress step of the walk.
int countSecondLevel(const TargetSystem &system, const QString &folder)
{
    int count = 0;
    for (const FolderEntry &entry : system.ListFolder(folder).value_or(QList<FolderEntry>())) {
        if (nsHWP::IsPassedOver(entry))
            continue;
        if (entry.name.endsWith(u".app"_s, Qt::CaseInsensitive)) {
            DebugLog(u"skip count. \r\n"_s);
            continue;
        }
        if (entry.IsFolder())
            ++count;
    }
    return count;
}

int countDrive(const TargetSystem &system, QChar letter)
{
    int count = 0;
    for (const FolderEntry &entry :
         system.ListFolder(QString(letter) + u":\\"_s).value_or(QList<FolderEntry>())) {
        // The Windows folder is never walked.
        const bool windows = entry.windowsPath.indexOf(u":\\windows"_s, 0, Qt::CaseInsensitive) > 0;
        if (nsHWP::IsPassedOver(entry) || !entry.IsFolder() || windows)
            continue;
        // The folder itself is one step and each counted subfolder another: three folders holding
        // 2, 0 and 5 give 3 + 7 = 10.
        count += 1 + countSecondLevel(system, entry.windowsPath);
    }
    return count;
}

// One run from its start record to its summary.
class ScanRun
{
public:
    explicit ScanRun(ScanRunState &state) : m_state(state) {}

    void Run();
    // Ends a run that an exception broke off as a stopped one.
    void EndAfterFailure(const QString &what);

private:
    void Inspect(const ScanContext &context);
    void EndWalk();

    ScanRunState &m_state;
    // Tells EndAfterFailure whether kMsgWalkEnded is already out, as when the save throws, so that
    // it is not posted twice.
    bool m_walkEndPosted = false;
};

void ScanRun::Run()
{
    m_state.ResetRunCounters();
    WriteHistoryLog(RunStartRecord(m_state.IsSelective(), m_state.Options()));
    // Lives until Run returns by whatever path, so it spans the walk, the save and the summary.
    const InspectionRunGuard guard;
    // A run stopped before the worker got here skips the inspection but still posts its end and
    // summary.
    if (m_state.IsRunning()) {
        m_state.Post(kMsgScanStarted, 0, m_state.IptPath());
        // The refusals from here on return at once: EndRunWithError has cleared the selective flag
        // and posted the error, and no walk end, save or summary follows.
        if (!guard.IsBegun())
            return EndRunWithError(m_state, kDownloadRunningText);
        ScanDataFiles files = LoadScanDataFiles();
        if (!files.checklist)
            return EndRunWithError(m_state, u"체크리스트 파일 오류"_s);
        QString systemError;
        const TargetSystem *system = GetTargetSystem(&systemError);
        if (!system)
            return EndRunWithError(m_state, u"점검할 시스템을 열 수 없습니다. "_s + systemError);
        Inspect(ScanContext{m_state, *system, std::move(files)});
    }
    EndWalk();
    // The flag is read again because a stop during the walk leaves partial results, which are not
    // saved.
    if (m_state.IsRunning())
        SaveRunFile(m_state);
    else
        m_state.Post(kMsgEndedWithoutResult);
    ReportRunSummary(m_state, m_state.Options());
}

void ScanRun::Inspect(const ScanContext &context)
{
    // The estimate lists the drives' upper folders only to size the progress bar, so without a
    // target it is left out.
    if (m_state.Target()) {
        m_state.PostStatus(u"파일 개수 분석 중."_s);
        m_state.Post(kMsgProgressRange, EstimateWork(m_state, context.system));
    }
    m_state.PostStatus(u"MS 오피스분석 준비."_s);
    {
        // The block releases the program list before the drive walk begins.
        const CProgramArray programs(context.system.GetRegistry());
        ConsolidateOfficeSuites(programs);
    }
    m_state.PostStatus(u"MS 오피스분석 완료."_s);
    WalkDrives(context);
    if (!m_state.Options().fontOnly && !m_state.IsSelective() && m_state.IsRunning())
        ScanAppPaths(context);
}

// The selective choice ends before the run's last messages: a window that starts the next run on
// them must not lose its new choice to this run.
void ScanRun::EndWalk()
{
    m_state.ClearSelective();
    m_state.Post(kMsgWalkEnded);
    m_walkEndPosted = true;
}

void ScanRun::EndAfterFailure(const QString &what)
{
    DebugLog(u"SCAN FAIL : "_s + what + QLatin1Char('\n'));
    m_state.StopRun();
    m_state.ClearSelective();
    if (!m_walkEndPosted)
        m_state.Post(kMsgWalkEnded);
    m_state.Post(kMsgEndedWithoutResult);
    ReportRunFailure(m_state, what);
}

} // namespace

void ScanThread(ScanRunState &state)
{
    // One object serves both callbacks, so the failure path knows whether the walk's end was
    // posted.
    ScanRun run(state);
    RunCatchingFailures([&run] { run.Run(); }, [&run](const QString &what) { run.EndAfterFailure(what); });
}

int EstimateWork(const ScanRunState &state, const TargetSystem &system)
{
    int count = 0;
    for (const QChar letter : state.DriveLetters())
        count += countDrive(system, letter);
    if (!state.Options().fontOnly)
        count += CountAppPaths(system.GetRegistry());
    return count;
}

void WalkDrives(const ScanContext &context)
{
    ScanRunState &state = context.state;
    const ScanOptions &options = state.Options();
    // The system row goes in first, ahead of whatever the searches below find.
    if (!options.fontOnly)
        AddOperatingSystemRow(context);
    if (options.fontOnly || options.fontSearch) {
        FontOnlySearch fonts(context);
        for (const QString &folder : context.system.GetFontFolders())
            fonts.Search(folder);
        if (options.fontOnly)
            return;
    }
    for (const QChar letter : state.DriveLetters()) {
        state.PostStatus(u"%1 드라이브 검사 시작."_s.arg(letter));
        // Each drive gets a fresh walker; its callback holds context by reference, which outlives
        // it.
        FontExeSearch walker(
            state, [&context](const FolderEntry &file) { CheckExecutable(context, file); }, &context.system,
            ExaminedExecutables(options));
        walker.Search(QString(letter) + u":\\"_s);
        state.PostStatus(u"%1 드라이브 검사 완료."_s.arg(letter));
    }
}

bool StartScanThread()
{
    return GetScanRunState().Worker().Start([] { ScanThread(GetScanRunState()); });
}

void WaitForScanWorker()
{
    GetScanRunState().Worker().Wait();
}
