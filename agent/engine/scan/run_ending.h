#pragma once

#include <QString>

#include <functional>

class ScanRunState;

// The steps that end a run of either inspection worker.

// Saves the run's inspection file to its path, posting 1327 with "saving", then "saved" or "failed".
void SaveRunFile(ScanRunState &state);

// Runs run; whatever it throws ends in onFailure with its text instead of leaving the worker.
void RunCatchingFailures(const std::function<void()> &run, const std::function<void(const QString &what)> &onFailure);

// The history record and the status text of a run that a failure ended.
void ReportRunFailure(ScanRunState &state, const QString &what);
