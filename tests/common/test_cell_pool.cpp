/*
 * Checks that a cell pool cuts a line into the same pieces as SplitString and shares the text of
 * repeated pieces. Each row's line is interned twice in one pool: the first result is compared
 * with SplitString, the second with the first by address.
 */
#include "common/table/cell_pool.h"
#include "common/text/split_string.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCellPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void piecesAreThoseOfSplitString_data();
    void piecesAreThoseOfSplitString();
};

void TestCellPool::piecesAreThoseOfSplitString_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("separator");

    QTest::newRow("plain cells") << u"a\tb\tc"_s << u"\t"_s;
    QTest::newRow("an empty middle piece is a dash") << u"a\t\tc"_s << u"\t"_s;
    QTest::newRow("an empty first piece is a dash") << u"\tb"_s << u"\t"_s;
    QTest::newRow("the empty piece after the last separator is dropped") << u"a\tb\t"_s << u"\t"_s;
    QTest::newRow("only a separator") << u"\t"_s << u"\t"_s;
    QTest::newRow("an empty line gives no piece") << QString() << u"\t"_s;
    // The separator counts as a unit, so its two occurrences in a row enclose one empty piece.
    QTest::newRow("a separator of two characters") << u"a\r\n\r\nb"_s << u"\r\n"_s;
    QTest::newRow("an empty separator gives the whole line") << u"a\tb"_s << QString();
}

// The pooled pieces are SplitString's, and a piece seen again is the text pooled the first time.
void TestCellPool::piecesAreThoseOfSplitString()
{
    QFETCH(QString, line);
    QFETCH(QString, separator);

    CellPool pool;
    const QStringList first = pool.InternPieces(line, separator);
    QCOMPARE(first, SplitString(line, separator));
    const QStringList again = pool.InternPieces(line, separator);
    // Comparing the data pointers proves sharing, which equal text would not. The first list is
    // still alive here, so its addresses cannot have been freed and used again.
    for (qsizetype piece = 0; piece < first.size(); ++piece)
        QCOMPARE(again.at(piece).constData(), first.at(piece).constData());
}

QTEST_GUILESS_MAIN(TestCellPool)
#include "test_cell_pool.moc"
