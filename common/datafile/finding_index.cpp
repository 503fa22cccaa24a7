/*
 * Joins the key cells of a row into one case-folded string and stores the row number under it.
 * Lookups build their key with the same keyOf, so they must pass the cells in the order of
 * keyColumns. The index keeps a reference to the table, which must outlive it.
 */
#include "common/datafile/finding_index.h"

#include "common/datafile/table_cells.h"

FindingIndex::FindingIndex(const CTableMulti &table, const QStringList &keyColumns) : m_table(table)
{
    for (const QString &column : keyColumns)
        m_columns.push_back(table.FindColumn(column));
    m_rows.reserve(table.GetRowCount());
    for (int row = 0; row < table.GetRowCount(); ++row)
        AddRow(row);
}

int FindingIndex::FindFirst(const QStringList &keys) const
{
    const auto found = m_rows.constFind(keyOf(keys));
    return found == m_rows.cend() ? -1 : found->constFirst();
}

QList<int> FindingIndex::FindAll(const QStringList &keys) const
{
    return m_rows.value(keyOf(keys));
}

void FindingIndex::AddRow(int row)
{
    m_rows[keyOfRow(row)].append(row);
}

// Each folded cell is preceded by its length, so no two lists of cells give the same key.
QString FindingIndex::keyOf(const QStringList &keys)
{
    // The cells "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc"; plain joining
    // would make both "abc".
    QString key;
    for (const QString &cell : keys) {
        const QString folded = cell.toCaseFolded();
        key += QString::number(folded.size());
        key += QLatin1Char(':');
        key += folded;
    }
    return key;
}

QString FindingIndex::keyOfRow(int row) const
{
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(m_columns.size()));
    for (int column : m_columns)
        cells.append(CellAt(m_table, row, column));
    return keyOf(cells);
}
