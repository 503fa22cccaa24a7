#include "console/shell/ui/tls/tls_rows.h"

#include "common/results/result_row.h"
#include "common/table/table.h"
#include "console/shell/ui/documents/document_rows.h"

namespace {

QString cellOf(const CTableMulti &table, int row, const char16_t *column)
{
    return table.GetValue(row, QString::fromUtf16(column));
}

QString remarkText(const QString &etc)
{
    return etc == u"-" ? QString() : etc;
}

} // namespace

QList<QStringList> TlsProgramRows(const CTableMulti &swList)
{
    QList<QStringList> rows;
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        const auto cell = [&swList, row](const char16_t *column) { return cellOf(swList, row, column); };
        rows.append({ResultRowNumber(row + 1, swList.GetRowCount()), cell(u"GUBUN"),
                     SwTypeText(cell(u"SW_TYPE"), ResultRowSource::Stored), cell(u"COMPANY"),
                     cell(u"PRODUCT"), cell(u"INSTALL_CNT"), remarkText(cell(u"ETC"))});
    }
    return rows;
}

QList<QStringList> TlsPcRows(const CTableMulti &userInfo)
{
    QList<QStringList> rows;
    for (int row = 0; row < userInfo.GetRowCount(); ++row) {
        const auto cell = [&userInfo, row](const char16_t *column) { return cellOf(userInfo, row, column); };
        rows.append({ResultRowNumber(row + 1, userInfo.GetRowCount()), cell(u"GROUP_NAME"),
                     cell(u"USER_NAME"), cell(u"PC_NAME"), PcIpText(cell(u"PC_IP")), cell(u"OS_KINDS"),
                     PcKindText(cell(u"PC_KINDS"))});
    }
    return rows;
}
