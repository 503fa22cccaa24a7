#pragma once

#include <array>

// Numbers of the print dialog, the print window and their controls and timers; each widget and
// timer carries its number as objectName.

// The print dialog (CPrintDlg).
inline constexpr int kIddPrintDlg = 28913;
inline constexpr int kIdPrint = 1; // "인 쇄"
inline constexpr int kIdClose = 2; // "닫기"
inline constexpr int kIdcPageSetup = 26615;
inline constexpr int kIdcPreview = 26614;
inline constexpr int kIdcBatchPrint = 1018;
inline constexpr int kIdcReportList = 26626;
inline constexpr int kIdcReportViewer = 26622;
// The column boxes in column order.
inline constexpr std::array kIdcColumnBoxes = {26702, 26694, 26695, 26696, 26697,
                                               26698, 26699, 26700, 26701, 26703};
// Runs the second step of a batch once the first step's print window is done.
inline constexpr int kBatchStepTimer = 123456;

// The print window (CAllPrint).
inline constexpr int kIddAllPrint = 354;
inline constexpr int kIdcAllPrintViewer = 1031;
// Prints the window's page once the window is shown with it.
inline constexpr int kAllPrintTimer = 123498;
// Closes the window once its page is printed.
inline constexpr int kAllPrintCloseTimer = 123499;
