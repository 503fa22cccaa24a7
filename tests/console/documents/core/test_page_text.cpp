/*
 * Runs layout codes through ExpandPageText against one fixed context and compares the left, centre
 * and right parts of the result with each data row.
 */
#include "console/documents/core/page_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codes_data();
    void codes();
};

void TestPageText::codes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("right");

    // On 2024-03-05 (a Tuesday) at 15:04:05, page 2 of 3.
    QTest::newRow("title left, page of pages right")
        << u"&w&b&p/&P"_s << u"PC별 사용현황"_s << u""_s << u"2/3"_s;
    QTest::newRow("no &b: all at the left") << u"쪽 &p"_s << u"쪽 2"_s << u""_s << u""_s;
    // Each &b moves on to the next part, so the two here put the address left, the date in the
    // centre and the time right.
    QTest::newRow("two &b: left, centre and right")
        << u"&u&b&d&b&T"_s << u"file:///r/PC.html"_s << u"2024-03-05"_s << u"15:04:05"_s;
    // Text after the third &b is kept: "c" and "d" run together at the right as "cd".
    QTest::newRow("a third &b is dropped") << u"a&bb&bc&bd"_s << u"a"_s << u"b"_s << u"cd"_s;
    QTest::newRow("empty parts around &b") << u"&b&b&p"_s << u""_s << u""_s << u"2"_s;
    QTest::newRow("long date") << u"&D"_s << u"2024년 3월 5일 화요일"_s << u""_s << u""_s;
    QTest::newRow("time with 오전/오후") << u"&t"_s << u"오후 3:04:05"_s << u""_s << u""_s;
    // "&&p" has to give "&p", not the page number, so an ampersand that came out of "&&" must not
    // start a code again.
    QTest::newRow("&& is one ampersand, not a code") << u"R&&D &&p"_s << u"R&D &p"_s << u""_s << u""_s;
    QTest::newRow("an unknown code stays") << u"&x &"_s << u"&x &"_s << u""_s << u""_s;
    QTest::newRow("codes are case-sensitive") << u"&W&B"_s << u"&W&B"_s << u""_s << u""_s;
}

void TestPageText::codes()
{
    QFETCH(QString, codes);
    // An hour past noon makes the 24-hour and 12-hour times differ.
    const PageTextContext context{u"PC별 사용현황"_s, u"file:///r/PC.html"_s,
                                  QDateTime(QDate(2024, 3, 5), QTime(15, 4, 5)), 2, 3};
    const PageTextParts parts = ExpandPageText(codes, context);
    QTEST(parts.left, "left");
    QTEST(parts.centre, "centre");
    QTEST(parts.right, "right");
}

QTEST_GUILESS_MAIN(TestPageText)
#include "test_page_text.moc"
