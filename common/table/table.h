#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// One named section of a data file: column names and rows of text cells. Cells are texts; a missing
// value is "-". Column names are compared exactly. A table is used by one thread at a time.
class CTable
{
public:
    // Values that GetValue returns when a lookup fails; callers show them as they are.
    static inline const QString kErrorOutOfBounds = QStringLiteral("ERROR : Out Of Bounds Index");
    static inline const QString kErrorNull = QStringLiteral("ERROR : NULL");

    virtual ~CTable() = default;
    CTable(const CTable &) = delete;
    CTable &operator=(const CTable &) = delete;

    virtual bool DeleteRow(int row) = 0;
    virtual bool SetValue(int row, const QString &column, const QString &value) = 0;
    // Index of the first column named exactly column; -1 when there is none.
    virtual int FindColumn(const QString &column) const;
    virtual void Clear() = 0;
    // Replaces the columns by the pieces of line (SplitString).
    virtual void ParseColumns(const QString &line, const QString &separator);
    virtual int GetRowCount() const = 0;
    // Returns the new row's index, or -1 when the table refuses the values and stays unchanged.
    virtual int AddRow(const QStringList &values) = 0;
    // As AddRow on the pieces of line (SplitString).
    virtual int ParseRow(const QString &line, const QString &separator);
    // The row's cells, owned by the table and valid until the row is deleted or the table cleared;
    // null when there is no such row.
    virtual const QStringList *GetRow(int row) const = 0;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    // Line numbers of the section's markers in the file last loaded; -1 before.
    int GetStartLine() const { return m_start; }
    int GetEndLine() const { return m_end; }
    void SetMarkerLines(int start, int end);

    void SetColumns(const QString &line, const QString &separator) { ParseColumns(line, separator); }
    int InsertRow(const QString &line, const QString &separator) { return ParseRow(line, separator); }
    // The cell, or kErrorOutOfBounds when the column is unknown, kErrorNull when the row is missing.
    QString GetValue(int row, const QString &column) const;
    // The row's cells joined by TAB: the row's line in a data file; "" for a missing row.
    QString GetRowText(int row) const;
    QStringList GetColumns() const { return m_columns; }

protected:
    CTable() = default;

    QStringList m_columns;

private:
    QString m_name;
    int m_start = -1;
    int m_end = -1;
};

// A section of any number of rows; every row holds exactly as many cells as there are columns.
class CTableMulti final : public CTable
{
public:
    CTableMulti() = default;
    CTableMulti(const QString &name, const QString &columns);

    bool DeleteRow(int row) override;
    bool SetValue(int row, const QString &column, const QString &value) override;
    void Clear() override;
    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    int AddRow(const QStringList &values) override;
    const QStringList *GetRow(int row) const override;

    // Sets one cell by column index; false when row or column is out of range.
    bool SetCell(int row, int column, const QString &value);
    // Puts the rows in the order given by a permutation of 0..count-1 (order[i] = old index of new row i).
    void ReorderRows(const std::vector<int> &order);

private:
    bool isRow(int row) const { return row >= 0 && row < GetRowCount(); }
    // A place in m_store for a new row: one a deleted row left, else a new one.
    QStringList *freePlace();

    // The rows in order. Each lives in m_store, which never moves what it holds, so a row keeps its
    // address until it is deleted; packed there, a row costs no allocation of its own.
    std::vector<QStringList *> m_rows;
    std::deque<QStringList> m_store;
    std::vector<QStringList *> m_freePlaces;
};

// A section of exactly one row, such as "#HEADER": the row is cut or padded with "-" to the columns.
class CTableSingle final : public CTable
{
public:
    CTableSingle() = default;
    CTableSingle(const QString &name, const QString &columns);

    // Removes the value at index row; later values move left.
    bool DeleteRow(int row) override;
    // Always refused: a single-row section changes only through AddRow or ParseRow.
    bool SetValue(int row, const QString &column, const QString &value) override;
    void Clear() override;
    int GetRowCount() const override { return m_values.isEmpty() ? 0 : 1; }
    int AddRow(const QStringList &values) override;
    // The one row's values, whatever the index.
    const QStringList *GetRow(int row) const override;

private:
    QStringList m_values;
};
