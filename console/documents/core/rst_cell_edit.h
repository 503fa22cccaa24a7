#pragma once

#include <QString>
#include <QStringList>

class CTableMulti;

// Told when the licence count typed is empty or not a whole number of at least 0.
inline const QString kRstLicenceCountMissingMessage = QStringLiteral("수량을 입력해 주세요.");
// Told, once the editor has closed, when more licences were typed than there are installations.
inline const QString kRstLicenceCountLoweredMessage = QStringLiteral("설치 수량만큼만 입력됩니다..");
// Told when the user name typed is empty.
inline const QString kRstUserNameMissingMessage = QStringLiteral("사용자명을 입력해 주세요.");

// What ending an in-place edit of a result list's cell did.
struct RstCellEdit
{
    bool accepted = false; // false: the editor stays open and shows error (when there is one)
    QString error;
    bool changed = false; // the table changed: show cells and mark the document modified
    QStringList cells;    // the new texts of the edited cell and those that follow it
    QString notice;       // to tell once the editor has closed; empty for nothing
};

// The genuine licence count ("정품수량") of the "#SWLIST" row swRow, shown as shown, typed as typed:
// trimmed, whole decimal digits, at most INSTALL_CNT (ReadCount). cells: RIGHT_CNT, the copy count
// and the copy rate. Not accepted, without error, when swRow is not a row.
RstCellEdit EditLicenceCount(CTableMulti &swList, int swRow, const QString &shown, const QString &typed);

// USER_NAME of the "#USERINFO" row userRow: trimmed, flattened (FlattenCell), not empty. cells:
// the stored name.
RstCellEdit EditUserName(CTableMulti &userInfo, int userRow, const QString &shown, const QString &typed);
