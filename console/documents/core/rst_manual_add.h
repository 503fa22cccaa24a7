#pragma once

#include "common/user/user_data.h"

#include <QString>

#include <vector>

class CFileCheckList;
class CFileRST;

// What the result view's "추가" and "직접입력" tell.

// After a PC was added: its operating system comes from the checklist dialog, which opens next.
inline const QString kRstAddOsMessage = QStringLiteral("OS를 추가해 주십시요.");
// "추가" in SW view with more than one program selected.
inline const QString kRstOneProgramOnlyMessage = QStringLiteral("대상 프로그램을 하나만 선택해 주십시요");
// "추가" in SW view with no program selected, or one the result has not.
inline const QString kRstExactProgramMessage = QStringLiteral("대상 프로그램을 정확히 선택해 주십시요");
// "추가" in SW view without a checklist: the new installations get EXE_FILE "-".
inline const QString kRstNoChecklistMessage =
    QStringLiteral("체크리스트가 존재하지 않습니다.\n실행파일명이 '-'로 표시됩니다.");
// No target PC: none chosen, or (PC view) not exactly one selected.
inline const QString kRstExactPcMessage = QStringLiteral("대상 PC를 정확히 선택해 주세요.");
// The PC chooser would offer none: the result has no PC, or every PC has the program.
inline const QString kRstNoPcToChooseMessage = QStringLiteral("추가할 대상 PC가 없습니다.");
// Follows the product name of a typed program that the result has already.
inline const QString kRstProductExistsSuffix = QStringLiteral("는 이미 존재합니다.");
// The table refused the new row (no id left); nothing was added.
inline const QString kRstAddFailedMessage = QStringLiteral("추가하지 못하였습니다. 다시 시도해 주십시요.");
// The fields of "직접입력" that must not be blank.
inline const QString kRstNoCompanyMessage = QStringLiteral("저작권사를 입력해 주세요.");
inline const QString kRstNoProductMessage = QStringLiteral("프로그램명을 입력해 주세요.");

// A program typed in "직접입력" (CSwInputDlg).
struct RstManualProgram
{
    QString company;
    QString product;
    QString remark; // ETC
};

// What an add appended: the program's "#SWLIST" row (-1 when nothing was added) and its new
// "#PCHISTORY" rows, as they stand after the recount.
struct RstAddedProgram
{
    int swRow = -1;
    std::vector<int> historyRows;
};

// Why a typed PC cannot be taken ("" when it can): as CheckUserFields, without the file-name part,
// which names no inspection file here.
QString CheckManualPcFields(const UserData &typed);
// Why a typed program cannot be taken ("" when it can): company and product must not be blank.
QString CheckManualProgramFields(const RstManualProgram &typed);

// Appends typed as a "#USERINFO" row with a new ID (CPU_KINDS and OS_KINDS "-", PC_KINDS the
// number of its PcKind, PC_IP the typed address, PC_CPU the typed CPU), each text flattened and
// trimmed, then recounts (PC_COUNT). The new row; -1 when no id is left.
int AddManualPc(CFileRST &result, const UserData &typed);

// Why the programs selected for "추가" in SW view ("#SWLIST" rows) cannot be its target ("" when
// exactly one row of the table is selected).
QString TargetProgramRefusal(const CFileRST &result, const std::vector<int> &selectedRows);

// The EXE_FILE of a new installation of the program with dbId: the checklist's for that DB_ID, "-"
// when checklist is null or has no such row.
QString ChecklistExeFile(const CFileCheckList *checklist, const QString &dbId);

// Appends one installation of the program at swRow (EXE_FILE exeFile, the other cells "-") to each
// PC at pcRows, recounts and removes the programs left without installations. Nothing when swRow
// or any PC row is out of range, or pcRows is empty.
RstAddedProgram AddProgramInstallations(CFileRST &result, int swRow, const QString &exeFile,
                                        const std::vector<int> &pcRows);

// Why typed cannot be added to result ("" when it can): a program has its product (flattened and
// trimmed, any case) already: that product followed by kRstProductExistsSuffix.
QString ManualProgramRefusal(const CFileRST &result, const RstManualProgram &typed);

// Appends typed as a program (GUBUN "3", DB_ID, PRICE, SW_TYPE and RIGHT_CNT "0", ETC the remark,
// GRP_ID, GRP_NAME and GRP_SEQ "-"; each text flattened and trimmed) with a new ID and one
// installation (EXE_FILE "-") on each PC at pcRows, then recounts. Nothing when ManualProgramRefusal
// refuses it, pcRows is empty or holds a row out of range, or no id is left.
RstAddedProgram AddManualProgram(CFileRST &result, const RstManualProgram &typed,
                                 const std::vector<int> &pcRows);
