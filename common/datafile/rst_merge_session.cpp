/*
 * Takes the findings of inspection files and the rows of other results into one result, with
 * m_tables finding programs and giving out ids. From either source the PCs go in first, because
 * history rows need their new ids. Each program is then matched on GUBUN, company and product or
 * added as new, and its installations are attached to the program that came out. When no program
 * id is left, a new program is logged and skipped, while matched ones still go in.
 */
#include "common/datafile/rst_merge_session.h"

#include "common/datafile/file_ipt.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/finding_sort.h"
#include "common/datafile/table_cells.h"
#include "common/platform/debug_log.h"

#include <algorithm>

namespace {

const QString kNoIdLeft = QStringLiteral("RST GetNewID() ERROR\n");

// Cells of a program row of another result from GUBUN on, its counts written as read (RIGHT_CNT
// kept within 0 and INSTALL_CNT).
QStringList copiedProgramCells(const CTableMulti &programs, int row)
{
    // Works on a copy, as the other result is only read. INSTALL_CNT "3" with RIGHT_CNT "5"
    // becomes "3" and "3"; a "-" becomes "0".
    QStringList cells = *programs.GetRow(row);
    const int installColumn = programs.FindColumn(QStringLiteral("INSTALL_CNT"));
    const int rightColumn = programs.FindColumn(QStringLiteral("RIGHT_CNT"));
    const int installed = ReadCount(cells.at(installColumn));
    cells[installColumn] = QString::number(installed);
    cells[rightColumn] = QString::number(std::min(installed, ReadCount(cells.at(rightColumn))));
    // The old ID goes last, since both column indexes above count from the full row. AddProgram
    // gives the row a new one.
    cells.removeFirst();
    return cells;
}

// The history rows of each SW_ID, case-folded, in table order.
QHash<QString, QList<int>> historyByProgram(const CTableMulti &history)
{
    // Grouping the history once spares a scan of the whole table for each program. MergeRST folds
    // the case of a program's ID in the same way before it looks the rows up.
    const int column = history.FindColumn(QStringLiteral("SW_ID"));
    QHash<QString, QList<int>> rows;
    for (int row = 0; row < history.GetRowCount(); ++row)
        rows[CellAt(history, row, column).toCaseFolded()].append(row);
    return rows;
}

} // namespace

RstMergeSession::RstMergeSession(CFileRST &result)
    : m_tables(*result.UserInfo(), *result.SwList(), *result.PcHistory()), m_folding(result.PackageFile())
{
}

bool RstMergeSession::AddIPT(CFileIPT *ipt)
{
    if (!ipt) {
        DebugLog(QStringLiteral("AddIPT FAIL : pIPT NULL\n"));
        return false;
    }
    CTableMulti &findings = *ipt->SwList();
    // Sorted before anything is added, so that programs new to the result are taken up by company
    // and then product. This reorders the caller's own table.
    SortRowsByKeys(findings, QStringLiteral("COMPANY"), QStringLiteral("PRODUCT"));
    const int userId = m_tables.AddUser(*ipt->UserInfo()->GetRow(0));
    if (userId < 0)
        return false;
    const bool brandNamePc = ipt->UserInfo()->GetValue(0, QStringLiteral("PC_KINDS")) == QLatin1String("0");
    // Must run before the loop below: folding takes member findings out of the table, and the loop
    // adds one installation for each finding that remains.
    m_folding.FoldAll(findings, userId, m_tables);
    const QString user = QString::number(userId);
    for (int row = 0; row < findings.GetRowCount(); ++row)
        addFinding(FindingAt(findings, row).value_or(FindingRow()), user, brandNamePc);
    return true;
}

// The operating system of a brand-name PC comes with its licence: it counts as owned from the first
// such PC on.
void RstMergeSession::addFinding(const FindingRow &finding, const QString &userId, bool brandNamePc)
{
    const QString gubun = finding.gubun;
    const QString etc = finding.etc;
    // Both conditions must hold: ETC "os" on a PC with PC_KINDS "0" gives a new program a last
    // cell of "1", while the same finding on another kind of PC gives "0".
    const bool licensed = brandNamePc && etc.compare(QLatin1String("OS"), Qt::CaseInsensitive) == 0;
    const QStringList installation = finding.Installation();
    const int found = m_tables.FindProgram(gubun, finding.dispCompany, finding.dispProduct);
    if (found >= 0) {
        m_tables.InstallOn(found, userId, installation, licensed);
        return;
    }
    // Asked only once the lookup has failed, since a known program needs no new id. The PC and its
    // other findings stay.
    if (!m_tables.HasFreeProgramId()) {
        DebugLog(kNoIdLeft);
        return;
    }
    // The cells start at GUBUN, without an ID, and the installation count starts at 1 for this PC.
    m_tables.AddInstalledProgram({gubun, finding.dbId, finding.dispCompany, finding.dispProduct,
                                  finding.price, QStringLiteral("1"), etc, finding.swType, finding.grpId,
                                  finding.grpName, finding.grpSeq,
                                  licensed ? QStringLiteral("1") : QStringLiteral("0")},
                                 userId, installation);
}

bool RstMergeSession::MergeRST(const CFileRST *other)
{
    if (!other) {
        DebugLog(QStringLiteral("mergeRST FAIL : pIPT NULL\n"));
        return false;
    }
    // Maps the other result's PC ids to the ones given here. It is filled completely before any
    // history row is read.
    QHash<QString, QString> newUserIds;
    if (!mergeUsers(*other, newUserIds))
        return false;
    const CTableMulti &programs = *other->SwList();
    const QHash<QString, QList<int>> history = historyByProgram(*other->PcHistory());
    for (int row = 0; row < programs.GetRowCount(); ++row) {
        const auto cell = [&](const char *column) { return programs.GetValue(row, QLatin1String(column)); };
        QString programId;
        const int found = m_tables.FindProgram(cell("GUBUN"), cell("COMPANY"), cell("PRODUCT"));
        if (found >= 0) {
            // The counts are taken as the other result states them, not derived from its history.
            // CFileRST::MergeRSTs recounts the installations after its last file.
            m_tables.AddCounts(found, ReadCount(cell("INSTALL_CNT")), ReadCount(cell("RIGHT_CNT")));
            programId = m_tables.ProgramId(found);
        } else if (!m_tables.HasFreeProgramId()) {
            DebugLog(kNoIdLeft);
            // The program's history rows are skipped along with it, as they would have no program
            // id to refer to.
            continue;
        } else {
            const int id = m_tables.AddProgram(copiedProgramCells(programs, row));
            if (id < 0)
                return false;
            programId = QString::number(id);
        }
        // A program without history yields an empty list here, which counts as success.
        if (!mergeHistory(*other->PcHistory(), history.value(cell("ID").toCaseFolded()), programId,
                          newUserIds))
            return false;
    }
    return true;
}

bool RstMergeSession::mergeUsers(const CFileRST &other, QHash<QString, QString> &newUserIds)
{
    const CTableMulti &users = *other.UserInfo();
    for (int row = 0; row < users.GetRowCount(); ++row) {
        const QStringList &cells = *users.GetRow(row);
        // Leaves out the old ID in the first cell. If the PC with ID "7" is added as 12, the map
        // holds "7" to "12" and its history rows follow it there.
        const int id = m_tables.AddUser(cells.mid(1));
        if (id < 0)
            return false;
        newUserIds.insert(cells.constFirst(), QString::number(id));
    }
    return true;
}

bool RstMergeSession::mergeHistory(const CTableMulti &history, const QList<int> &rows,
                                   const QString &programId, const QHash<QString, QString> &newUserIds)
{
    const int userColumn = history.FindColumn(QStringLiteral("USER_ID"));
    for (int row : rows) {
        const QStringList &cells = *history.GetRow(row);
        // A row whose PC is not in the map is passed over without failing the merge; only a
        // refused installation ends it. The two leading cells are dropped because the new PC and
        // program ids replace them.
        const auto user = newUserIds.constFind(cells.at(userColumn));
        if (user != newUserIds.cend() && !m_tables.AddInstallation(*user, programId, cells.mid(2)))
            return false;
    }
    return true;
}
