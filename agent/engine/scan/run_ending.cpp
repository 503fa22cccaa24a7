/*
 * Reports how a run ends: refused, saved, summarised or broken off by an exception. The window
 * learns of it through the run state's posts, and the summary and failure steps also write the
 * history log.
 */
#include "agent/engine/scan/run_ending.h"

#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_texts.h"
#include "common/datafile/file_ipt.h"
#include "common/log/history_log.h"
#include "common/platform/debug_log.h"

#include <exception>

void EndRunWithError(ScanRunState &state, const QString &text)
{
    // The error text and the cleared flag are in place before the message goes out, so a window
    // that reacts to it finds both.
    state.SetErrorText(text);
    state.ClearSelective();
    state.Post(kMsgChecklistError, kChecklistErrorShown, text);
}

void SaveRunFile(ScanRunState &state)
{
    state.Post(kMsgSaveState, kSaveStateSaving);
    if (state.File()->SaveAs(state.IptPath(), true)) {
        state.Post(kMsgSaveState, kSaveStateSaved);
    } else {
        DebugLog(QStringLiteral("FILE SAVE FAIL...\n"));
        state.Post(kMsgSaveState, kSaveStateFailed);
    }
}

// onFailure runs in the catch handler, so an exception it throws itself is not caught here.
void RunCatchingFailures(const std::function<void()> &run,
                         const std::function<void(const QString &what)> &onFailure)
{
    try {
        run();
    } catch (const std::exception &failure) {
        onFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        onFailure(QStringLiteral("알 수 없는 오류"));
    }
}

void ReportRunSummary(ScanRunState &state, const ScanOptions &options, const QString &addition)
{
    RunClocks &clocks = state.Clocks();
    // A start of 1000 and an end of 66000 give 65000 ms, shown as "1분5초".
    clocks.end = ScanClock();
    const QString summary =
        SummaryText(options, state.Counters(), ElapsedText(clocks.end - clocks.start)) + addition;
    WriteHistoryLog(summary + QStringLiteral(", 점검 종료"));
    state.PostStatus(summary);
}

void ReportRunFailure(ScanRunState &state, const QString &what)
{
    WriteHistoryLog(QStringLiteral("점검 오류 (") + what + QStringLiteral("), 점검 종료"));
    state.PostStatus(QStringLiteral("점검 중 오류가 발생하여 점검을 멈췄습니다: ") + what);
}
