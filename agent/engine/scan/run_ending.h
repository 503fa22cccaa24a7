#pragma once

#include <QString>

#include <functional>

class ScanRunState;
struct ScanOptions;

// The steps that end a run of either inspection worker.

// The text of a run refused because a data-file download is running.
inline const QString kDownloadRunningText =
    QStringLiteral("점검 자료 파일을 내려받는 중입니다. 내려받기가 끝난 뒤 다시 점검하십시오.");

// Ends a run that cannot start: keeps text as the run's error, ends the selective choice and posts
// kMsgChecklistError with it.
void EndRunWithError(ScanRunState &state, const QString &text);

// Saves the run's inspection file to its path, posting kMsgSaveState with "saving", then "saved" or
// "failed".
void SaveRunFile(ScanRunState &state);

// Runs run; whatever it throws ends in onFailure with its text instead of leaving the worker.
void RunCatchingFailures(const std::function<void()> &run,
                         const std::function<void(const QString &what)> &onFailure);

// The end of a run's clock and its summary: SummaryText of options and the elapsed time, then
// addition; written to the history log with ", 점검 종료" and posted as status.
void ReportRunSummary(ScanRunState &state, const ScanOptions &options, const QString &addition = QString());

// The history record and the status text of a run that a failure ended.
void ReportRunFailure(ScanRunState &state, const QString &what);
