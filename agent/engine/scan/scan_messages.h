#pragma once

#include <QString>

// The messages from the inspection worker to the main window. Each is an InspectEvent whose type
// is the number below, posted with QCoreApplication::postEvent: events to one receiver arrive in
// the order they were posted, so a row posted first is shown first.

// A run with a file has begun; the text is the path the inspection file is saved under.
inline constexpr int kMsgScanStarted = 1124;
// The walks are over (before the save).
inline constexpr int kMsgWalkEnded = 1125;
// The required checklist is missing and the run ends; the window shows the text when the
// parameter is kChecklistErrorShown.
inline constexpr int kMsgChecklistError = 1126;
// A line for the status area (an InspectEventStatus).
inline constexpr int kMsgStatus = 1127;
// Advance the progress bar by the parameter (1 or 0); the text, when not empty, is the folder,
// file or registry entry at hand.
inline constexpr int kMsgProgress = 1326;
// The state of the save of the inspection file: one of the kSaveState values as parameter.
inline constexpr int kMsgSaveState = 1327;
// Set the progress bar's range to 0 .. parameter.
inline constexpr int kMsgProgressRange = 1328;
// The run was stopped or had nothing to do; nothing was saved.
inline constexpr int kMsgEndedWithoutResult = 1329;
// One finding: an InspectEventFinding with the row and the SHA-1 text of its file.
inline constexpr int kMsgFinding = 1330;

inline constexpr int kChecklistErrorShown = 110;

inline constexpr int kSaveStateSaving = 1224;
inline constexpr int kSaveStateSaved = 1225;
inline constexpr int kSaveStateFailed = 1226;
// Known to the window, never sent.
inline constexpr int kSaveStateReserved = 1227;
