/*
 * Copies the named columns of three result tables into plain structs, so the report builders need
 * neither column positions nor table access. Each reader looks up its columns, reserves room for
 * the rows and then converts row after row through forEachRow. Nothing is filtered or sorted, so
 * an index in the returned list equals the row index in the table.
 */
#include "common/report/report_rows.h"

#include "common/datafile/table_cells.h"
#include "common/report/report_cells.h"
#include "common/table/table.h"

#include <QStringList>

namespace {

// Calls read(cells) for every row of table in table order.
template <typename Read> void forEachRow(const CTableMulti &table, Read read)
{
    for (int row = 0; row < table.GetRowCount(); ++row)
        read(*table.GetRow(row));
}

} // namespace

std::vector<ReportPc> ReadReportPcs(const CTableMulti &userInfo)
{
    const int id = userInfo.FindColumn(QStringLiteral("ID"));
    const int groupName = userInfo.FindColumn(QStringLiteral("GROUP_NAME"));
    const int pcName = userInfo.FindColumn(QStringLiteral("PC_NAME"));
    const int userName = userInfo.FindColumn(QStringLiteral("USER_NAME"));
    const int pcIp = userInfo.FindColumn(QStringLiteral("PC_IP"));
    std::vector<ReportPc> pcs;
    pcs.reserve(static_cast<size_t>(userInfo.GetRowCount()));
    // The braces fill ReportPc by position. All its fields are strings, so a changed order of
    // fields would still compile and put values in the wrong place.
    forEachRow(userInfo, [&](const QStringList &cells) {
        pcs.push_back({CellOf(cells, id), CellOf(cells, groupName), CellOf(cells, pcName),
                       CellOf(cells, userName), CellOf(cells, pcIp)});
    });
    return pcs;
}

std::vector<ReportProgram> ReadReportPrograms(const CTableMulti &swList)
{
    const int id = swList.FindColumn(QStringLiteral("ID"));
    const int company = swList.FindColumn(QStringLiteral("COMPANY"));
    const int product = swList.FindColumn(QStringLiteral("PRODUCT"));
    const int etc = swList.FindColumn(QStringLiteral("ETC"));
    const int swType = swList.FindColumn(QStringLiteral("SW_TYPE"));
    const int installs = swList.FindColumn(QStringLiteral("INSTALL_CNT"));
    const int licences = swList.FindColumn(QStringLiteral("RIGHT_CNT"));
    const int price = swList.FindColumn(QStringLiteral("PRICE"));
    std::vector<ReportProgram> programs;
    programs.reserve(static_cast<size_t>(swList.GetRowCount()));
    forEachRow(swList, [&](const QStringList &cells) {
        // The order follows ReportProgram, with company before product. The counts and the price
        // are converted here, so the builders can calculate with them directly.
        programs.push_back({CellOf(cells, id), CellOf(cells, company), CellOf(cells, product),
                            CellOf(cells, etc), CellOf(cells, swType), ReadCount(CellOf(cells, installs)),
                            ReadCount(CellOf(cells, licences)), ReadReportPrice(CellOf(cells, price))});
    });
    return programs;
}

std::vector<ReportInstallation> ReadReportInstallations(const CTableMulti &pcHistory)
{
    const int userId = pcHistory.FindColumn(QStringLiteral("USER_ID"));
    const int swId = pcHistory.FindColumn(QStringLiteral("SW_ID"));
    const int serialNo = pcHistory.FindColumn(QStringLiteral("SERIAL_NO"));
    std::vector<ReportInstallation> installations;
    installations.reserve(static_cast<size_t>(pcHistory.GetRowCount()));
    forEachRow(pcHistory, [&](const QStringList &cells) {
        // IDs stay text and are not converted to numbers, so a later match needs identical
        // spelling: "01" and "1" are different IDs.
        installations.push_back({CellOf(cells, userId), CellOf(cells, swId), CellOf(cells, serialNo)});
    });
    return installations;
}
