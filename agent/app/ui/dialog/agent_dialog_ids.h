#pragma once

// Numbers of the agent main dialog: its controls (each widget carries its number as objectName),
// commands (QActions likewise) and the messages it posts to itself.

inline constexpr int kIddQuillmarkAgentDialog = 102;
inline constexpr int kIddDbUpdateDlg = 153;

inline constexpr int kIdcResultList = 1000;
inline constexpr int kIdcProgress = 1001;
inline constexpr int kIdcStatusText = 1014;
inline constexpr int kIdcTitleArea = 1027; // hidden; its rectangle is where the window is dragged

// The image buttons: AgentButtonId (agent/app/ui/widgets/agent_buttons.h).

// Commands.
inline constexpr int kCmdAbout = 16;         // the system menu's about item (the title area's menu)
inline constexpr int kCmdAboutAgent = 32779; // the main menu's "QuillmarkAgent 정보..."
inline constexpr int kCmdUpdateChecklist = 32775;
inline constexpr int kCmdDocumentFontSearch = 32795;
inline constexpr int kCmdOpenIpt = 32781;
inline constexpr int kCmdSearchFile = 32777;
inline constexpr int kCmdTransferSetting = 32799;
inline constexpr int kCmdListExpand = 32797;
inline constexpr int kCmdTrayQuit = 32785;

// Messages (event types) the dialog posts to itself; kMsgChecklistVersion is in inspect_event.h.
inline constexpr int kMsgStartupCheck = 1025;
