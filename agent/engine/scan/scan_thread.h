#pragma once

#include <QString>

class ScanRunState;
class TargetSystem;
struct ScanContext;

// One software inspection of the inspected system (GetTargetSystem) with the run state that
// InitScan filled: loads the data files, posts the progress range, consolidates the Office
// suites, adds the operating-system row, searches the font folders when asked, walks the chosen
// drives and the App Paths entries, saves the inspection file and writes the start and end records
// of the history log, reporting only by the messages of scan_messages.h:
//
//   kMsgScanStarted, status, kMsgProgressRange, status ... findings ..., kMsgWalkEnded, then
//   kMsgSaveState (kSaveStateSaving, then kSaveStateSaved or kSaveStateFailed) when the run went
//   on to its end or kMsgEndedWithoutResult when it was stopped; then the summary status.
//   Without a software checklist (or an inspected system): kMsgScanStarted and kMsgChecklistError
//   only.
//
// An exception ends the run as a stopped one (kMsgWalkEnded, kMsgEndedWithoutResult) with a status
// that says so. Runs on the calling thread; the engine's worker runs it (StartScanThread).
void ScanThread(ScanRunState &state);

// The progress range: the first- and second-level folders of each chosen drive (the Windows
// folder and ".app" entries left out) and, unless only fonts are searched, the App Paths entries.
int EstimateWork(const ScanRunState &state, const TargetSystem &system);

// The operating-system row (unless only fonts are searched), the font folders (with the font
// search, or alone with fonts only) and the walk of each chosen drive with its two statuses.
void WalkDrives(const ScanContext &context);

// Runs ScanThread of the process-wide run state on the engine's worker after InitScan returned
// true. False, and nothing started, while the previous run's worker has not returned.
bool StartScanThread();

// Waits until the process-wide run state's worker has returned; the program calls it before it
// ends (after StopRun, so that a running inspection ends at its next file).
void WaitForScanWorker();
