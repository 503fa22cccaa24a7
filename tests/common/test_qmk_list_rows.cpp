/*
 * Tests the list model CQmkListRows and the text comparison it is expected to sort by, without any
 * window. Fill loads the rows and ends with EndUpdate, because changes to the rows reach the
 * display functions only then. ShownColumn reads the rows in display order and ModelColumn in
 * stored order, so a test can tell a change of view from a change of the rows themselves. Several
 * tests stop before EndUpdate on purpose, to check what the display may answer in between.
 */
#include "common/list/ordinal_compare.h"
#include "common/list/qmk_list_rows.h"

#include <QHash>
#include <QTest>

#include <algorithm>

namespace {

// A list of rows whose column 0 holds texts[i] and column 1 holds seconds[i] (when given).
void Fill(CQmkListRows &rows, const QStringList &texts, const QStringList &seconds = {})
{
    // Starts from an empty list, which also forgets the sort directions of earlier calls.
    rows.DeleteAllItems();
    for (int i = 0; i < texts.size(); ++i) {
        const int row = rows.AddItem(texts.at(i));
        // A shorter seconds list leaves the remaining rows without a column 1;
        // sortRowWithoutColumn depends on this.
        if (i < seconds.size())
            rows.SetItemText(row, 1, seconds.at(i));
    }
    // Turns the display back on. Without it ItemCount and DisplayText would not yet show the new
    // rows.
    rows.EndUpdate();
}

// Goes through the rows as displayed, so filtering and sorting both affect the result.
QStringList ShownColumn(const CQmkListRows &rows, int column)
{
    QStringList texts;
    for (int row = 0; row < rows.ShownRowCount(); ++row)
        texts.append(rows.GetShownItem(row)->GetText(column));
    return texts;
}

// Goes through all stored rows, including those a filter hides.
QStringList ModelColumn(const CQmkListRows &rows, int column)
{
    QStringList texts;
    for (int row = 0; row < rows.RowCount(); ++row)
        texts.append(rows.GetItem(row)->GetText(column));
    return texts;
}

int Sign(int value)
{
    // Reduces a result to -1, 0 or 1, since only the sign of a comparison matters: for -25 this is
    // 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

} // namespace

class TestQmkListRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compareOrdinal_data();
    void compareOrdinal();
    void sortDirections_data();
    void sortDirections();
    void sortMixedText_data();
    void sortMixedText();
    void sortRowWithoutColumn();
    void sortWhileFiltered();
    void insertPosition_data();
    void insertPosition();
    void noTextWhileFilling_data();
    void noTextWhileFilling();
    void checkToggling_data();
    void checkToggling();
    void checkBoxModeStartsWithFirstSetCheck();
    void setTextAndDelete();
};

// The order goes by UTF-16 code units, with no regard to language, case or numeric value.
void TestQmkListRows::compareOrdinal_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");

    QTest::newRow("equal hangul") << u"가나"_qs << u"가나"_qs << 0;
    // Z is 0x5A and a is 0x61, so every capital Latin letter comes before every small one.
    QTest::newRow("upper case before lower case") << u"Zeta"_qs << u"alpha"_qs << -1;
    QTest::newRow("latin before hangul") << u"zz"_qs << u"가"_qs << -1;
    QTest::newRow("hangul by syllable code") << u"나"_qs << u"가"_qs << 1;
    QTest::newRow("prefix first") << u"가"_qs << u"가나"_qs << -1;
    QTest::newRow("empty first") << QString() << u"A"_qs << -1;
    // The first characters decide: 1 is below 9, whatever number follows.
    QTest::newRow("digits as text, not numbers") << u"10"_qs << u"9"_qs << -1;
    // The emoji is stored as D83D DE00 and the fullwidth letter as FF21. By code units D83D is
    // smaller, although by code point the emoji would come last.
    QTest::newRow("surrogate pair before fullwidth form (code units)") << u"\U0001F600"_qs << u"Ａ"_qs << -1;
}

void TestQmkListRows::compareOrdinal()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);

    QCOMPARE(Sign(CompareOrdinal(a, b)), sign);
    // Swapping the arguments must flip the sign; a sort needs this to give a consistent order.
    QCOMPARE(Sign(CompareOrdinal(b, a)), -sign);
}

void TestQmkListRows::sortDirections_data()
{
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("firstColumn");
    QTest::addColumn<int>("lastOrder");

    // Rows (column 0, column 1): (b, 2), (c, 1), (a, 3).
    QTest::newRow("first sort ascending")
        << QList<int>{0} << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << int(Qt::AscendingOrder);
    QTest::newRow("same column twice: descending")
        << QList<int>{0, 0} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs} << int(Qt::DescendingOrder);
    QTest::newRow("third time ascending again")
        << QList<int>{0, 0, 0} << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << int(Qt::AscendingOrder);
    // Column 1 ascending is 1, 2, 3, which belongs to the rows c, b, a.
    QTest::newRow("another column starts ascending")
        << QList<int>{0, 1} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs} << int(Qt::AscendingOrder);
    // The sort by column 1 in between does not reset column 0, whose second sort is therefore
    // descending. The rows look the same as in the case above, so lastOrder tells the two apart.
    QTest::newRow("each column keeps its own direction")
        << QList<int>{0, 1, 0} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs} << int(Qt::DescendingOrder);
}

void TestQmkListRows::sortDirections()
{
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, firstColumn);
    QFETCH(int, lastOrder);

    CQmkListRows rows;
    Fill(rows, {u"b"_qs, u"c"_qs, u"a"_qs}, {u"2"_qs, u"1"_qs, u"3"_qs});
    for (int column : columns)
        rows.SortColumn(column);

    QCOMPARE(ShownColumn(rows, 0), firstColumn);
    QCOMPARE(int(*rows.SortOrderOf(columns.last())), lastOrder);
    // Pairs each first text with its second, to check that sorting moves whole rows and not just
    // one column.
    const QHash<QString, QString> secondOf{{u"a"_qs, u"3"_qs}, {u"b"_qs, u"2"_qs}, {u"c"_qs, u"1"_qs}};
    for (int row = 0; row < rows.ShownRowCount(); ++row)
        QCOMPARE(rows.GetShownItem(row)->GetText(1), secondOf.value(rows.GetShownItem(row)->GetText(0)));

    rows.DeleteAllItems();
    // Once the list is emptied no column has a direction, so the next sort would start ascending
    // again.
    QVERIFY(!rows.SortOrderOf(columns.last()));
}

void TestQmkListRows::sortMixedText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ascending");

    // The two words beginning with 하 and 한 are ordered by their first syllables, D558 and D55C.
    QTest::newRow("hangul after latin, by syllable code")
        << QStringList{u"하늘"_qs, u"가나다"_qs, u"Office"_qs, u"한글"_qs, u"가"_qs}
        << QStringList{u"Office"_qs, u"가"_qs, u"가나다"_qs, u"하늘"_qs, u"한글"_qs};
    QTest::newRow("upper case before lower case")
        << QStringList{u"beta"_qs, u"Beta"_qs, u"alpha"_qs, u"Alpha"_qs}
        << QStringList{u"Alpha"_qs, u"Beta"_qs, u"alpha"_qs, u"beta"_qs};
    // The dash, 2D, precedes the digits; 10 is a prefix of 100, and both come before 9.
    QTest::newRow("numbers and dashes as text") << QStringList{u"10"_qs, u"9"_qs, u"100"_qs, u"-"_qs}
                                                << QStringList{u"-"_qs, u"10"_qs, u"100"_qs, u"9"_qs};
    QTest::newRow("mixed scripts and a surrogate pair")
        << QStringList{u"ＡＢ"_qs, u"\U0001F600"_qs, u"가"_qs, u"A가"_qs}
        << QStringList{u"A가"_qs, u"가"_qs, u"\U0001F600"_qs, u"ＡＢ"_qs};
}

void TestQmkListRows::sortMixedText()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);

    CQmkListRows rows;
    Fill(rows, texts);
    rows.SortColumn(0);
    QCOMPARE(ShownColumn(rows, 0), ascending);

    // The texts in each row are all different, so descending is the exact reverse and ties play no
    // part.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    rows.SortColumn(0);
    QCOMPARE(ShownColumn(rows, 0), descending);
}

void TestQmkListRows::sortRowWithoutColumn()
{
    CQmkListRows rows;
    // Only x gets a second text here. z gets its own on the next line, and y stays without one.
    Fill(rows, {u"x"_qs, u"y"_qs, u"z"_qs}, {u"b"_qs});
    rows.SetItemText(2, 1, u"a"_qs);

    // Row y has no column 1: it sorts as empty text, before the others; equal texts keep their order.
    rows.SortColumn(1);
    QCOMPARE(ShownColumn(rows, 0), (QStringList{u"y"_qs, u"z"_qs, u"x"_qs}));
    rows.SortColumn(1);
    QCOMPARE(ShownColumn(rows, 0), (QStringList{u"x"_qs, u"z"_qs, u"y"_qs}));
}

void TestQmkListRows::sortWhileFiltered()
{
    CQmkListRows rows;
    Fill(rows, {u"d"_qs, u"a"_qs, u"c"_qs, u"b"_qs, u"e"_qs});
    const int shown = rows.ShowFiltered([](const CQmkListItem &item) { return item.GetText(0) != u"b"_qs; });
    QCOMPARE(shown, 4);
    QCOMPARE(rows.ItemCount(), 4);

    // Returns one old position for each shown row, so its size is 4 and not 5.
    const std::vector<int> oldPositions = rows.SortColumn(0);
    QCOMPARE(oldPositions.size(), size_t(4));
    QCOMPARE(ShownColumn(rows, 0), (QStringList{u"a"_qs, u"c"_qs, u"d"_qs, u"e"_qs}));
    // Sorting under a filter reorders the view alone; the stored rows keep the order they were
    // added in.
    QCOMPARE(ModelColumn(rows, 0), (QStringList{u"d"_qs, u"a"_qs, u"c"_qs, u"b"_qs, u"e"_qs}));
    // Row 4 exists in the model, but only rows 0 to 3 are shown, so the display has no text for
    // it.
    QVERIFY(!rows.DisplayText(4, 0));

    // EndUpdate drops the filter and the sorted view with it: all five rows are back in stored
    // order.
    rows.EndUpdate();
    QVERIFY(!rows.IsFiltered());
    QCOMPARE(rows.ItemCount(), 5);
    QCOMPARE(ShownColumn(rows, 0), ModelColumn(rows, 0));
}

// result is the place where the row really ended up, which differs from position when that is
// negative or past the end.
void TestQmkListRows::insertPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("order");

    const QStringList appended{u"a"_qs, u"b"_qs, u"c"_qs, u"x"_qs};
    QTest::newRow("at 1000 in 3 rows appends") << 1000 << 3 << appended;
    QTest::newRow("at the row count appends") << 3 << 3 << appended;
    QTest::newRow("-1 appends") << -1 << 3 << appended;
    QTest::newRow("another negative appends") << -7 << 3 << appended;
    QTest::newRow("at 0 goes first") << 0 << 0 << QStringList{u"x"_qs, u"a"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("in the middle, returns its place")
        << 1 << 1 << QStringList{u"a"_qs, u"x"_qs, u"b"_qs, u"c"_qs};
}

void TestQmkListRows::insertPosition()
{
    QFETCH(int, position);
    QFETCH(int, result);
    QFETCH(QStringList, order);

    CQmkListRows rows;
    Fill(rows, {u"a"_qs, u"b"_qs, u"c"_qs});
    // EndUpdate is not called, so the checks below use RowCount and ModelColumn, which see the new
    // row at once.
    QCOMPARE(rows.InsertItem(position, u"x"_qs), result);
    QCOMPARE(rows.RowCount(), 4);
    QCOMPARE(ModelColumn(rows, 0), order);
}

void TestQmkListRows::noTextWhileFilling_data()
{
    QTest::addColumn<QString>("fill");
    // The count the view still holds during filling: 3 from the last EndUpdate, or 0 because
    // DeleteAllItems takes effect at once.
    QTest::addColumn<int>("itemCountWhileFilling");

    QTest::newRow("append to a shown list") << u"add"_qs << 3;
    QTest::newRow("insert at the top of a shown list") << u"insert"_qs << 3;
    QTest::newRow("empty and refill") << u"refill"_qs << 0;
}

void TestQmkListRows::noTextWhileFilling()
{
    QFETCH(QString, fill);
    QFETCH(int, itemCountWhileFilling);

    CQmkListRows rows;
    Fill(rows, {u"a"_qs, u"b"_qs, u"c"_qs});
    // Turns on check boxes, so that a missing DisplayCheck answer later comes from filling and not
    // from their being off.
    rows.SetCheck(0, true);
    QCOMPARE(rows.DisplayText(0, 0), std::optional<QString>(u"a"_qs));

    if (fill == u"refill"_qs) {
        rows.DeleteAllItems();
        rows.SetCheck(0, true);
        for (const QString &text : {u"a"_qs, u"b"_qs, u"c"_qs})
            rows.AddItem(text);
    }
    // row is 0 after the insert and 3 in the other two cases, where x comes after a, b and c.
    const int row = fill == u"insert"_qs ? rows.InsertItem(0, u"x"_qs) : rows.AddItem(u"x"_qs);
    rows.SetItemText(row, 1, u"second"_qs);

    QVERIFY(!rows.IsDisplayOn());
    QCOMPARE(rows.ItemCount(), itemCountWhileFilling);
    // Goes one past the old three rows, to cover the new row as well.
    for (int shown = 0; shown < 4; ++shown) {
        QVERIFY(!rows.DisplayText(shown, 0));
        QVERIFY(!rows.DisplayText(shown, 1));
        QVERIFY(!rows.DisplayCheck(shown));
    }

    rows.EndUpdate();
    QCOMPARE(rows.ItemCount(), 4);
    QCOMPARE(rows.DisplayText(row, 0), std::optional<QString>(u"x"_qs));
    QCOMPARE(rows.DisplayText(row, 1), std::optional<QString>(u"second"_qs));
    QVERIFY(rows.DisplayCheck(row).has_value());
}

void TestQmkListRows::checkToggling_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("toggled");
    QTest::addColumn<QList<bool>>("flags");

    QTest::newRow("toggles an unchecked row") << false << 1 << true << QList<bool>{true, true, false};
    QTest::newRow("toggles a checked row") << false << 0 << true << QList<bool>{false, false, false};
    // The filter in checkToggling accepts every row, so the refusal comes from filtering itself
    // and not from a hidden row.
    QTest::newRow("refused while filtered") << true << 1 << false << QList<bool>{true, false, false};
    QTest::newRow("row outside the model refused") << false << 3 << false << QList<bool>{true, false, false};
    QTest::newRow("negative row refused") << false << -1 << false << QList<bool>{true, false, false};
}

void TestQmkListRows::checkToggling()
{
    QFETCH(bool, filtered);
    QFETCH(int, row);
    QFETCH(bool, toggled);
    QFETCH(QList<bool>, flags);

    CQmkListRows rows;
    Fill(rows, {u"a"_qs, u"b"_qs, u"c"_qs});
    rows.SetCheck(0, true);
    if (filtered)
        rows.ShowFiltered([](const CQmkListItem &) { return true; });

    QCOMPARE(rows.ToggleCheck(row), toggled);
    QList<bool> now;
    for (int i = 0; i < rows.RowCount(); ++i)
        now.append(rows.GetCheck(i));
    QCOMPARE(now, flags);
    // The displayed check must agree with the stored one, also after a refused toggle.
    QCOMPARE(rows.DisplayCheck(1), std::optional<bool>(flags.at(1)));
}

void TestQmkListRows::checkBoxModeStartsWithFirstSetCheck()
{
    CQmkListRows rows;
    Fill(rows, {u"a"_qs});
    QVERIFY(!rows.IsCheckBoxMode());
    QVERIFY(!rows.DisplayCheck(0));

    // There is no row 5, so the call fails, yet it still switches the list to check boxes. Row 0
    // then shows an unchecked box instead of none.
    QVERIFY(!rows.SetCheck(5, true));
    QVERIFY(rows.IsCheckBoxMode());
    QCOMPARE(rows.DisplayCheck(0), std::optional<bool>(false));
    QVERIFY(!rows.GetCheck(5));

    rows.DeleteAllItems();
    // Emptying the list removes the rows but not the check box mode.
    QVERIFY(rows.IsCheckBoxMode());
}

void TestQmkListRows::setTextAndDelete()
{
    CQmkListRows rows;
    Fill(rows, {u"a"_qs, u"b"_qs, u"c"_qs});

    // The row has only column 0, so columns 1 and 2 are filled with empty texts to reach column 3.
    QVERIFY(rows.SetItemText(1, 3, u"far"_qs));
    QCOMPARE(rows.GetItem(1)->GetTexts(), (QStringList{u"b"_qs, QString(), QString(), u"far"_qs}));
    QVERIFY(!rows.SetItemText(3, 0, u"none"_qs));
    QVERIFY(!rows.SetItemText(0, -1, u"none"_qs));
    // Tag and data are set on row 2 to show below that they move with the row when it becomes row
    // 1.
    QVERIFY(rows.SetItemTag(2, u"tag"_qs));
    QVERIFY(rows.SetItemData(2, 7));
    QVERIFY(!rows.SetItemData(3, 7));

    rows.ShowFiltered([](const CQmkListItem &) { return true; });
    // Refused because a filter is on, though it hides nothing. After EndUpdate the same list
    // accepts deletions again.
    QVERIFY(!rows.DeleteItem(0));
    rows.EndUpdate();
    QVERIFY(!rows.DeleteItem(3));
    QVERIFY(rows.DeleteItem(1));
    QCOMPARE(ModelColumn(rows, 0), (QStringList{u"a"_qs, u"c"_qs}));
    QCOMPARE(rows.GetItem(1)->GetTag(), u"tag"_qs);
    QCOMPARE(rows.GetItem(1)->GetData(), 7);
    // The view learns of the deletion at EndUpdate; until then the vanished last row answers nothing.
    QCOMPARE(rows.ItemCount(), 3);
    QVERIFY(!rows.DisplayText(2, 0));
    rows.EndUpdate();
    QCOMPARE(rows.ItemCount(), 2);
}

// Supplies a main without a GUI application, which is enough because the list model is tested
// without widgets.
QTEST_GUILESS_MAIN(TestQmkListRows)
#include "test_qmk_list_rows.moc"
