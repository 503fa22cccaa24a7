#include "common/datafile/ipt_package_rows.h"

#include "common/datafile/package_matcher.h"
#include "common/table/table.h"
#include "common/text/cell_text.h"

namespace {

// The finding row of a package, in the column order of "#SWLIST". VERSION, ORIGINAL_FILE, ETC, REG,
// WEB and LIC describe one program file and are "-"; GRP_ID and GRP_SEQ are "0", as in a finding
// without a group.
QStringList packageRow(const PackageMatch &package)
{
    const QString none = QStringLiteral("-");
    const QString noGroup = QStringLiteral("0");
    const QStringList &installed = package.installation; // EXE_FILE PATH CREATE_DATE SERIAL_NO INSTALL_DATE
    const QStringList cells = {QStringLiteral("0"), package.dbId,     package.company, package.product, none,
                               none,                installed.at(0),  package.company, package.product, package.price,
                               installed.at(1),     installed.at(2),  installed.at(3), package.swType,  noGroup,
                               none,                noGroup,          none,            installed.at(4), none,
                               none,                none};
    QStringList flat;
    for (const QString &cell : cells)
        flat.append(FlattenCell(cell));
    return flat;
}

} // namespace

int MergePackageRows(const CFilePackage *packages, CTableMulti &swList)
{
    if (!packages)
        return 0;
    return PackageMatcher(packages).FoldRepeatedly(
        swList, [&](const PackageMatch &package) { return swList.AddRow(packageRow(package)) >= 0; });
}
