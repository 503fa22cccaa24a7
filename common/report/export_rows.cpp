#include "common/report/export_rows.h"

#include "common/datafile/table_cells.h"
#include "common/table/table.h"

namespace {

// The cells of column in table order.
std::vector<QString> columnCells(const CTableMulti &table, const QString &column)
{
    const int at = table.FindColumn(column);
    std::vector<QString> cells;
    cells.reserve(static_cast<size_t>(table.GetRowCount()));
    for (int row = 0; row < table.GetRowCount(); ++row)
        cells.push_back(CellAt(table, row, at));
    return cells;
}

} // namespace

std::vector<ExportPc> ReadExportPcs(const CTableMulti &userInfo)
{
    const std::vector<QString> pcKinds = columnCells(userInfo, QStringLiteral("PC_KINDS"));
    std::vector<ExportPc> pcs;
    pcs.reserve(pcKinds.size());
    size_t row = 0;
    for (ReportPc &pc : ReadReportPcs(userInfo))
        pcs.push_back({std::move(pc), pcKinds[row++]});
    return pcs;
}

std::vector<ExportProgram> ReadExportPrograms(const CTableMulti &swList)
{
    const std::vector<QString> gubun = columnCells(swList, QStringLiteral("GUBUN"));
    std::vector<ExportProgram> programs;
    programs.reserve(gubun.size());
    size_t row = 0;
    for (ReportProgram &program : ReadReportPrograms(swList))
        programs.push_back({std::move(program), gubun[row++]});
    return programs;
}

std::vector<ExportInstallation> ReadExportInstallations(const CTableMulti &pcHistory)
{
    const std::vector<QString> exeFile = columnCells(pcHistory, QStringLiteral("EXE_FILE"));
    const std::vector<QString> path = columnCells(pcHistory, QStringLiteral("PATH"));
    const std::vector<QString> installDate = columnCells(pcHistory, QStringLiteral("INSTALL_DATE"));
    std::vector<ExportInstallation> installations;
    installations.reserve(exeFile.size());
    size_t row = 0;
    for (ReportInstallation &installation : ReadReportInstallations(pcHistory)) {
        installations.push_back({std::move(installation), exeFile[row], path[row], installDate[row]});
        ++row;
    }
    return installations;
}
