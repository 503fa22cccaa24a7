#include "common/report/export_choices.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/table_cells.h"
#include "common/report/export_cells.h"

namespace {

const QString kCaptionSeparator = QStringLiteral(" ");

QString cell(const CTableMulti &table, int row, const QString &column)
{
    return CellAt(table, row, table.FindColumn(column));
}

QString captionOf(const CTableMulti &table, ExportKind kind, int row)
{
    if (kind == ExportKind::Sw)
        return cell(table, row, QStringLiteral("COMPANY")) + kCaptionSeparator
               + cell(table, row, QStringLiteral("PRODUCT"));
    return cell(table, row, QStringLiteral("USER_NAME")) + kCaptionSeparator
           + ExportAddress(cell(table, row, QStringLiteral("PC_IP")));
}

} // namespace

std::vector<ExportChoice> ExportChoicesOf(const CFileRST &result, ExportKind kind,
                                          const std::vector<int> &tableRows)
{
    const CTableMulti &table = kind == ExportKind::Sw ? *result.SwList() : *result.UserInfo();
    std::vector<ExportChoice> choices;
    choices.reserve(tableRows.size());
    for (const int row : tableRows) {
        if (row >= 0 && row < table.GetRowCount())
            choices.push_back({row, captionOf(table, kind, row)});
    }
    return choices;
}
