#include "console/documents/core/rst_pc_choice.h"

#include "common/datafile/file_rst.h"

#include <QSet>

namespace {

// The ids of the PCs with an installation of the program programId, case folded.
QSet<QString> pcsWithProgram(const CTableMulti &history, const QString &programId)
{
    QSet<QString> pcs;
    for (int row = 0; row < history.GetRowCount(); ++row) {
        if (history.GetValue(row, QStringLiteral("SW_ID")).compare(programId, Qt::CaseInsensitive) == 0)
            pcs.insert(history.GetValue(row, QStringLiteral("USER_ID")).toCaseFolded());
    }
    return pcs;
}

} // namespace

std::vector<RstListRow> PcChoiceRows(const CFileRST &result, int programRow)
{
    std::vector<RstListRow> rows = BuildComputerRows(*result.UserInfo());
    if (programRow == -1)
        return rows;
    const CTableMulti &swList = *result.SwList();
    if (programRow < 0 || programRow >= swList.GetRowCount())
        return {};
    const QSet<QString> having =
        pcsWithProgram(*result.PcHistory(), swList.GetValue(programRow, QStringLiteral("ID")));
    const CTableMulti &userInfo = *result.UserInfo();
    std::erase_if(rows, [&](const RstListRow &row) {
        return having.contains(userInfo.GetValue(row.data, QStringLiteral("ID")).toCaseFolded());
    });
    return rows;
}
