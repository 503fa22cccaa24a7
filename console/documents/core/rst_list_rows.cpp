/*
 * Builds the text rows of the result view's lists from the result's tables. An upper list turns
 * each table row into one list row. A lower list walks the installation history, keeps the entries
 * of one program or PC and joins the other side by id. Since entries are skipped there, list
 * positions differ from history positions, and data is what leads from a list row back to its
 * table row. Cells are positional, so their order is part of the contract with the view's columns.
 */
#include "console/documents/core/rst_list_rows.h"

#include "common/datafile/file_rst.h"
#include "common/results/result_row.h"
#include "common/text/number_text.h"
#include "console/documents/core/rst_row_texts.h"
#include "console/documents/core/rst_table_rows.h"

#include <QHash>

namespace {

constexpr int kCounterDigits = 3;

const QString kNoValue = QStringLiteral("-");

// The position of each row by its id, case folded; the first row wins.
template <typename Row> QHash<QString, size_t> rowsById(const std::vector<Row> &rows)
{
    QHash<QString, size_t> byId;
    for (size_t row = 0; row < rows.size(); ++row)
        byId.insert(rows[row].id.toCaseFolded(), row);
    return byId;
}

template <typename Row> QString tableIndex(const std::vector<Row> &rows, size_t row)
{
    // Row 0 of a table of 12 is passed on as number 1 of 12.
    return ResultRowNumber(static_cast<int>(row) + 1, static_cast<int>(rows.size()));
}

QString counterText(size_t count)
{
    return IntToPaddedString(static_cast<int>(count), kCounterDigits);
}

// The four cells both lower lists share. Each builder puts five cells of its own before them, so
// they stand at 5 to 8 in both, with one closing cell at 9.
QStringList installCells(const RstInstallation &installation)
{
    return {installation.exeFile, installation.path, installation.installDate, installation.serialNo};
}

// Has to ignore case just as the folded keys of rowsById do, or the two halves of a join would
// follow different rules.
bool sameId(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<RstListRow> BuildProgramRows(const CTableMulti &swList)
{
    const std::vector<RstProgram> programs = ReadRstPrograms(swList);
    std::vector<RstListRow> rows;
    rows.reserve(programs.size());
    for (size_t row = 0; row < programs.size(); ++row) {
        const RstProgram &p = programs[row];
        // The cells stand in the order of RstProgramCell, so a new one needs its enumerator at the
        // same place. Copies and rate are both derived from installs and licences, and the stage
        // from gubun, which also fills a cell of its own unchanged.
        rows.push_back({{tableIndex(programs, row), p.gubun, RstTypeText(p.swType), p.company, p.product,
                         QString::number(p.installs), QString::number(p.licences),
                         RstCopyCountText(p.installs, p.licences), RstCopyRateText(p.installs, p.licences),
                         RstStageText(p.gubun), p.dbId, p.price},
                        static_cast<int>(row)});
    }
    return rows;
}

std::vector<RstListRow> BuildComputerRows(const CTableMulti &userInfo)
{
    const std::vector<RstPc> pcs = ReadRstPcs(userInfo);
    std::vector<RstListRow> rows;
    rows.reserve(pcs.size());
    for (size_t row = 0; row < pcs.size(); ++row) {
        const RstPc &pc = pcs[row];
        // No PC is left out, so data equals the position in the list as built.
        rows.push_back(
            {{tableIndex(pcs, row), pc.groupName, pc.userName, pc.pcName, pc.pcIp, RstPcKindText(pc.pcKinds)},
             static_cast<int>(row)});
    }
    return rows;
}

std::vector<RstListRow> BuildInstallRowsOfProgram(const CFileRST &result, int swRow)
{
    const std::vector<RstProgram> programs = ReadRstPrograms(*result.SwList());
    // Covers negative rows as well, so -1 gives an empty list.
    if (swRow < 0 || static_cast<size_t>(swRow) >= programs.size())
        return {};
    // Refers into programs, which therefore has to stay unchanged until the loop ends.
    const QString &programId = programs[static_cast<size_t>(swRow)].id;
    const std::vector<RstPc> pcs = ReadRstPcs(*result.UserInfo());
    const QHash<QString, size_t> pcById = rowsById(pcs);
    const std::vector<RstInstallation> history = ReadRstInstallations(*result.PcHistory());
    std::vector<RstListRow> rows;
    for (size_t row = 0; row < history.size(); ++row) {
        const RstInstallation &installation = history[row];
        const auto pc = pcById.constFind(installation.userId.toCaseFolded());
        // The end test has to come before *pc is read, because an installation may name a PC that
        // the table does not hold.
        if (!sameId(installation.swId, programId) || pc == pcById.constEnd())
            continue;
        const RstPc &owner = pcs[*pc];
        // Numbered by the rows built so far, not by the history row: matches at history rows 2 and
        // 5 become "001" and "002" with data 2 and 5.
        QStringList cells = {counterText(rows.size() + 1), owner.groupName, owner.userName, owner.pcName,
                             owner.pcIp};
        cells << installCells(installation) << RstInstallPcKindText(owner.pcKinds);
        rows.push_back({cells, static_cast<int>(row)});
    }
    return rows;
}

// Mirrors BuildInstallRowsOfProgram with the roles exchanged: the PC is fixed and the programs are
// looked up. A change to the matching or the numbering usually belongs in both.
std::vector<RstListRow> BuildProgramRowsOfComputer(const CFileRST &result, int userRow)
{
    const std::vector<RstPc> pcs = ReadRstPcs(*result.UserInfo());
    if (userRow < 0 || static_cast<size_t>(userRow) >= pcs.size())
        return {};
    const QString &pcId = pcs[static_cast<size_t>(userRow)].id;
    const std::vector<RstProgram> programs = ReadRstPrograms(*result.SwList());
    const QHash<QString, size_t> programById = rowsById(programs);
    const std::vector<RstInstallation> history = ReadRstInstallations(*result.PcHistory());
    std::vector<RstListRow> rows;
    for (size_t row = 0; row < history.size(); ++row) {
        const RstInstallation &installation = history[row];
        const auto program = programById.constFind(installation.swId.toCaseFolded());
        if (!sameId(installation.userId, pcId) || program == programById.constEnd())
            continue;
        const RstProgram &p = programs[*program];
        QStringList cells = {counterText(rows.size() + 1), p.gubun, RstTypeText(p.swType), p.company,
                             p.product};
        // An ETC of "-" stands for no value and is shown as a blank cell; the installation cells
        // before it are passed on as read.
        cells << installCells(installation) << (p.etc == kNoValue ? QString() : p.etc);
        rows.push_back({cells, static_cast<int>(row)});
    }
    return rows;
}
