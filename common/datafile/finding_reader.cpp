/*
 * Looks up the position of each finding column once, in the constructor, and then reads cells by
 * enum value. The reader refers to the table without copying it, so the table must outlive the
 * reader and keep its column order.
 */
#include "common/datafile/finding_reader.h"

#include "common/datafile/table_cells.h"

namespace {

// The order must be that of the enum Column, whose values index this array: Price is 9, so "PRICE"
// stands at index 9. Swapping two names would silently exchange their cells.
const std::array<QString, FindingReader::ColumnCount> kNames = {
    QStringLiteral("GUBUN"),        QStringLiteral("DB_ID"),        QStringLiteral("COMPANY"),
    QStringLiteral("PRODUCT"),      QStringLiteral("VERSION"),      QStringLiteral("ORIGINAL_FILE"),
    QStringLiteral("EXE_FILE"),     QStringLiteral("DISP_COMPANY"), QStringLiteral("DISP_PRODUCT"),
    QStringLiteral("PRICE"),        QStringLiteral("PATH"),         QStringLiteral("CREATE_DATE"),
    QStringLiteral("SERIAL_NO"),    QStringLiteral("SW_TYPE"),      QStringLiteral("GRP_ID"),
    QStringLiteral("GRP_NAME"),     QStringLiteral("GRP_SEQ"),      QStringLiteral("ETC"),
    QStringLiteral("INSTALL_DATE"),
};

} // namespace

FindingReader::FindingReader(const CTableMulti &findings)
    : m_findings(findings)
{
    for (size_t i = 0; i < kNames.size(); ++i)
        m_columns[i] = findings.FindColumn(kNames[i]);
}

QString FindingReader::Cell(int row, Column column) const
{
    return CellAt(m_findings, row, m_columns[static_cast<size_t>(column)]);
}

QStringList FindingReader::Installation(int row) const
{
    return {Cell(row, ExeFile), Cell(row, Path), Cell(row, CreateDate), Cell(row, SerialNo), Cell(row, InstallDate)};
}
