/*
 * Runs RemoveSpecialChars over a table of texts and compares the results. Each expected text is
 * then passed in again and must come back unchanged, so cleaning a text twice is the same as
 * cleaning it once.
 */
#include "common/text/normalise.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNormalise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeSpecialChars_data();
    void removeSpecialChars();
};

void TestNormalise::removeSpecialChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("printable ASCII") << u"Hnc Office 9.1, (x64) ~"_s << u"Hnc Office 9.1, (x64) ~"_s;
    // Control characters vanish without a blank in their place, so the words around a tab or line
    // break join up, while the other blanks further down become plain spaces.
    QTest::newRow("controls, DEL and C1") << u"a\tb\r\nc\u0000d\u007Fe\u0085f"_s << u"abcdef"_s;
    QTest::newRow("format characters") << u"\uFEFFa\u200Bb\u200Dc\u200Ed\u00ADe"_s << u"abcde"_s;
    QTest::newRow("signs") << u"Word\u00AE Corp\u00A9 X\u2122 Y\u2120"_s << u"Word Corp X Y"_s;
    QTest::newRow("other blanks") << u"a\u00A0b\u2009c\u3000d\u2028e\u2029f"_s << u"a b c d e f"_s;
    QTest::newRow("Korean") << u"\uD55C\uAE00 \uACFC\uCEF4"_s << u"\uD55C\uAE00 \uACFC\uCEF4"_s;
    QTest::newRow("a surrogate pair") << u"a\U0001F600b"_s << u"a\U0001F600b"_s;
    QTest::newRow("a format character beyond the BMP") << u"a\U000E0001b"_s << u"ab"_s;
    // The literal is split because the b would otherwise be read as one more hexadecimal digit of
    // the escape.
    QTest::newRow("unpaired surrogates") << QStringView(u"a\xD800"
                                                        "b\xDC00")
                                                .toString()
                                         << u"a\uFFFDb\uFFFD"_s;
    QTest::newRow("a high surrogate at the end") << QStringView(u"a\xD83D").toString() << u"a\uFFFD"_s;
}

void TestNormalise::removeSpecialChars()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(RemoveSpecialChars(text), expected);
    QCOMPARE(RemoveSpecialChars(expected), expected);
}

QTEST_GUILESS_MAIN(TestNormalise)
#include "test_normalise.moc"
