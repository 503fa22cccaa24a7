#pragma once

#include "common/table/table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Finds the rows of a table whose key cells equal given texts without regard to case (as
// CompareText compares), through a hash of the case-folded cells instead of a scan: a lookup costs
// the same however many rows the table has. The index reflects the rows given to the constructor
// and to AddRow; the caller keeps it in step with the table (rows are only appended meanwhile).
class FindingIndex
{
public:
    // Indexes every row of table by the cells of keyColumns (columns the table lacks read as "-").
    FindingIndex(const CTableMulti &table, const QStringList &keyColumns);

    // The first row, in table order, whose key cells equal keys; -1 when there is none.
    int FindFirst(const QStringList &keys) const;
    // Every such row, in table order; empty when there is none.
    QList<int> FindAll(const QStringList &keys) const;
    // Takes in row, which the table has just appended.
    void AddRow(int row);

private:
    static QString keyOf(const QStringList &keys);
    QString keyOfRow(int row) const;

    const CTableMulti &m_table;
    std::vector<int> m_columns;
    QHash<QString, QList<int>> m_rows;
};
