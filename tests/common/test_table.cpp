#include "common/table/table.h"

#include <QTest>

#include <vector>

namespace {
const QString kTab = QStringLiteral("\t");
}

class TestTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void multiRowInsert_data();
    void multiRowInsert();
    void multiRowEditing();
    void multiRowOutOfRange();
    void rowsKeepTheirPlaceInMemory();
    void singleRowParse_data();
    void singleRowParse();
    void singleRowEditing();
    void lookupErrors();
    void clearDropsColumns();
};

void TestTable::multiRowInsert_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("row");

    QTest::newRow("three values accepted") << u"x\ty\tz"_qs << 0 << QStringList{u"x"_qs, u"y"_qs, u"z"_qs};
    QTest::newRow("empty middle value is a dash")
        << u"x\t\tz"_qs << 0 << QStringList{u"x"_qs, u"-"_qs, u"z"_qs};
    QTest::newRow("two values refused") << u"x\ty"_qs << -1 << QStringList{};
    QTest::newRow("four values refused") << u"x\ty\tz\tw"_qs << -1 << QStringList{};
    QTest::newRow("trailing tab drops the last value") << u"x\ty\t"_qs << -1 << QStringList{};
    QTest::newRow("empty line refused") << QString() << -1 << QStringList{};
}

void TestTable::multiRowInsert()
{
    QFETCH(QString, line);
    QFETCH(int, result);
    QFETCH(QStringList, row);

    CTableMulti table(u"#SWLIST"_qs, u"A\tB\tC"_qs);
    QCOMPARE(table.InsertRow(line, kTab), result);
    QCOMPARE(table.GetRowCount(), result < 0 ? 0 : 1);
    if (result >= 0)
        QCOMPARE(*table.GetRow(result), row);
}

void TestTable::multiRowEditing()
{
    CTableMulti table(u"#SWLIST"_qs, u"A\tB\tC"_qs);
    QCOMPARE(table.InsertRow(u"1\t2\t3"_qs, kTab), 0);
    QCOMPARE(table.InsertRow(u"a\t\tc"_qs, kTab), 1);
    QCOMPARE(table.InsertRow(u"x\ty\tz"_qs, kTab), 2);

    QCOMPARE(table.GetRowText(1), u"a\t-\tc"_qs);
    QVERIFY(table.SetValue(1, u"B"_qs, u"b"_qs));
    QCOMPARE(table.GetValue(1, u"B"_qs), u"b"_qs);

    QVERIFY(table.DeleteRow(0));
    QCOMPARE(table.GetRowCount(), 2);
    QCOMPARE(table.GetRowText(0), u"a\tb\tc"_qs);
    QCOMPARE(table.GetRowText(1), u"x\ty\tz"_qs);

    table.ReorderRows({1, 0});
    QCOMPARE(table.GetRowText(0), u"x\ty\tz"_qs);
    QCOMPARE(table.AddRow({u"p"_qs, u"q"_qs}), -1);
    QCOMPARE(table.AddRow({u"p"_qs, u"q"_qs, u"r"_qs}), 2);
}

void TestTable::multiRowOutOfRange()
{
    CTableMulti table(u"#SWLIST"_qs, u"A\tB"_qs);
    QCOMPARE(table.InsertRow(u"1\t2"_qs, kTab), 0);
    for (int row : {-1, 1, 100}) {
        QVERIFY(!table.DeleteRow(row));
        QVERIFY(!table.SetValue(row, u"A"_qs, u"v"_qs));
        QVERIFY(!table.GetRow(row));
        QCOMPARE(table.GetValue(row, u"A"_qs), CTable::kErrorNull);
        QCOMPARE(table.GetRowText(row), QString());
    }
    QVERIFY(!table.SetValue(0, u"Z"_qs, u"v"_qs));
    QVERIFY(!table.SetCell(0, 2, u"v"_qs));
    QCOMPARE(table.GetRowText(0), u"1\t2"_qs);
}

// A row's cells stay where GetRow found them while other rows are added, deleted and reordered, and
// a row added in the place of a deleted one holds only its own cells.
void TestTable::rowsKeepTheirPlaceInMemory()
{
    CTableMulti table(u"#PCHISTORY"_qs, u"A\tB"_qs);
    for (int row = 0; row < 3; ++row)
        table.InsertRow(u"row %1\tx"_qs.arg(row), kTab);
    const QStringList *kept = table.GetRow(2);
    for (int row = 3; row < 2000; ++row)
        table.InsertRow(u"row %1\tx"_qs.arg(row), kTab);
    QVERIFY(table.DeleteRow(0));
    QCOMPARE(table.AddRow({u"new"_qs, u"y"_qs}), 1999);
    std::vector<int> reversed;
    for (int row = table.GetRowCount() - 1; row >= 0; --row)
        reversed.push_back(row);
    table.ReorderRows(reversed);

    QCOMPARE(table.GetRow(table.GetRowCount() - 2), kept);
    QCOMPARE(*kept, (QStringList{u"row 2"_qs, u"x"_qs}));
    QCOMPARE(table.GetRowText(0), u"new\ty"_qs);
    QCOMPARE(table.GetRowText(table.GetRowCount() - 1), u"row 1\tx"_qs);
}

void TestTable::singleRowParse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("short row padded with dashes") << u"1\t2"_qs << QStringList{u"1"_qs, u"2"_qs, u"-"_qs};
    QTest::newRow("long row cut") << u"1\t2\t3\t4"_qs << QStringList{u"1"_qs, u"2"_qs, u"3"_qs};
    QTest::newRow("exact row") << u"1\t\t3"_qs << QStringList{u"1"_qs, u"-"_qs, u"3"_qs};
    QTest::newRow("empty line fills dashes") << QString() << QStringList{u"-"_qs, u"-"_qs, u"-"_qs};
}

void TestTable::singleRowParse()
{
    QFETCH(QString, line);
    QFETCH(QStringList, values);

    CTableSingle table(u"#HEADER"_qs, u"A\tB\tC"_qs);
    QCOMPARE(table.InsertRow(line, kTab), 0);
    QCOMPARE(*table.GetRow(0), values);
    QCOMPARE(table.GetRowCount(), 1);
}

void TestTable::singleRowEditing()
{
    CTableSingle table(u"#HEADER"_qs, u"A\tB\tC"_qs);
    QCOMPARE(table.GetRowCount(), 0);
    QCOMPARE(table.GetValue(0, u"A"_qs), CTable::kErrorOutOfBounds);

    table.InsertRow(u"old\told\told"_qs, kTab);
    table.InsertRow(u"1\t2\t3"_qs, kTab);
    QCOMPARE(table.GetRowText(0), u"1\t2\t3"_qs);
    QCOMPARE(table.GetRow(5), table.GetRow(0));
    QVERIFY(!table.SetValue(0, u"A"_qs, u"x"_qs));

    QVERIFY(table.DeleteRow(0));
    QCOMPARE(table.GetRowText(0), u"2\t3"_qs);
    QVERIFY(!table.DeleteRow(2));
    QVERIFY(!table.DeleteRow(-1));
}

void TestTable::lookupErrors()
{
    CTableMulti table(u"#SWLIST"_qs, u"NAME\tNAME\tVALUE"_qs);
    table.InsertRow(u"first\tsecond\t1"_qs, kTab);
    QCOMPARE(table.FindColumn(u"NAME"_qs), 0);
    QCOMPARE(table.GetValue(0, u"NAME"_qs), u"first"_qs);
    QCOMPARE(table.FindColumn(u"name"_qs), -1);
    QCOMPARE(table.GetValue(0, u"name"_qs), CTable::kErrorOutOfBounds);
    QCOMPARE(table.GetValue(0, u"name"_qs), u"ERROR : Out Of Bounds Index"_qs);
    QCOMPARE(table.GetValue(3, u"VALUE"_qs), u"ERROR : NULL"_qs);
}

void TestTable::clearDropsColumns()
{
    CTableMulti multi(u"#SWLIST"_qs, u"A\tB"_qs);
    multi.InsertRow(u"1\t2"_qs, kTab);
    multi.Clear();
    QCOMPARE(multi.GetRowCount(), 0);
    QCOMPARE(multi.FindColumn(u"A"_qs), -1);
    QCOMPARE(multi.InsertRow(u"1\t2"_qs, kTab), -1);
    multi.SetColumns(u"A\tB"_qs, kTab);
    QCOMPARE(multi.InsertRow(u"1\t2"_qs, kTab), 0);

    CTableSingle single(u"#HEADER"_qs, u"A\tB"_qs);
    single.InsertRow(u"1\t2"_qs, kTab);
    single.Clear();
    QCOMPARE(single.GetRowCount(), 0);
    QCOMPARE(single.FindColumn(u"A"_qs), -1);
}

QTEST_GUILESS_MAIN(TestTable)
#include "test_table.moc"
