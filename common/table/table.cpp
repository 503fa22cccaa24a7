#include "common/table/table.h"

#include "common/text/split_string.h"

#include <utility>

void CTable::SetMarkerLines(int start, int end)
{
    m_start = start;
    m_end = end;
}

int CTable::FindColumn(const QString &column) const
{
    return static_cast<int>(m_columns.indexOf(column));
}

void CTable::ParseColumns(const QString &line, const QString &separator)
{
    m_columns = SplitString(line, separator);
}

int CTable::ParseRow(const QString &line, const QString &separator)
{
    return AddRow(SplitString(line, separator));
}

QString CTable::GetValue(int row, const QString &column) const
{
    const int c = FindColumn(column);
    if (c < 0)
        return kErrorOutOfBounds;
    const QStringList *cells = GetRow(row);
    if (!cells)
        return kErrorNull;
    if (c >= cells->size())
        return kErrorOutOfBounds;
    return cells->at(c);
}

QString CTable::GetRowText(int row) const
{
    const QStringList *cells = GetRow(row);
    return cells ? cells->join(QLatin1Char('\t')) : QString();
}

CTableMulti::CTableMulti(const QString &name, const QString &columns)
{
    SetName(name);
    SetColumns(columns, QStringLiteral("\t"));
}

bool CTableMulti::DeleteRow(int row)
{
    if (!isRow(row))
        return false;
    const auto at = m_rows.begin() + row;
    **at = QStringList();
    m_freePlaces.push_back(*at);
    m_rows.erase(at);
    return true;
}

bool CTableMulti::SetValue(int row, const QString &column, const QString &value)
{
    return SetCell(row, FindColumn(column), value);
}

bool CTableMulti::SetCell(int row, int column, const QString &value)
{
    if (!isRow(row) || column < 0 || column >= m_columns.size())
        return false;
    (*m_rows[static_cast<size_t>(row)])[column] = value;
    return true;
}

void CTableMulti::Clear()
{
    m_rows.clear();
    m_store.clear();
    m_freePlaces.clear();
    m_columns.clear();
}

int CTableMulti::AddRow(const QStringList &values)
{
    if (values.size() != m_columns.size())
        return -1;
    QStringList *cells = freePlace();
    *cells = values;
    m_rows.push_back(cells);
    return GetRowCount() - 1;
}

const QStringList *CTableMulti::GetRow(int row) const
{
    return isRow(row) ? m_rows[static_cast<size_t>(row)] : nullptr;
}

void CTableMulti::ReorderRows(const std::vector<int> &order)
{
    Q_ASSERT(order.size() == m_rows.size());
    std::vector<QStringList *> sorted;
    sorted.reserve(m_rows.size());
    for (int from : order)
        sorted.push_back(m_rows[static_cast<size_t>(from)]);
    m_rows = std::move(sorted);
}

QStringList *CTableMulti::freePlace()
{
    if (m_freePlaces.empty())
        return &m_store.emplace_back();
    QStringList *place = m_freePlaces.back();
    m_freePlaces.pop_back();
    return place;
}

CTableSingle::CTableSingle(const QString &name, const QString &columns)
{
    SetName(name);
    SetColumns(columns, QStringLiteral("\t"));
}

bool CTableSingle::DeleteRow(int row)
{
    if (row < 0 || row >= m_values.size())
        return false;
    m_values.removeAt(row);
    return true;
}

bool CTableSingle::SetValue(int, const QString &, const QString &)
{
    return false;
}

void CTableSingle::Clear()
{
    m_values.clear();
    m_columns.clear();
}

int CTableSingle::AddRow(const QStringList &values)
{
    m_values = values;
    const qsizetype columns = m_columns.size();
    if (m_values.size() > columns)
        m_values.resize(columns);
    while (m_values.size() < columns)
        m_values.append(QStringLiteral("-"));
    return 0;
}

const QStringList *CTableSingle::GetRow(int) const
{
    return &m_values;
}
