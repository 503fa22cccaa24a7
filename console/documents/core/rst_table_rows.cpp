#include "console/documents/core/rst_table_rows.h"

#include "common/datafile/table_cells.h"
#include "common/table/table.h"

#include <QStringList>

namespace {

// Calls read(cells) for every row of table in table order and collects the results.
template <typename Row, typename Read> std::vector<Row> readRows(const CTableMulti &table, Read read)
{
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(table.GetRowCount()));
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.push_back(read(*table.GetRow(row)));
    return rows;
}

} // namespace

std::vector<RstPc> ReadRstPcs(const CTableMulti &userInfo)
{
    const int id = userInfo.FindColumn(QStringLiteral("ID"));
    const int groupName = userInfo.FindColumn(QStringLiteral("GROUP_NAME"));
    const int userName = userInfo.FindColumn(QStringLiteral("USER_NAME"));
    const int pcName = userInfo.FindColumn(QStringLiteral("PC_NAME"));
    const int pcIp = userInfo.FindColumn(QStringLiteral("PC_IP"));
    const int pcKinds = userInfo.FindColumn(QStringLiteral("PC_KINDS"));
    return readRows<RstPc>(userInfo, [&](const QStringList &cells) {
        return RstPc{CellOf(cells, id),     CellOf(cells, groupName), CellOf(cells, userName),
                     CellOf(cells, pcName), CellOf(cells, pcIp),      CellOf(cells, pcKinds)};
    });
}

std::vector<RstProgram> ReadRstPrograms(const CTableMulti &swList)
{
    const int id = swList.FindColumn(QStringLiteral("ID"));
    const int gubun = swList.FindColumn(QStringLiteral("GUBUN"));
    const int dbId = swList.FindColumn(QStringLiteral("DB_ID"));
    const int company = swList.FindColumn(QStringLiteral("COMPANY"));
    const int product = swList.FindColumn(QStringLiteral("PRODUCT"));
    const int price = swList.FindColumn(QStringLiteral("PRICE"));
    const int etc = swList.FindColumn(QStringLiteral("ETC"));
    const int swType = swList.FindColumn(QStringLiteral("SW_TYPE"));
    const int installs = swList.FindColumn(QStringLiteral("INSTALL_CNT"));
    const int licences = swList.FindColumn(QStringLiteral("RIGHT_CNT"));
    return readRows<RstProgram>(swList, [&](const QStringList &cells) {
        return RstProgram{CellOf(cells, id),
                          CellOf(cells, gubun),
                          CellOf(cells, dbId),
                          CellOf(cells, company),
                          CellOf(cells, product),
                          CellOf(cells, price),
                          CellOf(cells, etc),
                          CellOf(cells, swType),
                          ReadCount(CellOf(cells, installs)),
                          ReadCount(CellOf(cells, licences))};
    });
}

std::vector<RstInstallation> ReadRstInstallations(const CTableMulti &pcHistory)
{
    const int userId = pcHistory.FindColumn(QStringLiteral("USER_ID"));
    const int swId = pcHistory.FindColumn(QStringLiteral("SW_ID"));
    const int exeFile = pcHistory.FindColumn(QStringLiteral("EXE_FILE"));
    const int path = pcHistory.FindColumn(QStringLiteral("PATH"));
    const int installDate = pcHistory.FindColumn(QStringLiteral("INSTALL_DATE"));
    const int serialNo = pcHistory.FindColumn(QStringLiteral("SERIAL_NO"));
    return readRows<RstInstallation>(pcHistory, [&](const QStringList &cells) {
        return RstInstallation{CellOf(cells, userId), CellOf(cells, swId),        CellOf(cells, exeFile),
                               CellOf(cells, path),   CellOf(cells, installDate), CellOf(cells, serialNo)};
    });
}
