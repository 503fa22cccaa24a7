/*
 * Writes the packages found among one PC's findings into the merge tables. Fold makes one pass and
 * FoldAll repeats it, both handing the matcher a callback to store. That adds an installation to
 * an existing package row or creates the row with its first one, and its result decides whether
 * the matcher deletes the members.
 */
#include "common/datafile/package_folding.h"

#include "common/datafile/merge_tables.h"

PackageFolding::PackageFolding(const CFilePackage *packages) : m_matcher(packages) {}

int PackageFolding::Fold(CTableMulti &findings, int userId, MergeTables &target) const
{
    return m_matcher.FoldPass(findings,
                              [&](const PackageMatch &package) { return store(package, userId, target); });
}

int PackageFolding::FoldAll(CTableMulti &findings, int userId, MergeTables &target) const
{
    return m_matcher.FoldRepeatedly(
        findings, [&](const PackageMatch &package) { return store(package, userId, target); });
}

bool PackageFolding::store(const PackageMatch &package, int userId, MergeTables &target)
{
    const QString user = QString::number(userId);
    const QString packageGubun = QStringLiteral("0");
    const QString none = QStringLiteral("-");
    const int row = target.FindProgram(packageGubun, package.company, package.product);
    if (row >= 0)
        return target.InstallOn(row, user, package.installation, false);
    // Eleven cells from GUBUN on; the id put in front makes twelve, and RIGHT_CNT, where the table
    // has it, thirteen.
    QStringList cells = {packageGubun,
                         package.dbId,
                         package.company,
                         package.product,
                         package.price,
                         QStringLiteral("1"),
                         none,
                         package.swType,
                         none,
                         none,
                         none};
    if (target.HasRightCount())
        cells.append(QStringLiteral("0"));
    return target.AddInstalledProgram(cells, user, package.installation) >= 0;
}
