#pragma once

#include "agent/app/ui/dialogs/dialog_buttons.h"

// Numbers of the agent's small dialogs and their controls; each widget carries its number as
// objectName. OK and Cancel are kIdOk and kIdCancel.

inline constexpr int kIddUserDlg = 131;
inline constexpr int kIdcUserGroup = 2001;
inline constexpr int kIdcUserPcName = 2002;
inline constexpr int kIdcUserName = 2003;
inline constexpr int kIdcUserFilePart = 2004;
inline constexpr int kIdcUserPcKind = 2005;
inline constexpr int kIdcUserDrives = 2006;
inline constexpr int kIdcUserInternalIp = 2007;
inline constexpr int kIdcUserCpu = 2008;

inline constexpr int kIddHwpPdfDlg = 133;
inline constexpr int kIdcFontSearchDocumentChoice = 2011;
inline constexpr int kIdcFontSearchFolderChoice = 2012;
inline constexpr int kIdcFontSearchDocument = 2013;
inline constexpr int kIdcFontSearchFolder = 2014;

inline constexpr int kIddSelectCopyDlg = 132;
inline constexpr int kIdcHolderFilter = 2021;
inline constexpr int kIdcHolderList = 2022;
inline constexpr int kIdcHolderAll = 2023;
inline constexpr int kIdcHolderNone = 2024;

inline constexpr int kIddSearchFileDlg = 134;
inline constexpr int kIdcSearchFolder = 2031;
inline constexpr int kIdcSearchName = 2032;
inline constexpr int kIdcSearchStart = 2033;
inline constexpr int kIdcSearchResults = 2034;
inline constexpr int kIdcSearchStatus = 2035;
