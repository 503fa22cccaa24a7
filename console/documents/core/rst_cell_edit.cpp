#include "console/documents/core/rst_cell_edit.h"

#include "common/datafile/table_cells.h"
#include "common/table/table.h"
#include "common/text/cell_text.h"
#include "console/documents/core/rst_row_texts.h"

#include <algorithm>

namespace {

const QString kInstallCount = QStringLiteral("INSTALL_CNT");
const QString kRightCount = QStringLiteral("RIGHT_CNT");
const QString kUserName = QStringLiteral("USER_NAME");

bool isRow(const CTableMulti &table, int row)
{
    return row >= 0 && row < table.GetRowCount();
}

RstCellEdit refused(const QString &error)
{
    RstCellEdit edit;
    edit.error = error;
    return edit;
}

RstCellEdit unchanged()
{
    RstCellEdit edit;
    edit.accepted = true;
    return edit;
}

} // namespace

RstCellEdit EditLicenceCount(CTableMulti &swList, int swRow, const QString &shown, const QString &typed)
{
    const QString text = typed.trimmed();
    const int typedCount = ReadId(text);
    if (typedCount < 0)
        return refused(kRstLicenceCountMissingMessage);
    if (text == shown)
        return unchanged();
    if (!isRow(swList, swRow))
        return {};
    const int installs = ReadCount(swList.GetValue(swRow, kInstallCount));
    const int licences = std::min(typedCount, installs);
    swList.SetValue(swRow, kRightCount, QString::number(licences));
    RstCellEdit edit = unchanged();
    edit.changed = true;
    edit.cells = {QString::number(licences), RstCopyCountText(installs, licences),
                  RstCopyRateText(installs, licences)};
    if (licences < typedCount)
        edit.notice = kRstLicenceCountLoweredMessage;
    return edit;
}

RstCellEdit EditUserName(CTableMulti &userInfo, int userRow, const QString &shown, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refused(kRstUserNameMissingMessage);
    const QString name = FlattenCell(text);
    if (name == shown)
        return unchanged();
    if (!isRow(userInfo, userRow))
        return {};
    userInfo.SetValue(userRow, kUserName, name);
    RstCellEdit edit = unchanged();
    edit.changed = true;
    edit.cells = {name};
    return edit;
}
