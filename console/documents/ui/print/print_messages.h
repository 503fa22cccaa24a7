#pragma once

#include <QString>

// What the printing of the usage reports tells the user.

// The report could not be written or read back, so there is no page to show or print.
inline const QString kPageFailedMessage = QStringLiteral("인쇄 페이지 생성에 실패하였습니다.");
// There is no printer to print to.
inline const QString kNoPrinterMessage = QStringLiteral("기본 프린터가 없습니다.");
// The page setup was changed but could not be kept in property.ini.
inline const QString kPageSetupNotSavedMessage = QStringLiteral("페이지 설정을 저장하지 못하였습니다.");

// The print failed for reason (PrintResult::failure).
inline QString PrintFailedMessage(const QString &reason)
{
    return QStringLiteral("인쇄하지 못하였습니다.\r\n") + reason;
}
