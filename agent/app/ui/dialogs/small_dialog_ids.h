#pragma once

#include "widgets/buttons/dialog_buttons.h"
#include "widgets/user/user_data_form.h"

// Numbers of the agent's small dialogs and their controls; each widget carries its number as
// objectName. OK and Cancel are kIdOk and kIdCancel.

inline constexpr int kIddUserDlg = 131;
inline constexpr int kIdcUserDrives = 2006;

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
