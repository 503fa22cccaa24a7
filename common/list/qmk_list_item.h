#pragma once

#include <QString>
#include <QStringList>

// One row of a list: one text per column, a tag text, a check flag and an integer of data.
// Rows are values: copying one copies every member.
class CQmkListItem
{
public:
    CQmkListItem() = default;
    // A row whose column 0 holds text.
    explicit CQmkListItem(const QString &text);

    int ColumnCount() const { return static_cast<int>(m_texts.size()); }
    // The column's text; empty when the row has no such column.
    QString GetText(int column) const;
    const QStringList &GetTexts() const { return m_texts; }
    // Stores the text, growing the row with empty texts up to the column; false for a negative column.
    bool SetText(int column, const QString &text);

    QString GetTag() const { return m_tag; }
    void SetTag(const QString &tag) { m_tag = tag; }
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    // -1 until set.
    int GetData() const { return m_data; }
    void SetData(int data) { m_data = data; }

private:
    QStringList m_texts;
    QString m_tag;
    bool m_checked = false;
    int m_data = -1;
};
