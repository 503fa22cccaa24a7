#include "common/datafile/result_from_totals.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"

#include <QHash>
#include <QSet>

namespace {

const QString kId = QStringLiteral("ID");
// The PC_KINDS of a brand-name PC, whose operating system comes with its licence.
const QString kBrandNamePc = QStringLiteral("0");
// The ETC of an operating system.
const QString kOperatingSystem = QStringLiteral("OS");

void copyRows(const CTableMulti &from, CTableMulti &to)
{
    for (int row = 0; row < from.GetRowCount(); ++row)
        to.AddRow(*from.GetRow(row));
}

QSet<QString> brandNamePcIds(const CTableMulti &users)
{
    QSet<QString> ids;
    for (int row = 0; row < users.GetRowCount(); ++row) {
        if (users.GetValue(row, QStringLiteral("PC_KINDS")) == kBrandNamePc)
            ids.insert(users.GetValue(row, kId));
    }
    return ids;
}

// The number of installations on brand-name PCs of each program, by its ID.
QHash<QString, int> brandNameInstallations(const CFileTLS &totals)
{
    const QSet<QString> brandNamePcs = brandNamePcIds(*totals.UserInfo());
    const CTableMulti &history = *totals.PcHistory();
    QHash<QString, int> installations;
    for (int row = 0; row < history.GetRowCount(); ++row) {
        if (brandNamePcs.contains(history.GetValue(row, QStringLiteral("USER_ID"))))
            ++installations[history.GetValue(row, QStringLiteral("SW_ID"))];
    }
    return installations;
}

// Copies the programs of totals into programs, each with its RIGHT_CNT appended.
void copyPrograms(const CFileTLS &totals, CTableMulti &programs)
{
    const QHash<QString, int> licensed = brandNameInstallations(totals);
    const CTableMulti &from = *totals.SwList();
    for (int row = 0; row < from.GetRowCount(); ++row) {
        const bool operatingSystem =
            from.GetValue(row, QStringLiteral("ETC")).compare(kOperatingSystem, Qt::CaseInsensitive) == 0;
        const int rights = operatingSystem ? licensed.value(from.GetValue(row, kId)) : 0;
        programs.AddRow(*from.GetRow(row) + QStringList{QString::number(rights)});
    }
}

} // namespace

std::unique_ptr<CFileRST> MakeResultFromTotals(const CFileTLS &totals)
{
    auto result = std::make_unique<CFileRST>();
    result->Header()->AddRow({kResultHeaderVersion});
    copyRows(*totals.UserInfo(), *result->UserInfo());
    copyPrograms(totals, *result->SwList());
    copyRows(*totals.PcHistory(), *result->PcHistory());
    result->RecountInstalls();
    return result;
}
