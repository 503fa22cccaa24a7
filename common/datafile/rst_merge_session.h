#pragma once

#include "common/datafile/finding_row.h"
#include "common/datafile/merge_tables.h"
#include "common/datafile/package_folding.h"

#include <QHash>
#include <QList>
#include <QString>

class CFileIPT;
class CFileRST;

// Adds inspection files and merges other results into a result one after another (the result
// view's add and merge commands), keeping the lookup of programs, the next ids and the read package
// list from one file to the next, so that each finding costs the same however many files came
// before. The result and its package list must outlive the session; while it lives, change the
// result's tables only through it (recount and sort afterwards).
class RstMergeSession
{
public:
    explicit RstMergeSession(CFileRST &result);

    // As CFileRST::AddIPT.
    bool AddIPT(CFileIPT *ipt);
    // The pool to load the session's inspection files with (CFileFramework::SetCellPool).
    CellPool &Cells() { return m_tables.Cells(); }
    // As CFileRST::mergeRST.
    bool MergeRST(const CFileRST *other);

private:
    void addFinding(const FindingRow &finding, const QString &userId, bool brandNamePc);
    // Adds other's PCs with new ids; the map from their old ids to the new ones, false when one is refused.
    bool mergeUsers(const CFileRST &other, QHash<QString, QString> &newUserIds);
    // Adds other's history rows (rows) of known PCs to the program programId; false when one is refused.
    bool mergeHistory(const CTableMulti &history, const QList<int> &rows, const QString &programId,
                      const QHash<QString, QString> &newUserIds);

    MergeTables m_tables;
    PackageFolding m_folding;
};
