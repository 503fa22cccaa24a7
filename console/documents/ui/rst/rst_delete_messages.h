#pragma once

#include <QString>

// What the result view's delete commands tell and ask.

// "삭제" of the SW list in SW view: no program selected.
inline const QString kRstNoProgramToDeleteMessage = QStringLiteral("삭제 프로그램을 선택해 주십시요.");
// "삭제" of the SW list in PC view: none of the PC's programs selected.
inline const QString kRstNoProgramOfPcToDeleteMessage = QStringLiteral("삭제 할 프로그램을 선택해 주십시요.");
// Asked before programs, or the programs of a PC, are deleted.
inline const QString kRstDeleteQuestion = QStringLiteral("삭제하시겠습니까?");
// Asked before PCs are deleted.
inline const QString kRstDeletePcQuestion =
    QStringLiteral("해당 PC에서 점검된 SW들도 모두 삭제됩니다. 삭제하시겠습니까?");
// "삭제" of the PC list in SW view: no program, more than one, or none of its installations selected.
inline const QString kRstNoTargetProgramMessage = QStringLiteral("대상 프로그램을 선택해 주십시요.");
inline const QString kRstOneTargetProgramMessage =
    QStringLiteral("대상 프로그램은 하나만 선택할 수 있습니다.");
inline const QString kRstNoInstallationToDeleteMessage = QStringLiteral("삭제할 내역을 선택해 주십시요.");
// Asked before installations of a program are deleted.
inline const QString kRstDeleteInstallationsQuestion = QStringLiteral("해당 내역을 삭제하시겠습니까?");
// A deletion failed; the lists stay as they were.
inline const QString kRstDeleteFailedMessage = QStringLiteral("삭제하지 못하였습니다.");
