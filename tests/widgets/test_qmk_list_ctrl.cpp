/*
 * Tests the list control through the input a user gives it: header clicks, the space key, clicks
 * on check boxes, double clicks and tool tips. ListFixture shows a list of three rows whose tags
 * identify them after sorting, and computes the points to click. Results are read both from the
 * control's own items and through the model, as the view does, because the two differ while the
 * list is filtered or an update is open. An insertion opens such an update, and EndUpdate closes
 * it.
 */
#include "widgets/list/qmk_list_ctrl.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>

namespace {

constexpr int kTestListId = 1000;

// A shown list of two columns; rows (column 0, column 1, tag): (b, 2, tag-b), (c, 1, tag-c), (a, 3, tag-a).
class ListFixture
{
public:
    // The list is sized and shown because the tests click at real positions, which exist only once
    // rows and columns are laid out.
    ListFixture() : list(kTestListId)
    {
        list.InsertColumn(0, u"이름"_qs, 120);
        list.InsertColumn(1, u"번호"_qs, 80);
        Fill({u"b"_qs, u"c"_qs, u"a"_qs}, {u"2"_qs, u"1"_qs, u"3"_qs});
        list.resize(400, 300);
        list.show();
    }

    // Replaces all rows. second must be at least as long as first, whose length sets the number of
    // rows. Without EndUpdate the model would go on giving empty texts.
    void Fill(const QStringList &first, const QStringList &second)
    {
        list.DeleteAllItems();
        for (int i = 0; i < first.size(); ++i) {
            const int row = list.AddRow({first.at(i), second.at(i)});
            list.SetItemTag(row, u"tag-"_qs + first.at(i));
        }
        list.EndUpdate();
    }

    void ClickHeader(int column)
    {
        // The click goes to the header's viewport, the widget that takes its mouse input. For
        // column 1 the point lies at 120 + 80 / 2 = 160.
        QHeaderView *header = list.horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    // A double click as a window system delivers it: press, release, press, double click, release.
    // (QTest::mouseDClick alone sends only the double-click event.)
    void DoubleClick(const QPoint &point)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, point);
    }

    QPoint CellCentre(int row, int column) const
    {
        // In viewport coordinates, so it reflects the current layout and must be asked for again
        // after a change to it.
        return list.visualRect(list.model()->index(row, column)).center();
    }

    QPoint CheckBoxCentre(int row) const
    {
        // Asks the style where it draws the box, with an option filled in as for painting the
        // cell. The check-indicator feature has to be set, since the style leaves no room for a
        // box without it.
        const QModelIndex index = list.model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
    }

    // A column as the view shows it, asked through the model as the view asks.
    QStringList ViewColumn(int column) const
    {
        QStringList texts;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            texts.append(list.model()->index(row, column).data().toString());
        return texts;
    }

    CQmkListCtrl list;
};

} // namespace

class TestQmkListCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addRow_data();
    void addRow();
    void headerClicks_data();
    void headerClicks();
    void headerClickOnEmptyList();
    void selectionFollowsSortedRow();
    void noTextUntilEndUpdate();
    void spaceKey_data();
    void spaceKey();
    void checkBoxClick_data();
    void checkBoxClick();
    void doubleClickAfterSort_data();
    void doubleClickAfterSort();
    void textColourFollowsTheRow();
    void cutTextShowsAsTip_data();
    void cutTextShowsAsTip();
};

void TestQmkListCtrl::addRow_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("stored");

    // The list has two columns, yet the third text is kept in the item.
    QTest::newRow("a text per column")
        << QStringList{u"d"_qs, u"4"_qs, u"x"_qs} << QStringList{u"d"_qs, u"4"_qs, u"x"_qs};
    QTest::newRow("no texts: one empty column") << QStringList() << QStringList{QString()};
}

void TestQmkListCtrl::addRow()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, stored);

    ListFixture fixture;
    // The fixture has rows 0 to 2, so the new one is row 3.
    QCOMPARE(fixture.list.AddRow(texts), 3);
    QCOMPARE(fixture.list.GetItem(3)->GetTexts(), stored);
}

void TestQmkListCtrl::headerClicks_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("shown");

    // An empty text in this column means that no filter is set.
    const QString none;
    QTest::newRow("same column once: ascending")
        << none << QList<int>{0} << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("same column twice: descending")
        << none << QList<int>{0, 0} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs};
    // Column 1 ascending is 1, 2, 3, which belongs to c, b, a.
    QTest::newRow("another column starts ascending")
        << none << QList<int>{0, 1} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs};
    // A column remembers its own direction: column 0 was ascending on the first click, so its
    // second click is descending although column 1 was sorted in between.
    QTest::newRow("back to the first column: it flips")
        << none << QList<int>{0, 1, 0} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs};
    QTest::newRow("filtered: sorts only the shown rows")
        << u"b"_qs << QList<int>{0} << QStringList{u"a"_qs, u"c"_qs};
}

void TestQmkListCtrl::headerClicks()
{
    QFETCH(QString, hidden);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, shown);

    ListFixture fixture;
    QCOMPARE(fixture.list.objectName(), QString::number(kTestListId));
    // Set before the clicks, so that the sort meets a list that is already filtered.
    if (!hidden.isEmpty())
        fixture.list.ShowFiltered([&hidden](const CQmkListItem &item) { return item.GetText(0) != hidden; });
    for (int column : columns)
        fixture.ClickHeader(column);
    QCOMPARE(fixture.ViewColumn(0), shown);

    // The model's own order changes only when it is the one shown.
    QStringList model;
    for (int row = 0; row < fixture.list.RowCount(); ++row)
        model.append(fixture.list.GetItem(row)->GetText(0));
    // Under a filter the order of insertion b, c, a must survive, with the hidden row still in its
    // place.
    QCOMPARE(model, hidden.isEmpty() ? shown : QStringList({u"b"_qs, u"c"_qs, u"a"_qs}));
}

void TestQmkListCtrl::headerClickOnEmptyList()
{
    ListFixture fixture;
    fixture.Fill({}, {});
    // The header stays visible and can be clicked even without rows.
    fixture.ClickHeader(0);
    QCOMPARE(fixture.list.model()->rowCount(), 0);

    // The click on the empty list used up no direction: the first sort is still ascending.
    fixture.Fill({u"b"_qs, u"a"_qs}, {u"1"_qs, u"2"_qs});
    // Had the earlier click been counted, this one would sort descending and give b, a.
    fixture.ClickHeader(0);
    QCOMPARE(fixture.ViewColumn(0), (QStringList{u"a"_qs, u"b"_qs}));
}

void TestQmkListCtrl::selectionFollowsSortedRow()
{
    ListFixture fixture;
    fixture.list.selectRow(0);
    QCOMPARE(fixture.list.GetItemText(0, 0), u"b"_qs);

    // Sorting gives a, b, c, so the selected b moves from row 0 to row 1 and the selection has to
    // move with it.
    fixture.ClickHeader(0);
    QCOMPARE(fixture.list.SelectedRows(), QList<int>{1});
    QCOMPARE(fixture.list.GetItemText(1, 0), u"b"_qs);
}

void TestQmkListCtrl::noTextUntilEndUpdate()
{
    ListFixture fixture;
    // Selected beforehand to show at the end that the selection outlives the update.
    fixture.list.selectRow(1);
    QVERIFY(fixture.list.updatesEnabled());

    // A position past the end appends; the return value is the row really used, 3.
    QCOMPARE(fixture.list.InsertItem(1000, u"d"_qs), 3);
    fixture.list.SetItemText(3, 1, u"4"_qs);
    // The first insertion has switched off painting. The new item can already be changed through
    // the control, while the model still reports the old 3 rows.
    QVERIFY(!fixture.list.updatesEnabled());
    QCOMPARE(fixture.list.model()->rowCount(), 3);
    // Even the rows that were there before have no text during the update.
    QCOMPARE(fixture.ViewColumn(0), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(fixture.ViewColumn(1), (QStringList{QString(), QString(), QString()}));

    fixture.list.EndUpdate();
    // One EndUpdate closes the whole update, however many changes were made in it.
    QVERIFY(fixture.list.updatesEnabled());
    QCOMPARE(fixture.ViewColumn(0), (QStringList{u"b"_qs, u"c"_qs, u"a"_qs, u"d"_qs}));
    QCOMPARE(fixture.ViewColumn(1), (QStringList{u"2"_qs, u"1"_qs, u"3"_qs, u"4"_qs}));
    QCOMPARE(fixture.list.SelectedRows(), QList<int>{1});
}

void TestQmkListCtrl::spaceKey_data()
{
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("checked");

    QTest::newRow("check boxes: space checks the current row") << true << false << 1 << true;
    QTest::newRow("check boxes: space again unchecks it") << true << false << 2 << false;
    // A filtered list does not let the user change check marks, here by key and in checkBoxClick
    // by mouse.
    QTest::newRow("filtered: space is refused") << true << true << 1 << false;
    QTest::newRow("no check boxes: space checks nothing") << false << false << 1 << false;
}

void TestQmkListCtrl::spaceKey()
{
    QFETCH(bool, checkBoxes);
    QFETCH(bool, filtered);
    QFETCH(int, presses);
    QFETCH(bool, checked);

    ListFixture fixture;
    CQmkListCtrl &list = fixture.list;
    // The call alone turns the check boxes on, even with false; without it the list has none, as
    // the last line of the test confirms.
    if (checkBoxes)
        list.SetCheck(0, false);
    // A filter that lets every row through changes nothing on screen, so a refusal can only come
    // from the filtered state itself.
    if (filtered)
        list.ShowFiltered([](const CQmkListItem &) { return true; });
    // The current cell is in column 1, while the box is in column 0: the space key acts on the
    // row, not on the cell.
    list.setCurrentIndex(list.model()->index(1, 1));

    for (int i = 0; i < presses; ++i)
        QTest::keyClick(&list, Qt::Key_Space);

    // Both calls mean the same row, since no row is hidden; row 0 must stay unchecked whatever
    // happens to row 1.
    QCOMPARE(list.GetCheck(1), checked);
    QCOMPARE(list.GetShownItem(1)->IsChecked(), checked);
    QCOMPARE(list.GetCheck(0), false);
    QCOMPARE(list.IsCheckBoxMode(), checkBoxes);
}

void TestQmkListCtrl::checkBoxClick_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("handlerCalls");

    QTest::newRow("click on the box checks the row") << false << false << true << 0;
    // The first click checks the box; the second press and the double click that follow must not
    // turn it back.
    QTest::newRow("double click on the box checks once and reaches the owner") << false << true << true << 1;
    QTest::newRow("filtered: click on the box is refused") << true << false << false << 0;
}

void TestQmkListCtrl::checkBoxClick()
{
    QFETCH(bool, filtered);
    QFETCH(bool, doubleClick);
    QFETCH(bool, checked);
    QFETCH(int, handlerCalls);

    ListFixture fixture;
    CQmkListCtrl &list = fixture.list;
    list.SetCheck(0, false);
    if (filtered)
        list.ShowFiltered([](const CQmkListItem &) { return true; });
    int calls = 0;
    // Counts how often a double click reaches the owner; a single click must leave it at 0.
    list.SetDoubleClickHandler([&calls](CQmkListCtrl &, const CQmkListClick &) { ++calls; });
    QCOMPARE(list.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Computed after the boxes and the filter are set up, because it depends on the layout at that
    // moment.
    const QPoint box = fixture.CheckBoxCentre(1);
    if (doubleClick)
        fixture.DoubleClick(box);
    else
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box);

    // The item and the check state that the model hands to the view have to agree.
    QCOMPARE(list.GetShownItem(1)->IsChecked(), checked);
    QCOMPARE(list.model()->index(1, 0).data(Qt::CheckStateRole).toInt(),
             int(checked ? Qt::Checked : Qt::Unchecked));
    QCOMPARE(calls, handlerCalls);
}

void TestQmkListCtrl::doubleClickAfterSort_data()
{
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tag");

    QTest::newRow("unsorted: first row") << QList<int>{} << 0 << 0 << u"tag-b"_qs;
    QTest::newRow("ascending: first row is a") << QList<int>{0} << 0 << 1 << u"tag-a"_qs;
    QTest::newRow("descending: first row is c") << QList<int>{0, 0} << 0 << 0 << u"tag-c"_qs;
    // Sorted by column 1 the rows are c (1), b (2), a (3).
    QTest::newRow("by the second column: last row is a") << QList<int>{1} << 2 << 1 << u"tag-a"_qs;
    // Row -1 stands for a point below the last row and is also what the click must report.
    QTest::newRow("below the rows: no item") << QList<int>{0} << -1 << 0 << QString();
}

void TestQmkListCtrl::doubleClickAfterSort()
{
    QFETCH(QList<int>, columns);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, tag);

    ListFixture fixture;
    CQmkListCtrl &list = fixture.list;
    for (int sorted : columns)
        fixture.ClickHeader(sorted);

    QList<CQmkListClick> handled;
    list.SetDoubleClickHandler([&handled, &list](CQmkListCtrl &from, const CQmkListClick &click) {
        QCOMPARE(&from, &list);
        handled.append(click);
    });
    // Handler and signal are two separate ways to learn of a double click; both must fire.
    QSignalSpy signalled(&list, &CQmkListCtrl::ListDoubleClicked);

    // 100 pixels under the centre of the last row lies past the rows but still in the same column,
    // so the click is expected to name a column without a row.
    const QPoint below(fixture.CellCentre(2, column).x(), fixture.CellCentre(2, column).y() + 100);
    const QPoint point = row < 0 ? below : fixture.CellCentre(row, column);
    fixture.DoubleClick(point);

    // Exactly one report for the whole series of presses and releases.
    QCOMPARE(handled.size(), 1);
    QCOMPARE(signalled.size(), 1);
    const CQmkListClick &click = handled.first();
    QCOMPARE(click.row, row);
    QCOMPARE(click.column, column);
    QCOMPARE(click.position, point);
    // Below the rows there is no item, so the checks on it apply only where a row was hit.
    QCOMPARE(click.item.has_value(), row >= 0);
    if (row >= 0) {
        QCOMPARE(click.item->GetTag(), tag);
        // mid(4) takes off "tag-": "tag-a" leaves "a", the text of column 0.
        QCOMPARE(click.item->GetText(0), tag.mid(4));
        QCOMPARE(click.item->GetText(0), list.GetItemText(row, 0));
    }
}

void TestQmkListCtrl::textColourFollowsTheRow()
{
    ListFixture fixture;
    CQmkListCtrl &list = fixture.list;
    const QColor blue(0, 0, 255);
    list.SetTextColourRule(
        [&blue](const CQmkListItem &item) { return item.GetText(1) == u"1"_qs ? blue : QColor(); });
    // Collects one entry per row; a row without a colour yields an invalid QVariant, not a default
    // colour.
    const auto colours = [&list] {
        QList<QVariant> found;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            found.append(list.model()->index(row, 1).data(Qt::ForegroundRole));
        return found;
    };

    // Rows b, c, a; only c has "1" in column 1.
    QCOMPARE(colours(), (QList<QVariant>{QVariant(), QVariant(blue), QVariant()}));
    // The order becomes a, b, c, and the blue moves with c from row 1 to row 2.
    fixture.ClickHeader(0);
    QCOMPARE(colours(), (QList<QVariant>{QVariant(), QVariant(), QVariant(blue)}));
    // Opens an update, so the model hides the colours along with the texts and still reports three
    // rows.
    list.AddItem(u"d"_qs);
    QCOMPARE(colours(), (QList<QVariant>{QVariant(), QVariant(), QVariant()}));
}

void TestQmkListCtrl::cutTextShowsAsTip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tip");
    const QString path = u"C:\\Program Files\\Northwind Graphics\\nwpaint.exe"_qs;
    // Column 1 is 80 pixels wide, too narrow for this path but wide enough for the "1" of the next
    // case.
    QTest::newRow("cut text: the whole text") << 0 << 1 << path;
    QTest::newRow("text that fits: none") << 1 << 1 << QString();
    // The list has three rows, so row 5 lies in the empty space under them.
    QTest::newRow("below the last row: none") << 5 << 0 << QString();
}

// A tip shows a cell's whole text only where the cell cuts it.
void TestQmkListCtrl::cutTextShowsAsTip()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, tip);
    ListFixture fixture;
    CQmkListCtrl &list = fixture.list;
    list.SetItemText(0, 1, u"C:\\Program Files\\Northwind Graphics\\nwpaint.exe"_qs);
    // A tip from the previous case may still be on screen, and the visibility check below would
    // take it for a new one.
    QTRY_VERIFY(!QToolTip::isVisible());

    const int rowHeight = list.rowHeight(0);
    // Computed from the row height and not from a cell, so that it also works for a row that does
    // not exist: row 5 at a height of 20 gives 110, while three rows end at 60.
    const QPoint at(list.columnViewportPosition(column) + 10, row * rowHeight + rowHeight / 2);
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    // The event is sent directly and handled before the call returns, so there is no hover delay
    // to wait for.
    QCoreApplication::sendEvent(list.viewport(), &help);
    QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(QToolTip::text(), tip);
}

QTEST_MAIN(TestQmkListCtrl)
#include "test_qmk_list_ctrl.moc"
