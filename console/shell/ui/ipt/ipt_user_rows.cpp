/*
 * Reads the four user cells from the first "#USERINFO" row, falling back to "-" for an empty
 * table.
 */
#include "console/shell/ui/ipt/ipt_user_rows.h"

#include "common/table/table.h"
#include "console/shell/ui/documents/document_rows.h"

IptUserSummary IptUserSummaryOf(const CTableSingle &userInfo)
{
    // Checks the row count before reading row 0; without a row, PcKindText also receives "-".
    const auto cell = [&userInfo](const char16_t *column) {
        return userInfo.GetRowCount() == 0 ? QStringLiteral("-")
                                           : userInfo.GetValue(0, QString::fromUtf16(column));
    };
    return {cell(u"GROUP_NAME"), cell(u"PC_NAME"), cell(u"USER_NAME"), PcKindText(cell(u"PC_KINDS"))};
}
