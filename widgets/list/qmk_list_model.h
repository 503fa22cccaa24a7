#pragma once

#include "common/list/qmk_list_rows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>

#include <functional>

// The table model of a CQmkListCtrl: owns the rows and the column headings, answers the view from
// the rows on demand, and tells the view of every change the way an owner-data list view learns of
// it: insertions, deletions and text changes made while the display is off reach the view only at
// EndUpdate. Check boxes are column 0's check state in check-box mode. Used on the GUI thread.
class CQmkListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The text colour of a row's cells; an invalid colour leaves the view's own.
    using TextColourRule = std::function<QColor(const CQmkListItem &)>;

    explicit CQmkListModel(QObject *parent = nullptr);

    const CQmkListRows &Rows() const { return m_rows; }

    // Inserts a column before column (appends when it is out of range); returns its index.
    int InsertColumn(int column, const QString &heading, Qt::Alignment alignment);
    // Shows icon beside the heading; nothing when the column does not exist.
    void SetColumnIcon(int column, const QIcon &icon);
    // The column's heading and alignment; empty and left for a column that does not exist.
    QString ColumnHeading(int column) const;
    Qt::Alignment ColumnAlignment(int column) const;
    void SetTextColourRule(TextColourRule rule);
    const TextColourRule &GetTextColourRule() const { return m_textColour; }

    // The operations of CQmkListRows, with the view told what it must know.
    int InsertItem(int position, const QString &text);
    bool SetItemText(int row, int column, const QString &text);
    bool SetItemTag(int row, const QString &tag) { return m_rows.SetItemTag(row, tag); }
    bool SetItemData(int row, int data) { return m_rows.SetItemData(row, data); }
    bool DeleteItem(int row) { return m_rows.DeleteItem(row); }
    void DeleteAllItems();
    void EndUpdate();
    bool SetCheck(int row, bool checked);
    bool ToggleCheck(int row);
    int ShowFiltered(const CQmkListRows::Filter &keep);
    // Sorts the shown rows; selected and other persistent indexes follow their rows.
    void SortColumn(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Accepts only a check state of column 0, toggling as CQmkListRows::ToggleCheck allows.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    struct Column
    {
        QString heading;
        Qt::Alignment alignment;
        QIcon icon;
    };

    bool isShownCell(int row, int column) const;
    void resizeShownRows(int newCount, const std::function<void()> &change);
    void rowsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    int alignmentOf(int column) const;
    QVariant textColourOf(int shownRow) const;

    CQmkListRows m_rows;
    QList<Column> m_columns;
    TextColourRule m_textColour;
};
