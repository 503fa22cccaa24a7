#pragma once

#include "common/datafile/finding_index.h"
#include "common/table/cell_pool.h"
#include "common/table/table.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// The three tables that a merge writes into: the "#USERINFO", "#SWLIST" and "#PCHISTORY" of a
// totals file (twelve program columns) or of a result file (thirteen, with RIGHT_CNT). It keeps the
// lookup of programs by GUBUN, COMPANY and PRODUCT and the next free ids for as long as it lives, so
// each finding costs the same however large the tables are. While an object lives, change these
// tables only through it; build a new one after any other change (a sort, a deletion, an edit).
//
// Equal cells of the rows it adds share one text (a CellPool for the three tables), so that a
// company, a path or an id repeated over many PCs is held once.
//
// Counts keep the invariant of a result: INSTALL_CNT and RIGHT_CNT are decimal, at least 0, and
// RIGHT_CNT is not above INSTALL_CNT; a count rises only once its history row is stored.
class MergeTables
{
public:
    MergeTables(CTableMulti &userInfo, CTableMulti &swList, CTableMulti &history);
    MergeTables(const MergeTables &) = delete;
    MergeTables &operator=(const MergeTables &) = delete;

    CTableMulti &SwList() const { return m_swList; }
    // The pool the added rows share their cells through; a file loaded with it (SetCellPool) for
    // the merge brings texts the rows then share without a copy.
    CellPool &Cells() { return m_cells; }
    bool HasRightCount() const { return m_rightCount >= 0; }

    // Adds the user row "<new id> TAB <cells>"; the new id, or -1 when no id is left or the table
    // refuses the row (nothing is added then).
    int AddUser(const QStringList &cells);

    // The first program row whose GUBUN, COMPANY and PRODUCT equal these without regard to case;
    // -1 when there is none.
    int FindProgram(const QString &gubun, const QString &company, const QString &product) const;
    // The ID cell of a program row.
    QString ProgramId(int row) const;
    // False once no id is left for a new program row.
    bool HasFreeProgramId() const { return m_nextProgramId >= 0; }
    // Adds the program row "<new id> TAB <cells>" (cells from GUBUN on); the new id, or -1 when no id
    // is left or the table refuses the row.
    int AddProgram(const QStringList &cells);
    // Adds the program row "<new id> TAB <cells>" with its first installation "<user id> TAB <new id>
    // TAB <installCells>": both or neither. The new id, or -1 when nothing was added.
    int AddInstalledProgram(const QStringList &cells, const QString &userId, const QStringList &installCells);

    // Adds the history row "<user id> TAB <program id> TAB <installCells>"; false when refused.
    bool AddInstallation(const QString &userId, const QString &programId, const QStringList &installCells);
    // Adds an installation of the program at row and then raises its INSTALL_CNT by one and, with
    // raiseRights, its RIGHT_CNT by one. False, with nothing changed, when the history row is refused.
    bool InstallOn(int row, const QString &userId, const QStringList &installCells, bool raiseRights);
    // Adds installs to INSTALL_CNT and rights to RIGHT_CNT of the program at row (counts read as
    // ReadCount reads them; RIGHT_CNT then kept within 0 and INSTALL_CNT).
    void AddCounts(int row, int installs, int rights);

private:
    static int takeNext(int &next, int id);
    // The cells of the row "<ids> TAB <cells>" as a loader would split its line (an empty cell is
    // "-"), taken from the pool.
    QStringList rowCells(std::initializer_list<QString> ids, const QStringList &cells);

    CTableMulti &m_userInfo;
    CTableMulti &m_swList;
    CTableMulti &m_history;
    FindingIndex m_programs;
    CellPool m_cells;
    int m_nextUserId;
    int m_nextProgramId;
    int m_idColumn;
    int m_installCount;
    int m_rightCount;
};
