#pragma once

#include "common/table/table.h"

#include <QString>

#include <functional>

// Reads a count cell (INSTALL_CNT, RIGHT_CNT, PC_COUNT): its decimal value when it is a whole
// number of at least 0; "-", other text and negative numbers read as 0.
int ReadCount(const QString &cell);

// Reads an ID cell: its value when it is all decimal digits and fits an int; -1 otherwise.
int ReadId(const QString &cell);

// The id a new row of table gets: 1 + the largest ID cell (ReadId), so 0 for a table without rows
// or without a valid id; -1 when table is null, has no "ID" column or the largest id is INT_MAX.
int NextFreeId(const CTable *table);

// Deletes every row for which remove(row cells) is true, keeping the order of the others, in one
// pass (O(rows)); returns how many were deleted.
int RemoveRowsWhere(CTableMulti &table, const std::function<bool(const QStringList &)> &remove);

// The cell at column of row, or "-" when the row or column does not exist.
QString CellAt(const CTableMulti &table, int row, int column);
// The cell at column of one row's cells, or "-" when the column does not exist.
QString CellOf(const QStringList &cells, int column);
