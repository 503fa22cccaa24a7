/*
 * Turns chosen installation rows into the program or PC rows that own them. One hash, built from
 * the programs or the PCs according to kind, resolves each installation's id, and a set keeps an
 * owner from being returned twice. Owners come out in the order in which they are first met.
 */
#include "console/documents/core/rst_export_rows.h"

#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_table_rows.h"

#include <QHash>
#include <QSet>

namespace {

// The first row of each case-folded id.
template <typename Row> QHash<QString, int> firstRowsById(const std::vector<Row> &rows)
{
    QHash<QString, int> byId;
    for (size_t row = 0; row < rows.size(); ++row) {
        const QString id = rows[row].id.toCaseFolded();
        // Without the test, QHash::insert would replace the stored row with a later one of the
        // same folded id.
        if (!byId.contains(id))
            byId.insert(id, static_cast<int>(row));
    }
    return byId;
}

} // namespace

std::vector<int> ExportRowsOfInstallations(const CFileRST &result, ExportKind kind,
                                           const std::vector<int> &historyRows)
{
    const bool sw = kind == ExportKind::Sw;
    const QHash<QString, int> owners =
        sw ? firstRowsById(ReadRstPrograms(*result.SwList())) : firstRowsById(ReadRstPcs(*result.UserInfo()));
    const std::vector<RstInstallation> history = ReadRstInstallations(*result.PcHistory());
    std::vector<int> rows;
    QSet<int> taken;
    for (const int historyRow : historyRows) {
        if (historyRow < 0 || static_cast<size_t>(historyRow) >= history.size())
            continue;
        const RstInstallation &installation = history[static_cast<size_t>(historyRow)];
        const auto owner = owners.constFind((sw ? installation.swId : installation.userId).toCaseFolded());
        if (owner == owners.constEnd() || taken.contains(*owner))
            continue;
        // For example, history rows 4, 2 and 7 owned by table rows 1, 0 and 1 give {1, 0}.
        taken.insert(*owner);
        rows.push_back(*owner);
    }
    return rows;
}
