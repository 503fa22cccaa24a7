#pragma once

#include "agent/engine/fontscan/font_scan_request.h"

#include <QString>

class ScanRunState;

// One document font search of the inspected system (GetTargetSystem) with the run state that
// InitScan filled: the fonts of one HWP or PDF document, or of every such document of a folder
// tree, become findings of kind "9" (listed in the font checklist) or "8" (not listed) in the
// inspection file, which is saved at the end. Reports only by the messages of scan_messages.h:
//
//   folder:   kMsgScanStarted, status "파일 개수 분석 중.", kMsgProgressRange (100), findings and
//             progress steps,
//   document: kMsgScanStarted, kMsgProgressRange (1), findings,
//   then kMsgSaveState (kSaveStateSaving, then kSaveStateSaved or kSaveStateFailed) when the run
//   went on to its end or kMsgEndedWithoutResult when it was stopped; then kMsgWalkEnded and the
//   summary status "<elapsed>, (<hwp> 한글, <pdf> PDF)/(총 <files>)", followed by
//   ", 읽지 못한 문서 <n>" when documents could not be read.
//   Without a software or font checklist, an inspected system, or while the data files are being
//   downloaded: kMsgScanStarted and kMsgChecklistError only.
//
// The counting walk and its status need a target. The selective choice ends before the last
// messages. The data-file download is kept away while the run lasts. An exception ends the run as
// a stopped one. Runs on the calling thread; StartFontScan runs it on the engine's worker.
void FontScanThread(ScanRunState &state, const FontScanRequest &request);

// Runs FontScanThread of the process-wide run state with the request {file, folder} on the
// engine's worker, after InitScan returned true. False, and nothing started, when the request is
// not valid (CheckFontScanRequest) or the previous run's worker (of either kind of run) has not
// returned. WaitForScanWorker waits for it as for the software scan.
bool StartFontScan(const QString &file, const QString &folder);
