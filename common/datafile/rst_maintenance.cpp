// CFileRST: deleting installations, programs and PCs, blanking personal data, recounting, sorting.

#include "common/datafile/file_rst.h"

#include "common/datafile/finding_sort.h"
#include "common/datafile/table_cells.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>

namespace {

const QString kId = QStringLiteral("ID");
const QString kUserId = QStringLiteral("USER_ID");
const QString kSwId = QStringLiteral("SW_ID");
const QString kInstallCount = QStringLiteral("INSTALL_CNT");
const QString kRightCount = QStringLiteral("RIGHT_CNT");

// The rows among rows that table has, each once.
std::set<int> existingRows(const CTableMulti &table, const std::vector<int> &rows)
{
    std::set<int> existing;
    for (int row : rows) {
        if (row >= 0 && row < table.GetRowCount())
            existing.insert(row);
    }
    return existing;
}

// Deletes the chosen rows of table and returns the cells of their column, in table order.
QSet<QString> deleteRows(CTableMulti &table, const std::set<int> &rows, const QString &column)
{
    const int index = table.FindColumn(column);
    QSet<QString> deleted;
    int row = -1;
    RemoveRowsWhere(table, [&](const QStringList &cells) {
        if (rows.count(++row) == 0)
            return false;
        deleted.insert(CellOf(cells, index));
        return true;
    });
    return deleted;
}

// Deletes the rows of table whose column holds one of keys (compared exactly); the number deleted.
int deleteRowsWithKey(CTableMulti &table, const QString &column, const QSet<QString> &keys)
{
    const int index = table.FindColumn(column);
    return RemoveRowsWhere(table,
                           [&](const QStringList &cells) { return keys.contains(CellOf(cells, index)); });
}

// Sets INSTALL_CNT of the program at row to installed and keeps its RIGHT_CNT within 0 and it.
void setInstallCount(CTableMulti &programs, int row, int installed)
{
    const int owned = std::min(installed, ReadCount(programs.GetValue(row, kRightCount)));
    programs.SetValue(row, kInstallCount, QString::number(installed));
    programs.SetValue(row, kRightCount, QString::number(owned));
}

// The "#USERINFO" column of a BlankUserInfoColumn code; empty for an unknown code.
QString blankedColumn(int code)
{
    switch (code) {
    case CFileRST::kBlankGroupName:
        return QStringLiteral("GROUP_NAME");
    case CFileRST::kBlankUserName:
        return QStringLiteral("USER_NAME");
    case CFileRST::kBlankPcName:
        return QStringLiteral("PC_NAME");
    case CFileRST::kBlankPcIp:
        return QStringLiteral("PC_IP");
    default:
        return {};
    }
}

} // namespace

bool CFileRST::DeleteInstallations(int swRow, const std::vector<int> &ordinals)
{
    if (ordinals.empty() || swRow < 0 || swRow >= m_swList->GetRowCount())
        return false;
    const QString programId = m_swList->GetValue(swRow, kId);
    const std::set<int> chosen(ordinals.cbegin(), ordinals.cend());
    const int swIdColumn = m_pcHistory->FindColumn(kSwId);
    int ordinal = 0;
    const int deleted = RemoveRowsWhere(*m_pcHistory, [&](const QStringList &cells) {
        return CellOf(cells, swIdColumn) == programId && chosen.count(++ordinal) > 0;
    });
    if (deleted == 0)
        return false;
    setInstallCount(*m_swList, swRow,
                    std::max(0, ReadCount(m_swList->GetValue(swRow, kInstallCount)) - deleted));
    RemoveUninstalledSw();
    return true;
}

bool CFileRST::DeleteSwRows(const std::vector<int> &rows)
{
    const std::set<int> chosen = existingRows(*m_swList, rows);
    if (chosen.empty())
        return false;
    deleteRowsWithKey(*m_pcHistory, kSwId, deleteRows(*m_swList, chosen, kId));
    RemoveUninstalledSw();
    return true;
}

bool CFileRST::DeleteUserRows(const std::vector<int> &rows)
{
    const std::set<int> chosen = existingRows(*m_userInfo, rows);
    if (!chosen.empty()) {
        deleteRowsWithKey(*m_pcHistory, kUserId, deleteRows(*m_userInfo, chosen, kId));
        RecountInstalls();
    }
    RemoveUninstalledSw();
    return !chosen.empty();
}

bool CFileRST::BlankUserInfoColumn(int code)
{
    const QString column = blankedColumn(code);
    for (int row = 0; !column.isEmpty() && row < m_userInfo->GetRowCount(); ++row)
        m_userInfo->SetValue(row, column, QStringLiteral("-"));
    return true;
}

bool CFileRST::RecountInstalls()
{
    const int swIdColumn = m_pcHistory->FindColumn(kSwId);
    QHash<QString, int> installs;
    for (int row = 0; row < m_pcHistory->GetRowCount(); ++row)
        ++installs[CellAt(*m_pcHistory, row, swIdColumn)];
    for (int row = 0; row < m_swList->GetRowCount(); ++row)
        setInstallCount(*m_swList, row, installs.value(m_swList->GetValue(row, kId), 0));
    SetBaseInfoValue(QStringLiteral("PC_COUNT"), QString::number(m_userInfo->GetRowCount()));
    return true;
}

bool CFileRST::RemoveUninstalledSw()
{
    const int column = m_swList->FindColumn(kInstallCount);
    // Only a count that is a number and 0: "-" or other text is no count, and its row stays.
    RemoveRowsWhere(*m_swList, [&](const QStringList &cells) {
        bool isNumber = false;
        const int count = CellOf(cells, column).trimmed().toInt(&isNumber);
        return isNumber && count == 0;
    });
    return true;
}

bool CFileRST::SortSwList(const QString &firstKey, bool ascending, const QString &secondKey)
{
    SortRowsByKeys(*m_swList, firstKey, secondKey, ascending);
    return true;
}
