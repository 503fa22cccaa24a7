#include "common/datafile/ipt_package_rows.h"

#include "common/datafile/finding_row.h"
#include "common/datafile/package_matcher.h"
#include "common/table/table.h"

namespace {

// The finding row of a package. VERSION, ORIGINAL_FILE, ETC, REG, WEB and LIC describe one program
// file and stay "-"; GRP_ID and GRP_SEQ are "0", as in a finding without a group.
FindingRow packageRow(const PackageMatch &package)
{
    const QString noGroup = QStringLiteral("0");
    const QStringList &installed = package.installation; // EXE_FILE PATH CREATE_DATE SERIAL_NO INSTALL_DATE
    FindingRow row;
    row.gubun = QStringLiteral("0");
    row.dbId = package.dbId;
    row.company = package.company;
    row.product = package.product;
    row.exeFile = installed.at(0);
    row.dispCompany = package.company;
    row.dispProduct = package.product;
    row.price = package.price;
    row.path = installed.at(1);
    row.createDate = installed.at(2);
    row.serialNo = installed.at(3);
    row.swType = package.swType;
    row.grpId = noGroup;
    row.grpSeq = noGroup;
    row.installDate = installed.at(4);
    return row.Flattened();
}

} // namespace

int MergePackageRows(const CFilePackage *packages, CTableMulti &swList)
{
    if (!packages)
        return 0;
    return PackageMatcher(packages).FoldRepeatedly(
        swList, [&](const PackageMatch &package) { return AppendFinding(swList, packageRow(package)) >= 0; });
}
