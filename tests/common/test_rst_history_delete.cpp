/*
 * Drives DeleteHistoryRows from a table of cases: row indices of the history go in, and the
 * returned flag, the program counts and the remaining history pairs are compared. Every case
 * starts from a newly written fixture, so the deletions of one case don't reach the next. Counts
 * read as ID:INSTALL_CNT:RIGHT_CNT and pairs as USER_ID/SW_ID.
 */
#include "common/datafile/file_rst.h"
#include "common/datafile/rst_history_delete.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using Rows = std::vector<int>;
Q_DECLARE_METATYPE(Rows)

using RstFixture::Words;

class TestRstHistoryDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deletesTheRowsGiven_data();
    void deletesTheRowsGiven();
};

void TestRstHistoryDelete::deletesTheRowsGiven_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("history");
    QTest::newRow("one installation of three: counts lowered, licences kept within")
        << Rows{1} << true << Words("0:2:2 1:2:1 2:2:2 3:1:0") << Words("0/0 2/0 0/1 2/1 1/2 2/2 2/3");
    // Rows 5 and 6 are the pairs 1/2 and 2/2, all that program 2 has; the second 5 must not take a
    // further row.
    QTest::newRow("both installations of a program: the program goes")
        << Rows{5, 6, 5} << true << Words("0:3:2 1:2:1 3:1:0") << Words("0/0 1/0 2/0 0/1 2/1 2/3");
    QTest::newRow("rows out of range: nothing") << Rows{-1, 8} << false << Words("0:3:2 1:2:1 2:2:2 3:1:0")
                                                << Words("0/0 1/0 2/0 0/1 2/1 1/2 2/2 2/3");
}

void TestRstHistoryDelete::deletesTheRowsGiven()
{
    QFETCH(Rows, rows);
    QFETCH(bool, deleted);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, history);
    // Declared before the result, so it is destroyed after it.
    const ScopedDataFileKey key;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"result.rst"_qs);
    QVERIFY(WriteScrambledFixture(path, RstFixture::ResultText()));
    CFileRST result;
    QVERIFY(result.Open(path, true));
    QCOMPARE(DeleteHistoryRows(result, rows), deleted);
    QCOMPARE(RstFixture::ProgramCounts(result), counts);
    QCOMPARE(RstFixture::HistoryPairs(result), history);
}

QTEST_GUILESS_MAIN(TestRstHistoryDelete)
#include "test_rst_history_delete.moc"
