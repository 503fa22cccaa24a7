/*
 * Flattens tables of a result into string lists, one entry per row, so that a test can compare a
 * whole table at once, with Words turning a literal into the expected list.
 */
#include "tests/support/rst_views.h"

#include "common/datafile/file_rst.h"

namespace RstFixture {

// The first program of ResultText, with ID 0, three installations and a RIGHT_CNT of 2, gives
// "0:3:2".
QStringList ProgramCounts(const CFileRST &result)
{
    QStringList rows;
    const CTableMulti &table = *result.SwList();
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append(table.GetValue(row, QStringLiteral("ID")) + QLatin1Char(':')
                    + table.GetValue(row, QStringLiteral("INSTALL_CNT")) + QLatin1Char(':')
                    + table.GetValue(row, QStringLiteral("RIGHT_CNT")));
    return rows;
}

QStringList HistoryPairs(const CFileRST &result)
{
    QStringList rows;
    const CTableMulti &table = *result.PcHistory();
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append(table.GetValue(row, QStringLiteral("USER_ID")) + QLatin1Char('/')
                    + table.GetValue(row, QStringLiteral("SW_ID")));
    return rows;
}

QStringList Column(const CTableMulti &table, const QString &name)
{
    QStringList cells;
    for (int row = 0; row < table.GetRowCount(); ++row)
        cells.append(table.GetValue(row, name));
    return cells;
}

QStringList Words(const char *text)
{
    // Every single blank splits, so doubled blanks yield an empty entry, and an empty text yields
    // one empty entry rather than an empty list.
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace RstFixture
