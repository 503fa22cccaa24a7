/*
 * Adds typed PCs, typed programs and new installations to an open result. The checks return a
 * text: empty means go on, anything else is the reason to stop. The adding functions test their
 * rows and ids before they append, then recount. When installations are added, programs left
 * without any are dropped afterwards, which can shift the "#SWLIST" rows, so the program is
 * followed by its ID and looked up again at the end. Callers should go on with the returned rows,
 * not with program rows they held before.
 */
#include "console/documents/core/rst_manual_add.h"

#include "common/datafile/file_checklist.h"
#include "common/datafile/file_rst.h"
#include "common/text/cell_text.h"

#include <algorithm>

namespace {

const QString kId = QStringLiteral("ID");
const QString kNoValue = QStringLiteral("-");
const QString kZero = QStringLiteral("0");
const QString kGubunTyped = QStringLiteral("3");

// Typed text as it enters a cell: on one line, without surrounding blanks, "-" when empty.
QString typedCell(const QString &text)
{
    // FlattenCell comes last, so a text of blanks only, trimmed to nothing, also ends as "-".
    return FlattenCell(FlattenLineBreaks(text).trimmed());
}

bool isRow(const CTableMulti &table, int row)
{
    return row >= 0 && row < table.GetRowCount();
}

// True for an empty list too, which is why callers test for that separately.
bool allRows(const CTableMulti &table, const std::vector<int> &rows)
{
    return std::all_of(rows.begin(), rows.end(), [&](int row) { return isRow(table, row); });
}

int rowWithId(const CTableMulti &table, const QString &id)
{
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetValue(row, kId) == id)
            return row;
    }
    return -1;
}

// Appends one installation of the program programId to each PC; the rows appended.
std::vector<int> appendInstallations(CFileRST &result, const QString &programId, const QString &exeFile,
                                     const std::vector<int> &pcRows)
{
    std::vector<int> added;
    for (const int pc : pcRows) {
        const int row = result.PcHistory()->AddRow({result.UserInfo()->GetValue(pc, kId), programId, exeFile,
                                                    kNoValue, kNoValue, kNoValue, kNoValue});
        // A refused row is left out and the loop goes on, so the list returned can be shorter than
        // pcRows.
        if (row >= 0)
            added.push_back(row);
    }
    return added;
}

// Recounts, drops the programs left without installations (which moves the rows after them) and
// tells where the program programId stands then.
RstAddedProgram recounted(CFileRST &result, const QString &programId, std::vector<int> historyRows)
{
    result.RecountInstalls();
    result.RemoveUninstalledSw();
    const int swRow = rowWithId(*result.SwList(), programId);
    // The lookup follows the removal, which may have dropped the program itself; the history rows
    // are then not reported either.
    if (swRow < 0)
        return {};
    return {swRow, std::move(historyRows)};
}

} // namespace

QString CheckManualPcFields(const UserData &typed)
{
    UserData fields = typed;
    // Filled in a copy so that CheckUserFields finds no fault with a part the user was not asked
    // for; typed stays as it was.
    fields.fileNamePart = kNoValue;
    return CheckUserFields(fields);
}

// Blanks count as empty. AddManualProgram does not repeat this test and would enter a blank text
// as "-", so the check belongs before that call.
QString CheckManualProgramFields(const RstManualProgram &typed)
{
    if (typed.company.trimmed().isEmpty())
        return kRstNoCompanyMessage;
    if (typed.product.trimmed().isEmpty())
        return kRstNoProductMessage;
    return QString();
}

int AddManualPc(CFileRST &result, const UserData &typed)
{
    CTableMulti &userInfo = *result.UserInfo();
    const int id = result.GetNewID(&userInfo);
    // Nothing has been appended yet when the ids have run out.
    if (id < 0)
        return -1;
    const int row =
        userInfo.AddRow({QString::number(id), typedCell(typed.groupName), typedCell(typed.pcName),
                         typedCell(typed.userName), kNoValue, kNoValue, QString::number(typed.pcKind),
                         typedCell(typed.internalIp), typedCell(typed.cpu)});
    if (row >= 0)
        result.RecountInstalls();
    return row;
}

QString TargetProgramRefusal(const CFileRST &result, const std::vector<int> &selectedRows)
{
    // Several rows are tested first because they have a message of their own; no row and a row
    // outside the table share the other one.
    if (selectedRows.size() > 1)
        return kRstOneProgramOnlyMessage;
    if (selectedRows.empty() || !isRow(*result.SwList(), selectedRows.front()))
        return kRstExactProgramMessage;
    return QString();
}

QString ChecklistExeFile(const CFileCheckList *checklist, const QString &dbId)
{
    // A null checklist and an unknown DB_ID both end as -1, so one test serves both.
    const int row = checklist ? checklist->FindRowByDbId(dbId) : -1;
    if (row < 0)
        return kNoValue;
    return FlattenCell(checklist->CheckList()->GetValue(row, QStringLiteral("EXE_FILE")));
}

RstAddedProgram AddProgramInstallations(CFileRST &result, int swRow, const QString &exeFile,
                                        const std::vector<int> &pcRows)
{
    // All rows are checked before the first append, so one bad PC row leaves the result as it was
    // instead of half changed.
    if (!isRow(*result.SwList(), swRow) || pcRows.empty() || !allRows(*result.UserInfo(), pcRows))
        return {};
    // Taken before the recount, after which swRow may name another program: when the program at
    // row 2 is dropped, the one at row 5 moves to 4.
    const QString programId = result.SwList()->GetValue(swRow, kId);
    std::vector<int> added = appendInstallations(result, programId, FlattenCell(exeFile), pcRows);
    if (added.empty())
        return {};
    return recounted(result, programId, std::move(added));
}

QString ManualProgramRefusal(const CFileRST &result, const RstManualProgram &typed)
{
    // Compared in the form the cell would get, so " Foo " meets an existing "Foo".
    const QString product = typedCell(typed.product);
    const CTableMulti &swList = *result.SwList();
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        if (CompareText(swList.GetValue(row, QStringLiteral("PRODUCT")), product) == 0)
            return product + kRstProductExistsSuffix;
    }
    return QString();
}

RstAddedProgram AddManualProgram(CFileRST &result, const RstManualProgram &typed,
                                 const std::vector<int> &pcRows)
{
    CTableMulti &swList = *result.SwList();
    // The refusal is tested here again, so a product the result already has is turned down even
    // when the caller did not ask first.
    if (pcRows.empty() || !allRows(*result.UserInfo(), pcRows)
        || !ManualProgramRefusal(result, typed).isEmpty())
        return {};
    const int id = result.GetNewID(&swList);
    if (id < 0)
        return {};
    const QString programId = QString::number(id);
    // INSTALL_CNT and RIGHT_CNT as a new program starts; the recount sets the installations.
    if (swList.AddRow({programId, kGubunTyped, kZero, typedCell(typed.company), typedCell(typed.product),
                       kZero, QStringLiteral("1"), typedCell(typed.remark), kZero, kNoValue, kNoValue,
                       kNoValue, kZero})
        < 0)
        return {};
    // If no installation could be appended, the new program is itself one without installations:
    // recounted drops it again and returns swRow -1.
    return recounted(result, programId, appendInstallations(result, programId, kNoValue, pcRows));
}
