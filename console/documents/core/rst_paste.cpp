#include "console/documents/core/rst_paste.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/table_cells.h"
#include "common/text/cell_text.h"

namespace {

const QString kId = QStringLiteral("ID");
const QString kCompany = QStringLiteral("COMPANY");
const QString kProduct = QStringLiteral("PRODUCT");
const QString kInstallCount = QStringLiteral("INSTALL_CNT");

int programRow(const CTableMulti &swList, const RstCopiedInstallation &copied)
{
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        if (swList.GetValue(row, kId) == copied.swId)
            return row;
    }
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        if (CompareText(swList.GetValue(row, kCompany), copied.company) == 0
            && CompareText(swList.GetValue(row, kProduct), copied.product) == 0)
            return row;
    }
    return -1;
}

} // namespace

QList<RstCopiedInstallation> CopyInstallations(const CFileRST &result, const QList<int> &historyRows)
{
    const CTableMulti &history = *result.PcHistory();
    const CTableMulti &swList = *result.SwList();
    QList<RstCopiedInstallation> copied;
    for (const int row : historyRows) {
        if (row < 0 || row >= history.GetRowCount())
            continue;
        RstCopiedInstallation installation;
        installation.swId = history.GetValue(row, QStringLiteral("SW_ID"));
        for (int program = 0; program < swList.GetRowCount(); ++program) {
            if (swList.GetValue(program, kId) == installation.swId) {
                installation.company = swList.GetValue(program, kCompany);
                installation.product = swList.GetValue(program, kProduct);
                break;
            }
        }
        installation.exeFile = history.GetValue(row, QStringLiteral("EXE_FILE"));
        installation.path = history.GetValue(row, QStringLiteral("PATH"));
        installation.createDate = history.GetValue(row, QStringLiteral("CREATE_DATE"));
        installation.serialNo = history.GetValue(row, QStringLiteral("SERIAL_NO"));
        installation.installDate = history.GetValue(row, QStringLiteral("INSTALL_DATE"));
        copied << installation;
    }
    return copied;
}

RstPasteResult PasteInstallation(CFileRST &result, int userRow, const RstCopiedInstallation &copied)
{
    CTableMulti &swList = *result.SwList();
    const int program = programRow(swList, copied);
    if (program < 0)
        return RstPasteResult::NoProgram;
    if (userRow < 0 || userRow >= result.UserInfo()->GetRowCount())
        return RstPasteResult::Failed;
    const QStringList cells = {result.UserInfo()->GetValue(userRow, kId),
                               swList.GetValue(program, kId),
                               copied.exeFile,
                               copied.path,
                               copied.createDate,
                               copied.serialNo,
                               copied.installDate};
    if (result.PcHistory()->AddRow(cells) < 0)
        return RstPasteResult::Failed;
    swList.SetValue(program, kInstallCount,
                    QString::number(ReadCount(swList.GetValue(program, kInstallCount)) + 1));
    return RstPasteResult::Added;
}
