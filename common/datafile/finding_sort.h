#pragma once

#include "common/table/table.h"

#include <QString>

// Sorts the rows of table by the cells of firstKey, then, where those are equal and secondKey is not
// empty, by the cells of secondKey; cells are compared without regard to case. The sort is stable:
// rows with equal keys keep their order, as a neighbour-swapping sort would leave them. Descending
// order reverses both keys. A key column the table lacks compares every row equal. O(n log n).
void SortRowsByKeys(CTableMulti &table, const QString &firstKey, const QString &secondKey,
                    bool ascending = true);
