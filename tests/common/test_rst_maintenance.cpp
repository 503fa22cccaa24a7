/*
 * Checks that the tables of a CFileRST stay in step when rows are deleted, counts are recounted or
 * programs are sorted. Before a test, init writes the fixture text to a temporary folder and opens
 * it into m_result; the test changes that result and compares its tables with the expected texts.
 * The two sorting tests fill a CFileRST of their own instead. Expected programs read
 * ID:INSTALL_CNT:RIGHT_CNT and expected history USER_ID/SW_ID; the fixture has three PCs, four
 * programs and eight installations.
 */
#include "common/datafile/file_rst.h"
#include "common/platform/file_system.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using Rows = std::vector<int>;
// Makes the vector known to Qt's meta-type system, through which addColumn and QFETCH pass the
// cells of a data table.
Q_DECLARE_METATYPE(Rows)

namespace {

} // namespace

class TestRstMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init and cleanup around each data row, not just around each test function, so a
    // row may change the tables freely.
    void init();
    void cleanup();
    void deleteInstallations_data();
    void deleteInstallations();
    void deleteSwRows_data();
    void deleteSwRows();
    void deleteUserRows_data();
    void deleteUserRows();
    void blankUserInfoColumn_data();
    void blankUserInfoColumn();
    void recountInstalls_data();
    void recountInstalls();
    void recountWithoutBaseInfoRow();
    void removeUninstalledSw_data();
    void removeUninstalledSw();
    void sortSwList_data();
    void sortSwList();
    void sortSwListMatchesNeighbourSwaps_data();
    void sortSwListMatchesNeighbourSwaps();

private:
    void openFixture(const QString &text);

    // Declared in the order of creation, so that destruction without cleanup also runs backwards:
    // result, folder, key.
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
};

void TestRstMaintenance::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    openFixture(RstFixture::ResultText());
}

// Releases in the reverse order of init: the result goes while the folder of its file and the key
// still exist.
void TestRstMaintenance::cleanup()
{
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

// Writes the text as the result file and opens it into m_result. A second call in one test
// replaces both: the earlier result is still alive while the file is overwritten and is destroyed
// at the assignment, before the new one opens the file. A failed check returns from this function
// only, but marks the running test as failed.
void TestRstMaintenance::openFixture(const QString &text)
{
    const QString path = m_dir->filePath(u"result.rst"_qs);
    QVERIFY(WriteScrambledFixture(path, text));
    m_result = std::make_unique<CFileRST>();
    QVERIFY(m_result->Open(path, true));
}

void TestRstMaintenance::deleteInstallations_data()
{
    // An index into SwList, counted from 0.
    QTest::addColumn<int>("swRow");
    // Positions counted from 1 among the history rows of that program, in table order. Program 0
    // has 0/0, 1/0 and 2/0, so ordinal 2 means 1/0.
    QTest::addColumn<Rows>("ordinals");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("history");

    const QStringList untouched = RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0");
    const QStringList allHistory = RstFixture::Words("0/0 1/0 2/0 0/1 2/1 1/2 2/2 2/3");
    QTest::newRow("second of three: the second in table order")
        << 0 << Rows{2} << true << RstFixture::Words("0:2:2 1:2:1 2:2:2 3:1:0")
        << RstFixture::Words("0/0 2/0 0/1 2/1 1/2 2/2 2/3");
    QTest::newRow("an ordinal given twice deletes one")
        << 0 << Rows{2, 2} << true << RstFixture::Words("0:2:2 1:2:1 2:2:2 3:1:0")
        << RstFixture::Words("0/0 2/0 0/1 2/1 1/2 2/2 2/3");
    // Program 2 goes from two installations to one, so its two licences are lowered to one as
    // well. In the first row three installations become two and the two licences still fit.
    QTest::newRow("RIGHT_CNT kept within INSTALL_CNT")
        << 2 << Rows{1} << true << RstFixture::Words("0:3:2 1:2:1 2:1:1 3:1:0")
        << RstFixture::Words("0/0 1/0 2/0 0/1 2/1 2/2 2/3");
    // The ordinals come in descending order here; the outcome must not depend on it.
    QTest::newRow("all of them: the program goes")
        << 1 << Rows{2, 1} << true << RstFixture::Words("0:3:2 2:2:2 3:1:0")
        << RstFixture::Words("0/0 1/0 2/0 1/2 2/2 2/3");
    // Program 3 has a single installation, so ordinal 2 finds nothing; the call reports false and
    // leaves the tables alone.
    QTest::newRow("no such ordinal") << 3 << Rows{2} << false << untouched << allHistory;
    QTest::newRow("no ordinals") << 0 << Rows{} << false << untouched << allHistory;
    QTest::newRow("no such program") << 4 << Rows{1} << false << untouched << allHistory;
}

void TestRstMaintenance::deleteInstallations()
{
    QFETCH(int, swRow);
    QFETCH(Rows, ordinals);
    QFETCH(bool, deleted);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, history);
    QCOMPARE(m_result->DeleteInstallations(swRow, ordinals), deleted);
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    QCOMPARE(RstFixture::HistoryPairs(*m_result), history);
}

void TestRstMaintenance::deleteSwRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("history");

    QTest::newRow("one program with its history") << Rows{1} << true << RstFixture::Words("0:3:2 2:2:2 3:1:0")
                                                  << RstFixture::Words("0/0 1/0 2/0 1/2 2/2 2/3");
    // Removing row 1 moves the later rows up, so taking the second 1 literally would also delete
    // program 3. Only programs 1 and 2 may go.
    QTest::newRow("a row given twice: its neighbour stays")
        << Rows{1, 2, 1} << true << RstFixture::Words("0:3:2 3:1:0") << RstFixture::Words("0/0 1/0 2/0 2/3");
    // Row 3 alone exists among these, and one real deletion is enough for a true return.
    QTest::newRow("rows outside the table are passed over")
        << Rows{7, 3, -1} << true << RstFixture::Words("0:3:2 1:2:1 2:2:2")
        << RstFixture::Words("0/0 1/0 2/0 0/1 2/1 1/2 2/2");
    QTest::newRow("no rows") << Rows{} << false << RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0")
                             << RstFixture::Words("0/0 1/0 2/0 0/1 2/1 1/2 2/2 2/3");
}

void TestRstMaintenance::deleteSwRows()
{
    QFETCH(Rows, rows);
    QFETCH(bool, deleted);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, history);
    QCOMPARE(m_result->DeleteSwRows(rows), deleted);
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    QCOMPARE(RstFixture::HistoryPairs(*m_result), history);
}

void TestRstMaintenance::deleteUserRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("history");

    // PC 2 takes 2/0, 2/1, 2/2 and 2/3 with it. Program 3 had nothing but 2/3 and disappears;
    // program 2 keeps one installation, which lowers its licences from two to one.
    QTest::newRow("the assembled PC: its only program goes, counts recounted")
        << Rows{2} << true << RstFixture::Words("0 1") << RstFixture::Words("0:2:2 1:1:1 2:1:1")
        << RstFixture::Words("0/0 1/0 0/1 1/2");
    // Deleting row 0 twice would remove PC 1 too, as it moves up to row 0 after the first
    // deletion.
    QTest::newRow("a row given twice: its neighbour stays")
        << Rows{0, 0} << true << RstFixture::Words("1 2") << RstFixture::Words("0:2:2 1:1:1 2:2:2 3:1:0")
        << RstFixture::Words("1/0 2/0 2/1 1/2 2/2 2/3");
    // With no PC left there is no history, and so no program survives either.
    QTest::newRow("every PC") << Rows{0, 1, 2} << true << QStringList() << QStringList() << QStringList();
    QTest::newRow("no rows") << Rows{} << false << RstFixture::Words("0 1 2")
                             << RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0")
                             << RstFixture::Words("0/0 1/0 2/0 0/1 2/1 1/2 2/2 2/3");
}

void TestRstMaintenance::deleteUserRows()
{
    QFETCH(Rows, rows);
    QFETCH(bool, deleted);
    QFETCH(QStringList, users);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, history);
    QCOMPARE(m_result->DeleteUserRows(rows), deleted);
    QCOMPARE(RstFixture::Column(*m_result->UserInfo(), u"ID"_qs), users);
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    QCOMPARE(RstFixture::HistoryPairs(*m_result), history);
    // PC_COUNT is compared only after a deletion; when nothing was deleted the stored value isn't
    // looked at.
    if (deleted)
        QCOMPARE(m_result->BaseInfo()->GetValue(0, u"PC_COUNT"_qs), QString::number(users.size()));
}

void TestRstMaintenance::blankUserInfoColumn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("blanked"); // empty: none

    QTest::newRow("0: group") << 0 << u"GROUP_NAME"_qs;
    QTest::newRow("1: user") << 1 << u"USER_NAME"_qs;
    QTest::newRow("2: PC name") << 2 << u"PC_NAME"_qs;
    QTest::newRow("3: IP") << 3 << u"PC_IP"_qs;
    // A code without a column is no error: the test still expects true, with all columns as they
    // were.
    QTest::newRow("4: nothing") << 4 << QString();
}

void TestRstMaintenance::blankUserInfoColumn()
{
    QFETCH(int, code);
    QFETCH(QString, blanked);
    // The cells of all columns are copied before the call, so that a change in a column other than
    // the chosen one shows up too.
    const QStringList columns = m_result->UserInfo()->GetColumns();
    QList<QStringList> before;
    for (const QString &name : columns)
        before.append(RstFixture::Column(*m_result->UserInfo(), name));
    QVERIFY(m_result->BlankUserInfoColumn(code));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Three dashes, one for each PC of the fixture. The null name of code 4 equals no column
        // name, so every column is then compared with its earlier cells.
        const QStringList expected = columns.at(i) == blanked ? QStringList(3, u"-"_qs) : before.at(i);
        QCOMPARE(RstFixture::Column(*m_result->UserInfo(), columns.at(i)), expected);
    }
}

void TestRstMaintenance::recountInstalls_data()
{
    QTest::addColumn<QString>("installCount");
    QTest::addColumn<QString>("rightCount");
    QTest::addColumn<QString>("expected"); // INSTALL_CNT:RIGHT_CNT of the program with three installations

    // The five licences are cut to the three installations found in the history.
    QTest::newRow("right count 5 with 3 installations") << u"3"_qs << u"5"_qs << u"3:3"_qs;
    // The stored 9 is overwritten, not used as a limit: the history has three rows for program 0,
    // and two licences fit within them.
    QTest::newRow("install count taken from the history") << u"9"_qs << u"2"_qs << u"3:2"_qs;
    QTest::newRow("\"-\" reads 0") << u"-"_qs << u"-"_qs << u"3:0"_qs;
    // Here the right count is a number but negative, and is raised to 0.
    QTest::newRow("not a number reads 0") << u"x"_qs << u"-1"_qs << u"3:0"_qs;
}

void TestRstMaintenance::recountInstalls()
{
    QFETCH(QString, installCount);
    QFETCH(QString, rightCount);
    QFETCH(QString, expected);
    QVERIFY(m_result->SwList()->SetValue(0, u"INSTALL_CNT"_qs, installCount));
    QVERIFY(m_result->SwList()->SetValue(0, u"RIGHT_CNT"_qs, rightCount));
    // A fourth PC with no installation. It must raise PC_COUNT to 4 while the program counts stay
    // the same, which shows that PCs are counted from UserInfo and not from the history.
    QVERIFY(m_result->UserInfo()->AddRow(QStringList{u"3"_qs} + QStringList(8, u"-"_qs)) >= 0);
    QVERIFY(m_result->RecountInstalls());
    QCOMPARE(RstFixture::ProgramCounts(*m_result),
             QStringList({u"0:"_qs + expected, u"1:2:1"_qs, u"2:2:2"_qs, u"3:1:0"_qs}));
    QCOMPARE(m_result->BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"4"_qs);
    QCOMPARE(m_result->BaseInfo()->GetValue(0, u"CORP_NAME"_qs), u"한빛전자"_qs); // the rest of the row stays
}

void TestRstMaintenance::recountWithoutBaseInfoRow()
{
    // Replaces the fixture that init opened with one whose BASEINFO table has no row.
    openFixture(RstFixture::ResultWithoutBaseInfoRow());
    QCOMPARE(m_result->BaseInfo()->GetRowCount(), 0);
    QVERIFY(m_result->RecountInstalls());
    // The recount has to add the missing row itself: PC_COUNT gets the three PCs, and a cell it
    // has no value for reads "-".
    QCOMPARE(m_result->BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"3"_qs);
    QCOMPARE(m_result->BaseInfo()->GetValue(0, u"AREA"_qs), u"-"_qs);
}

void TestRstMaintenance::removeUninstalledSw_data()
{
    QTest::addColumn<QString>("count"); // INSTALL_CNT of programs 0 and 3; program 1 has "0"
    QTest::addColumn<QStringList>("ids");
    // Programs 0, 1 and 3 have "0" and go; program 2 keeps the count of 2 from the fixture.
    QTest::newRow("0: removed") << u"0"_qs << RstFixture::Words("2");
    // Program 1 still goes in this row and the next two. A text that is no number must not be read
    // as 0 here, unlike in RecountInstalls.
    QTest::newRow("-: no count, kept") << u"-"_qs << RstFixture::Words("0 2 3");
    QTest::newRow("text: no count, kept") << u"abc"_qs << RstFixture::Words("0 2 3");
    QTest::newRow("3: kept") << u"3"_qs << RstFixture::Words("0 2 3");
}

void TestRstMaintenance::removeUninstalledSw()
{
    QFETCH(QString, count);
    QFETCH(QStringList, ids);
    for (const int row : {0, 3})
        QVERIFY(m_result->SwList()->SetValue(row, u"INSTALL_CNT"_qs, count));
    QVERIFY(m_result->SwList()->SetValue(1, u"INSTALL_CNT"_qs, u"0"_qs));
    QVERIFY(m_result->RemoveUninstalledSw());
    QCOMPARE(RstFixture::Column(*m_result->SwList(), u"ID"_qs), ids);
    QCOMPARE(m_result->PcHistory()->GetRowCount(), 8); // the history is left to a recount or delete
}

void TestRstMaintenance::sortSwList_data()
{
    QTest::addColumn<QList<QStringList>>("rows"); // ID COMPANY PRODUCT
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<QStringList>("ids");

    const QList<QStringList> rows = {{u"0"_qs, u"b"_qs, u"Y"_qs},
                                     {u"1"_qs, u"A"_qs, u"z"_qs},
                                     {u"2"_qs, u"B"_qs, u"x"_qs},
                                     {u"3"_qs, u"a"_qs, u"z"_qs},
                                     {u"4"_qs, u"b"_qs, u"y"_qs}};
    // Without case, 1 and 3 are both a/z and stay in table order; then come b/x (2) and the equal
    // b/y rows 0 and 4.
    QTest::newRow("company, then product, ascending, without regard to case")
        << rows << u"COMPANY"_qs << true << u"PRODUCT"_qs << RstFixture::Words("1 3 2 0 4");
    // Not the ascending result read backwards, which would be 4 0 2 3 1: the equal pairs 0, 4 and
    // 1, 3 keep their table order.
    QTest::newRow("descending reverses both keys; equal rows keep their order")
        << rows << u"COMPANY"_qs << false << u"PRODUCT"_qs << RstFixture::Words("0 4 2 1 3");
    QTest::newRow("first key only: equal companies keep their order")
        << rows << u"COMPANY"_qs << true << QString() << RstFixture::Words("1 3 0 2 4");
    QTest::newRow("product, then company (the view's order)")
        << rows << u"PRODUCT"_qs << true << u"COMPANY"_qs << RstFixture::Words("2 0 4 1 3");
    // An unknown column is not reported as a failure; the sort still returns true.
    QTest::newRow("unknown key column: order unchanged")
        << rows << u"MAKER"_qs << true << QString() << RstFixture::Words("0 1 2 3 4");
}

void TestRstMaintenance::sortSwList()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, firstKey);
    QFETCH(bool, ascending);
    QFETCH(QString, secondKey);
    QFETCH(QStringList, ids);
    CFileRST result;
    for (const QStringList &row : rows) {
        // A program row has 13 cells. Those at 0, 3 and 4 are ID, COMPANY and PRODUCT; the rest
        // are filler the sort doesn't look at.
        QStringList cells(13, u"1"_qs);
        cells[0] = row.at(0);
        cells[3] = row.at(1);
        cells[4] = row.at(2);
        QVERIFY(result.SwList()->AddRow(cells) >= 0);
    }
    QVERIFY(result.SortSwList(firstKey, ascending, secondKey));
    QCOMPARE(RstFixture::Column(*result.SwList(), u"ID"_qs), ids);
}

void TestRstMaintenance::sortSwListMatchesNeighbourSwaps_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("secondKey");

    QTest::newRow("ascending, two keys") << true << u"PRODUCT"_qs;
    QTest::newRow("descending, two keys") << false << u"PRODUCT"_qs;
    QTest::newRow("descending, one key") << false << QString();
}

// The order of a bubble sort that swaps neighbours only when they are out of order, over many rows
// with repeated keys in mixed case.
void TestRstMaintenance::sortSwListMatchesNeighbourSwaps()
{
    QFETCH(bool, ascending);
    QFETCH(QString, secondKey);
    // Five spellings but three keys when case is ignored, so 300 rows fall into at most nine
    // company and product pairs and many rows are equal. That makes any loss of stability visible.
    const QStringList keys = {u"a"_qs, u"A"_qs, u"b"_qs, u"B"_qs, u"c"_qs};
    CFileRST result;
    QList<QStringList> rows;
    // A fixed seed gives the same rows on every run, so a failure can be repeated.
    quint32 seed = 7;
    for (int id = 0; id < 300; ++id) {
        // Unsigned arithmetic wraps at 32 bits by definition. From 7 the first value is
        // 3429651764.
        seed = seed * 1103515245u + 12345u;
        QStringList cells(13, u"1"_qs);
        cells[0] = QString::number(id);
        // The lowest bits of such a generator repeat after few steps, so both indices come from
        // higher ones. For the first row, 13397077 % 5 and 52332 % 5 are both 2, giving company
        // "b" and product "b".
        cells[3] = keys.at((seed >> 8) % 5);
        cells[4] = keys.at((seed >> 16) % 5);
        rows.append(cells);
        QVERIFY(result.SwList()->AddRow(cells) >= 0);
    }
    const auto compare = [&](const QStringList &left, const QStringList &right) {
        int order = left.at(3).compare(right.at(3), Qt::CaseInsensitive);
        if (order == 0 && !secondKey.isEmpty())
            order = left.at(4).compare(right.at(4), Qt::CaseInsensitive);
        // Negating leaves 0 as 0, so equal rows count as in order in both directions and are never
        // swapped.
        return ascending ? order : -order;
    };
    // After a pass the row that belongs last among the first pass + 1 stands at index pass, so the
    // next pass can end one row earlier.
    for (qsizetype pass = rows.size() - 1; pass > 0; --pass) {
        for (qsizetype i = 0; i < pass; ++i) {
            if (compare(rows.at(i), rows.at(i + 1)) > 0)
                rows.swapItemsAt(i, i + 1);
        }
    }
    QStringList expected;
    for (const QStringList &row : rows)
        expected.append(row.at(0));

    // The result still has the rows in the order they were added; only the copy in rows was sorted
    // above.
    QVERIFY(result.SortSwList(u"COMPANY"_qs, ascending, secondKey));
    QCOMPARE(RstFixture::Column(*result.SwList(), u"ID"_qs), expected);
}

QTEST_GUILESS_MAIN(TestRstMaintenance)
#include "test_rst_maintenance.moc"
