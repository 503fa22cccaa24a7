#include "agent/engine/scan/finding_duplicates.h"

#include "common/table/table.h"

namespace {

// Each cell is preceded by its length, so that no two lists of cells give the same key.
QString keyOf(std::initializer_list<QString> cells)
{
    QString key;
    for (const QString &cell : cells) {
        key += QString::number(cell.size());
        key += QLatin1Char(':');
        key += cell;
    }
    return key;
}

QString equalKey(const FindingRow &row)
{
    return keyOf({row.gubun, row.dbId, row.dispProduct, row.price});
}

QString programKey(const FindingRow &row)
{
    return keyOf({row.company.toCaseFolded(), row.product.toCaseFolded(), row.version.toCaseFolded(),
                  row.originalFile.toCaseFolded()});
}

} // namespace

bool FindingDuplicates::HasEqualFinding(const CTableMulti &findings, const FindingRow &candidate)
{
    takeInRows(findings);
    return m_equalKeys.contains(equalKey(candidate));
}

bool FindingDuplicates::HasProgramFinding(const CTableMulti &findings, const FindingRow &candidate)
{
    takeInRows(findings);
    return m_programKeys.contains(programKey(candidate));
}

void FindingDuplicates::takeInRows(const CTableMulti &findings)
{
    if (m_findings != &findings || findings.GetRowCount() < m_indexedRows) {
        m_findings = &findings;
        m_indexedRows = 0;
        m_equalKeys.clear();
        m_programKeys.clear();
    }
    for (; m_indexedRows < findings.GetRowCount(); ++m_indexedRows) {
        if (const std::optional<FindingRow> row = FindingAt(findings, m_indexedRows)) {
            m_equalKeys.insert(equalKey(*row));
            m_programKeys.insert(programKey(*row));
        }
    }
}
