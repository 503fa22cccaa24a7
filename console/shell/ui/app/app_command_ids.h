#pragma once

// The application's commands (their QActions are on the main frame's menu and toolbar and carry the
// number as objectName) and its dialogs. Open (kFileOpenCommand) is in document_types.h.

inline constexpr int kFileNewCommand = 57600;
inline constexpr int kFilePrintSetupCommand = 57606;
inline constexpr int kAppAboutCommand = 57664;
inline constexpr int kAboutQuillmarkCommand = 32792;
inline constexpr int kStartAgentCommand = 26816;
inline constexpr int kAppMergeAllCommand = 32800;
