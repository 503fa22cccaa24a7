/*
 * Checks the dialog that shows an enlarged copy of a list: the copy starts with the rows, columns,
 * marks and colours the source shows, and from then on the two change independently. SourceList
 * provides a source that is sorted, filtered, checked and coloured at once, so that a property
 * lost in copying shows up. The last test builds its own source, since it is about column widths.
 */
#include "widgets/list/list_expand_dlg.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QTest>

namespace {

// Goes by shown rows, so the result reflects the sorting and the filter.
QStringList ShownColumn(const CQmkListCtrl &list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        texts.append(list.GetItemText(row, column));
    return texts;
}

// The result list in small: three columns, the second hidden, the third right-aligned; rows
// (a, x, 1), (b, -, 2), (c, y, 3), (d, z, 4) with their tags, data and check flags; sorted
// descending and filtered to the rows whose second text is not "-".
class SourceList
{
public:
    SourceList() : list(1000)
    {
        list.InsertColumn(0, u"순번"_qs, 60);
        list.InsertColumn(1, u"최종사용일"_qs, 0);
        list.InsertColumn(2, u"비고"_qs, 90, Qt::AlignRight);
        const QStringList first{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
        const QStringList second{u"x"_qs, u"-"_qs, u"y"_qs, u"z"_qs};
        for (int i = 0; i < first.size(); ++i) {
            const int row = list.AddItem(first.at(i));
            list.SetItemText(row, 1, second.at(i));
            list.SetItemText(row, 2, QString::number(i + 1));
            // The tag and the data (0, 10, 20, 30) identify a row wherever sorting puts it; a and
            // c are checked.
            list.SetItemTag(row, u"tag-"_qs + first.at(i));
            list.SetItemData(row, i * 10);
            list.SetCheck(row, i % 2 == 0);
        }
        list.EndUpdate();
        // The first sort is ascending and the second turns it round: d, c, b, a. The filter set
        // afterwards drops b and leaves d, c, a. Sorting comes first because a sort under a filter
        // would order just the shown rows.
        list.SortColumn(0);
        list.SortColumn(0);
        list.ShowFiltered([](const CQmkListItem &item) { return item.GetText(1) != u"-"_qs; });
        // An invalid colour means that the row has none of its own; the model then returns an
        // empty QVariant for it.
        list.SetTextColourRule([](const CQmkListItem &item) {
            return item.GetText(0) == u"c"_qs ? QColor(Qt::blue) : QColor();
        });
    }

    CQmkListCtrl list;
};

} // namespace

class TestWidgetsListExpand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesTheListAsShown();
    void copySortsAlone();
    void copyWidensColumnsToTheirTexts();
};

void TestWidgetsListExpand::copiesTheListAsShown()
{
    SourceList source;
    CListExpandDlg dialog(source.list);
    const CQmkListCtrl &copy = dialog.List();

    QCOMPARE(dialog.windowTitle(), u"리스트 확대"_qs);
    QCOMPARE(copy.objectName(), u"1000"_qs);
    QCOMPARE(copy.ColumnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(copy.GetColumnHeading(column), source.list.GetColumnHeading(column));
        QCOMPARE(copy.columnWidth(column), source.list.columnWidth(column));
        QCOMPARE(copy.GetColumnAlignment(column), source.list.GetColumnAlignment(column));
    }
    // Width 0 is how the hidden column shows in the copy.
    QCOMPARE(copy.columnWidth(1), 0);

    // The copy holds just the rows that were shown, as its own complete list. That is why its row
    // numbers match the shown rows of the source in the loop below.
    QVERIFY(!copy.IsFiltered());
    QCOMPARE(ShownColumn(copy, 0), (QStringList{u"d"_qs, u"c"_qs, u"a"_qs}));
    QCOMPARE(ShownColumn(copy, 2), (QStringList{u"4"_qs, u"3"_qs, u"1"_qs}));
    for (int row = 0; row < copy.RowCount(); ++row) {
        const CQmkListItem *copied = copy.GetItem(row);
        const CQmkListItem *shown = source.list.GetShownItem(row);
        QCOMPARE(copied->GetTexts(), shown->GetTexts());
        QCOMPARE(copied->GetTag(), shown->GetTag());
        QCOMPARE(copied->GetData(), shown->GetData());
        QCOMPARE(copied->IsChecked(), shown->IsChecked());
    }
    QVERIFY(copy.IsCheckBoxMode());
    // The colour rule is carried over too: row 1 is c, which is blue, and row 0 is d, which has no
    // colour.
    QCOMPARE(copy.model()->index(1, 0).data(Qt::ForegroundRole), QVariant(QColor(Qt::blue)));
    QCOMPARE(copy.model()->index(0, 0).data(Qt::ForegroundRole), QVariant());
}

void TestWidgetsListExpand::copySortsAlone()
{
    SourceList source;
    CListExpandDlg dialog(source.list);
    // The copy takes over the sort direction as well: one more sort on column 0 turns descending
    // into ascending, which gives a, c, d.
    dialog.List().SortColumn(0);
    // Comes after the sort, so row 0 is a, which was checked and now loses its mark.
    dialog.List().ToggleCheck(0);

    QCOMPARE(ShownColumn(dialog.List(), 0), (QStringList{u"a"_qs, u"c"_qs, u"d"_qs}));
    QCOMPARE(ShownColumn(source.list, 0), (QStringList{u"d"_qs, u"c"_qs, u"a"_qs}));
    QVERIFY(!dialog.List().GetShownItem(0)->IsChecked());
    // In the source a is still the last shown row and still checked.
    QCOMPARE(source.list.GetShownItem(2)->GetText(0), u"a"_qs);
    QVERIFY(source.list.GetShownItem(2)->IsChecked());
}

// A column too narrow for its text gets wider, one wide enough keeps its width, and a hidden one
// stays hidden.
void TestWidgetsListExpand::copyWidensColumnsToTheirTexts()
{
    const QString path = u"C:\\Program Files\\Northwind Graphics\\Paint 7\\nwpaint.exe"_qs;
    CQmkListCtrl source(1000);
    source.InsertColumn(0, u"파일경로"_qs, 40);
    source.InsertColumn(1, u"비고"_qs, 300);
    source.InsertColumn(2, u"최종사용일"_qs, 0);
    // The long path also stands in the hidden column, to show that a long text does not bring that
    // column back.
    source.AddRow({path, u"-"_qs, path});
    source.EndUpdate();

    CListExpandDlg dialog(source);
    const CQmkListCtrl &copy = dialog.List();
    // Strictly wider than the bare text, since a cell also needs room for its margins.
    QVERIFY(copy.columnWidth(0) > copy.fontMetrics().horizontalAdvance(path));
    QCOMPARE(copy.columnWidth(1), 300);
    QCOMPARE(copy.columnWidth(2), 0);
    // Widening applies to the copy; the source keeps its narrow column.
    QCOMPARE(source.columnWidth(0), 40);
}

QTEST_MAIN(TestWidgetsListExpand)
#include "test_list_expand_dlg.moc"
