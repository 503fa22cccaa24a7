#pragma once

// Numbers of the console's main frame: its bars, docks and commands. Each widget or QAction carries
// its number as objectName. The application's own commands are in app_command_ids.h, the panes'
// in console/shell/core/file_pane.h, the looks in application_look_rules.h.

inline constexpr int kMainMenuId = 128;
inline constexpr int kMainToolBarId = 129;
inline constexpr int kStatusBarId = 59393;
// The status bar's fixed notice.
inline constexpr int kStatusNoticeId = 57682;

// The docks of the three file panes.
inline constexpr int kIptPaneDockId = 1000;
inline constexpr int kRstPaneDockId = 1001;
inline constexpr int kTlsPaneDockId = 1002;

// Document commands: the frame hands them to the active view (see CMainFrame).
inline constexpr int kFileSaveCommand = 57603;
inline constexpr int kFilePrintCommand = 57607;

// The frame's own commands.
inline constexpr int kFirstRecentFileCommand = 57616;
inline constexpr int kAppExitCommand = 57665;
inline constexpr int kCloseAllCommand = 26817;
inline constexpr int kChecklistCommand = 26798;
inline constexpr int kDbUpdateCommand = 26818;
inline constexpr int kSettingsCommand = 26819;
inline constexpr int kFileServerCommand = 32810;
inline constexpr int kToolbarCustomizeCommand = 126;
inline constexpr int kWindowsDialogCommand = 131;
// Shows or hides the status bar; the status bar's own number.
inline constexpr int kStatusBarCommand = kStatusBarId;

// The data-file update dialog as the console shows it.
inline constexpr int kDbUpdateDialogId = 310;
