#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// Records row under key unless an earlier row holds it: in the lookup maps of the data files the
// first row of a key wins.
inline void KeepFirstRow(QHash<QString, int> &map, const QString &key, int row)
{
    if (!map.contains(key))
        map.insert(key, row);
}

// True when the map of chosen rights holders (DISP_COMPANY -> 1 when chosen) holds 1 for holder; a
// holder that is not in the map is not chosen. It only reads the map (never inserts, as operator[]
// would), so the scan's worker never writes the map that the dialog filled.
inline bool IsChosenHolder(const QMap<QString, int> &chosen, const QString &holder)
{
    return chosen.value(holder, 0) == 1;
}
