#pragma once

#include "common/list/qmk_list_item.h"
#include "common/list/qmk_list_rows.h"
#include "widgets/list/qmk_list_model.h"

#include <QList>
#include <QPoint>
#include <QTableView>

#include <functional>
#include <optional>

// Where a double click on a list landed.
struct CQmkListClick
{
    int row = -1;    // shown row under the pointer; -1 below the last row
    int column = -1; // column under the pointer; -1 right of the last column
    QPoint position; // in the list's viewport
    Qt::KeyboardModifiers modifiers;
    std::optional<CQmkListItem> item; // a copy of the row's item; empty below the last row
};

// The report-style list of both programs: a table view over a CQmkListModel that holds the rows.
// Row rules are CQmkListRows' (see there for rows and shown rows, the filtered view and the display
// switch while filling). The widget adds: sorting when a heading is clicked, the space key and a
// click on the check box toggling a row in check-box mode (both refused while filtered), the
// owner's double-click handler, and info tips: a cell whose text does not fit shows it whole as its
// tip. The list carries its control id as objectName. GUI thread only.
// Whatever belongs to a row (a link, say) goes in its tag or data: they move with the row when the
// list is sorted, and a double click hands a copy of the row to the owner. An index kept beside the
// list would point at another row after a sort.
class CQmkListCtrl : public QTableView
{
    Q_OBJECT

public:
    using DoubleClickHandler = std::function<void(CQmkListCtrl &list, const CQmkListClick &click)>;
    using TextColourRule = CQmkListModel::TextColourRule;

    explicit CQmkListCtrl(int controlId, QWidget *parent = nullptr);

    // Inserts a column before column (appends when out of range) with its width in pixels
    // (0 hides it until the user drags it open); returns its index.
    int InsertColumn(int column, const QString &heading, int width, Qt::Alignment alignment = Qt::AlignLeft);
    // Shows icon beside the column's heading; nothing when the column does not exist.
    void SetColumnIcon(int column, const QIcon &icon);
    int ColumnCount() const;
    // Empty and left for a column that does not exist.
    QString GetColumnHeading(int column) const;
    Qt::Alignment GetColumnAlignment(int column) const;
    // The text colour of each shown row's cells, asked as the row is painted; an empty rule (the
    // default) or an invalid colour leaves the view's own.
    void SetTextColourRule(TextColourRule rule);
    const TextColourRule &GetTextColourRule() const;

    // Filling: the first insertion stops painting until EndUpdate. See CQmkListRows.
    int AddItem(const QString &text);
    // Appends a row holding texts from column 0 on (one empty text when texts is empty); returns its index.
    int AddRow(const QStringList &texts);
    int InsertItem(int position, const QString &text);
    bool SetItemText(int row, int column, const QString &text);
    bool SetItemTag(int row, const QString &tag);
    bool SetItemData(int row, int value);
    // Shows the rows as they are now, unfiltered, and paints again.
    void EndUpdate();
    void DeleteAllItems();
    bool DeleteItem(int row);

    // Check boxes: the first SetCheck turns check-box mode on. False for a row outside the model;
    // ToggleCheck also while filtered.
    bool SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
    bool IsCheckBoxMode() const;
    bool ToggleCheck(int row);

    // Sorts the shown rows by the column (first ascending, then flipping), with the wait cursor.
    void SortColumn(int column);
    // Shows copies of the rows that keep accepts until EndUpdate; returns how many.
    int ShowFiltered(const CQmkListRows::Filter &keep);
    bool IsFiltered() const;

    int RowCount() const;
    // The model's row; owned by the list, valid until its rows change; null outside the model.
    const CQmkListItem *GetItem(int row) const;
    int ShownRowCount() const;
    // The row shown at shownRow (display order); as GetItem otherwise.
    const CQmkListItem *GetShownItem(int shownRow) const;
    // The text shown at shownRow and column; empty when there is none.
    QString GetItemText(int shownRow, int column) const;
    // The selected shown rows, in display order.
    QList<int> SelectedRows() const;

    // Called on every left double click, before ListDoubleClicked; an empty handler removes it.
    void SetDoubleClickHandler(DoubleClickHandler handler);

Q_SIGNALS:
    // Every left double click on the list's rows area, after the handler.
    void ListDoubleClicked(const CQmkListClick &click);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void onHeaderClicked(int column);
    CQmkListClick clickAt(const QPoint &position, Qt::KeyboardModifiers modifiers) const;
    // Whether the cell's text (with its check box and icon) needs more width than the cell has.
    bool isTextCut(const QModelIndex &index) const;

    CQmkListModel *m_model;
    DoubleClickHandler m_doubleClickHandler;
    // A double click is handled whole here: the release that ends it must not toggle a check box.
    bool m_swallowRelease = false;
};
