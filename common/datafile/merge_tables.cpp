/*
 * Adds user, program and installation rows to the three tables of a merge and keeps ids, lookup
 * and counts in step with them. An id comes from a next-free counter that moves on only after the
 * table has taken the row, so a refused row uses up no id. Rows are put together by rowCells,
 * which shares equal texts through the pool. A new program also enters the lookup, so a later
 * FindProgram can return it, and InstallOn stores the history row before it raises any count.
 */
#include "common/datafile/merge_tables.h"

#include "common/datafile/table_cells.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

const QString kTab = QStringLiteral("\t");

// The row line "<ids TAB-joined> TAB <cells>"; an empty cell is written "-", as a row read from a
// file holds it, so that the line splits into one piece per cell.
QString rowLine(std::initializer_list<QString> ids, const QStringList &cells)
{
    QString line = QStringList(ids).join(kTab);
    for (const QString &cell : cells)
        line += kTab + (cell.isEmpty() ? QStringLiteral("-") : cell);
    return line;
}

bool holdsTab(const QString &text)
{
    return text.contains(QLatin1Char('\t'));
}

bool fits(const CTableMulti &table, const QStringList &cells)
{
    return cells.size() == table.GetColumns().size();
}

// count + added, held at INT_MAX rather than overflowing.
int raised(int count, int added)
{
    // Added in 64 bits first: INT_MAX plus 1 would overflow an int, but here gives INT_MAX.
    return static_cast<int>(std::min<qint64>(qint64(count) + added, INT_MAX));
}

} // namespace

MergeTables::MergeTables(CTableMulti &userInfo, CTableMulti &swList, CTableMulti &history)
    : m_userInfo(userInfo),
      m_swList(swList),
      m_history(history),
      m_programs(swList, {QStringLiteral("GUBUN"), QStringLiteral("COMPANY"), QStringLiteral("PRODUCT")}),
      m_nextUserId(NextFreeId(&userInfo)),
      m_nextProgramId(NextFreeId(&swList)),
      m_idColumn(swList.FindColumn(QStringLiteral("ID"))),
      m_installCount(swList.FindColumn(QStringLiteral("INSTALL_CNT"))),
      m_rightCount(swList.FindColumn(QStringLiteral("RIGHT_CNT")))
{
}

int MergeTables::takeNext(int &next, int id)
{
    // Taking id 7 leaves 8 as the next one; after INT_MAX the counter becomes -1, which the
    // callers read as no id left.
    next = id == INT_MAX ? -1 : id + 1;
    return id;
}

// Ids and cells without a TAB are the pieces of their row line, each its own cell; only a row with a
// TAB somewhere is built as its line and split.
QStringList MergeTables::rowCells(std::initializer_list<QString> ids, const QStringList &cells)
{
    // An empty id also takes the line path, since only empty cells, not ids, are replaced by "-"
    // here.
    const auto plainId = [](const QString &id) { return !id.isEmpty() && !holdsTab(id); };
    if (!std::all_of(ids.begin(), ids.end(), plainId) || std::any_of(cells.cbegin(), cells.cend(), holdsTab))
        return m_cells.InternPieces(rowLine(ids, cells), kTab);
    QStringList row;
    row.reserve(static_cast<qsizetype>(ids.size()) + cells.size());
    for (const QString &id : ids)
        row.append(m_cells.Intern(id));
    for (const QString &cell : cells)
        row.append(cell.isEmpty() ? QStringLiteral("-") : m_cells.Intern(cell));
    return row;
}

int MergeTables::AddUser(const QStringList &cells)
{
    const int id = m_nextUserId;
    if (id < 0 || m_userInfo.AddRow(rowCells({QString::number(id)}, cells)) < 0)
        return -1;
    return takeNext(m_nextUserId, id);
}

int MergeTables::FindProgram(const QString &gubun, const QString &company, const QString &product) const
{
    return m_programs.FindFirst({gubun, company, product});
}

QString MergeTables::ProgramId(int row) const
{
    return CellAt(m_swList, row, m_idColumn);
}

int MergeTables::AddProgram(const QStringList &cells)
{
    const int id = m_nextProgramId;
    if (id < 0)
        return -1;
    const int row = m_swList.AddRow(rowCells({QString::number(id)}, cells));
    if (row < 0)
        return -1;
    // Registered only after the table took the row; otherwise the next finding of the same program
    // would get a second row.
    m_programs.AddRow(row);
    return takeNext(m_nextProgramId, id);
}

int MergeTables::AddInstalledProgram(const QStringList &cells, const QString &userId,
                                     const QStringList &installCells)
{
    const int id = m_nextProgramId;
    if (id < 0)
        return -1;
    const QString programId = QString::number(id);
    const QStringList installation = rowCells({userId, programId}, installCells);
    // Both widths are checked before anything is written, because a history row refused after
    // AddProgram would leave a program counted without its installation. The id tried here is the
    // one AddProgram then draws, as the counter has not moved in between.
    if (!fits(m_swList, rowCells({programId}, cells)) || !fits(m_history, installation))
        return -1;
    if (AddProgram(cells) < 0)
        return -1;
    m_history.AddRow(installation);
    return id;
}

bool MergeTables::AddInstallation(const QString &userId, const QString &programId,
                                  const QStringList &installCells)
{
    return m_history.AddRow(rowCells({userId, programId}, installCells)) >= 0;
}

bool MergeTables::InstallOn(int row, const QString &userId, const QStringList &installCells, bool raiseRights)
{
    if (!AddInstallation(userId, ProgramId(row), installCells))
        return false;
    AddCounts(row, 1, raiseRights ? 1 : 0);
    return true;
}

void MergeTables::AddCounts(int row, int installs, int rights)
{
    // The new install count is worked out first because it caps the rights. From 4 installs and 4
    // rights, adding 1 and 0 gives 5 and 4, while adding 0 and 1 leaves 4 and 4. A table without
    // RIGHT_CNT gets only the first update.
    const int installed = raised(ReadCount(CellAt(m_swList, row, m_installCount)), installs);
    m_swList.SetCell(row, m_installCount, QString::number(installed));
    if (HasRightCount()) {
        const int owned = raised(ReadCount(CellAt(m_swList, row, m_rightCount)), rights);
        m_swList.SetCell(row, m_rightCount, QString::number(std::min(owned, installed)));
    }
}
