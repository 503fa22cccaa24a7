#include "agent/app/core/user/rights_holders.h"

#include "common/table/table.h"
#include "common/text/cell_text.h"

#include <QSet>

#include <algorithm>

QStringList RightsHoldersOf(const CTableMulti &checkList)
{
    const QString column = QStringLiteral("DISP_COMPANY");
    QSet<QString> seen;
    QStringList holders;
    for (int row = 0; row < checkList.GetRowCount(); ++row) {
        const QString holder = checkList.GetValue(row, column);
        if (holder.trimmed().isEmpty() || holder == u"-" || holder == CTable::kErrorOutOfBounds
            || seen.contains(holder))
            continue;
        seen.insert(holder);
        holders << holder;
    }
    std::sort(holders.begin(), holders.end(), [](const QString &a, const QString &b) {
        const int order = CompareText(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return holders;
}

QMap<QString, int> ChosenHolderMap(const QStringList &chosen)
{
    QMap<QString, int> map;
    for (const QString &holder : chosen)
        map.insert(holder, 1);
    return map;
}

QString CheckChosenHolders(const QStringList &chosen)
{
    return chosen.isEmpty() ? QStringLiteral("점검할 저작권사를 하나 이상 선택하세요.") : QString();
}
