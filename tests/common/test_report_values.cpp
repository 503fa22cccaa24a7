// The rules by which result cells become report text: thousands, prices, type texts, addresses,
// escaping and the code page 949 encoding of a page.

#include "common/report/cp949_html.h"
#include "common/report/format_thousands.h"
#include "common/report/report_cells.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The tests call free functions on plain values, with no result file and no page. Each _data slot
// must keep the name of its test plus "_data", since Qt Test pairs them by name.
class TestReportValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatThousands_data();
    void formatThousands();
    void price_data();
    void price();
    void typeText_data();
    void typeText();
    void address_data();
    void address();
    void escape_data();
    void escape();
    void cp949Html_data();
    void cp949Html();
};

// Together the rows fix the order of work: round to a whole number first, then group the digits by
// three, then set the sign.
void TestReportValues::formatThousands_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("three digits, no separator") << 999.0 << u"999"_s;
    QTest::newRow("four digits") << 1200.0 << u"1,200"_s;
    // The first group is full here, so a separator put before each group of three would wrongly
    // give ",450,000".
    QTest::newRow("six digits, one separator") << 450000.0 << u"450,000"_s;
    QTest::newRow("seven digits, two separators") << 1234567.0 << u"1,234,567"_s;
    QTest::newRow("negative") << -1200.0 << u"-1,200"_s;
    // The sign must not count as a digit, or the result would be "-,999".
    QTest::newRow("negative of three digits") << -999.0 << u"-999"_s;
    QTest::newRow("fraction rounds down") << 1234.4 << u"1,234"_s;
    // Rounding has to come before grouping: 999.5 becomes 1000, which has one digit more and so
    // needs a separator.
    QTest::newRow("half rounds away from zero") << 999.5 << u"1,000"_s;
    QTest::newRow("negative half rounds away from zero") << -999.5 << u"-1,000"_s;
    // -0.4 rounds to negative zero, which would print as "-0" if the sign were taken from the
    // value before rounding.
    QTest::newRow("small negative rounds to 0 without sign") << -0.4 << u"0"_s;
    // A signed 64-bit integer ends near 9.22e18, so the value cannot pass through one. 1e20 is
    // exact as a double, hence the clean zeros.
    QTest::newRow("beyond 64-bit integers") << 1e20 << u"100,000,000,000,000,000,000"_s;
    QTest::newRow("infinity") << qInf() << u"0"_s;
    QTest::newRow("not a number") << qQNaN() << u"0"_s;
}

void TestReportValues::formatThousands()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatThousands(value), text);
}

void TestReportValues::price_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("price");

    QTest::newRow("plain number") << u"1200"_s << 1200.0;
    QTest::newRow("thousands separator removed") << u"1,200"_s << 1200.0;
    QTest::newRow("every separator removed") << u"1,234,567"_s << 1234567.0;
    // Reading a price keeps its fraction; rounding is left to FormatThousands.
    QTest::newRow("fraction") << u"1,200.5"_s << 1200.5;
    QTest::newRow("blanks around") << u" 300 "_s << 300.0;
    QTest::newRow("null") << u"null"_s << 0.0;
    QTest::newRow("missing value") << u"-"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("text") << u"무료"_s << 0.0;
    // A price below zero counts as none, so it cannot lower a sum.
    QTest::newRow("negative") << u"-500"_s << 0.0;
    QTest::newRow("infinity") << u"inf"_s << 0.0;
}

void TestReportValues::price()
{
    QFETCH(QString, cell);
    QFETCH(double, price);
    // QCOMPARE allows doubles a tiny relative difference, but against an expected 0.0 the result
    // must be exactly 0.
    QCOMPARE(ReadReportPrice(cell), price);
}

// The shown text and the flag are separate rules: the codes "1" and "2" set the flag, while the
// words they stand for give the same text and leave it false.
void TestReportValues::typeText_data()
{
    QTest::addColumn<QString>("swType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nonCommercial");

    QTest::newRow("0") << u"0"_s << u"상용"_s << false;
    QTest::newRow("상용") << u"상용"_s << u"상용"_s << false;
    QTest::newRow("1") << u"1"_s << u"쉐어"_s << true;
    QTest::newRow("쉐어 as text is shown but not left out") << u"쉐어"_s << u"쉐어"_s << false;
    QTest::newRow("2") << u"2"_s << u"프리"_s << true;
    QTest::newRow("프리") << u"프리"_s << u"프리"_s << false;
    QTest::newRow("font type 3") << u"3"_s << u"-"_s << false;
    QTest::newRow("unknown 7") << u"7"_s << u"-"_s << false;
    QTest::newRow("missing value") << u"-"_s << u"-"_s << false;
    // The cell is compared whole and not trimmed, so "1 " is neither the code "1" nor flagged.
    QTest::newRow("1 with a blank") << u"1 "_s << u"-"_s << false;
}

void TestReportValues::typeText()
{
    QFETCH(QString, swType);
    QFETCH(QString, text);
    QFETCH(bool, nonCommercial);
    QCOMPARE(ReportTypeText(swType), text);
    QCOMPARE(IsNonCommercialType(swType), nonCommercial);
}

// A cell with "html" or "http", in all small or all capital letters, is cut down to what stands
// before its first "<BR>". Other cells stay as they are.
void TestReportValues::address_data()
{
    QTest::addColumn<QString>("pcIp");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain address") << u"10.0.0.1"_s << u"10.0.0.1"_s;
    QTest::newRow("address parts stay") << u"10.0.0.1<BR>AA-BB"_s << u"10.0.0.1<BR>AA-BB"_s;
    QTest::newRow("html page after the address") << u"1.2.3.4<BR><html>"_s << u"1.2.3.4"_s;
    // The "x" goes as well, although it stands before "<HTML>": the cut is at the first break, not
    // at the web page.
    QTest::newRow("HTML in capitals") << u"1.2.3.4<BR>x<BR><HTML>"_s << u"1.2.3.4"_s;
    QTest::newRow("HTTP in capitals") << u"5.6.7.8<BR>HTTP/1.1 500"_s << u"5.6.7.8"_s;
    // Without a "<BR>" there is no first part to keep, so nothing of the cell is shown.
    QTest::newRow("http without a break is empty") << u"http://x"_s << QString();
    QTest::newRow("mixed case Http is no web page") << u"Http<BR>x"_s << u"Http<BR>x"_s;
    // "<br>" does not split the cell, so the address after it is not rescued.
    QTest::newRow("lower-case br is no break") << u"http://x<br>1.2.3.4"_s << QString();
    QTest::newRow("missing value") << u"-"_s << u"-"_s;
}

void TestReportValues::address()
{
    QFETCH(QString, pcIp);
    QFETCH(QString, shown);
    QCOMPARE(ReportAddress(pcIp), shown);
}

// Both functions get the same text, and their results differ in a single row, the one that holds
// "<BR>".
void TestReportValues::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("escapedAddress");

    QTest::newRow("nothing to escape") << u"Hanbit Word"_s << u"Hanbit Word"_s << u"Hanbit Word"_s;
    QTest::newRow("all three") << u"<A&B>"_s << u"&lt;A&amp;B&gt;"_s << u"&lt;A&amp;B&gt;"_s;
    // Text that looks like an entity is still plain text: "&amp;" must become "&amp;amp;" for a
    // browser to show "&amp;" again.
    QTest::newRow("an entity is escaped again") << u"&amp;"_s << u"&amp;amp;"_s << u"&amp;amp;"_s;
    QTest::newRow("quotes stay") << u"\"a\" 'b'"_s << u"\"a\" 'b'"_s << u"\"a\" 'b'"_s;
    // Both "<BR>" survive in the address form, also the one at the very end, while "<b>" between
    // them is escaped.
    QTest::newRow("address breaks stay breaks")
        << u"1.2.3.4<BR>a<b><BR>"_s << u"1.2.3.4&lt;BR&gt;a&lt;b&gt;&lt;BR&gt;"_s
        << u"1.2.3.4<BR>a&lt;b&gt;<BR>"_s;
    QTest::newRow("a script is no break") << u"<script>"_s << u"&lt;script&gt;"_s << u"&lt;script&gt;"_s;
}

void TestReportValues::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QString, escapedAddress);
    QCOMPARE(EscapeHtml(text), escaped);
    QCOMPARE(EscapeHtmlKeepingBreaks(text), escapedAddress);
}

void TestReportValues::cp949Html_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << u"<td>Ab1?</td>"_s << QByteArray("<td>Ab1?</td>");
    QTest::newRow("KS X 1001 syllable") << u"가"_s << QByteArray::fromHex("b0a1");
    // The second syllable is 8c 63, whose last byte is also the ASCII letter "c". Bytes of a page
    // therefore cannot be judged one at a time.
    QTest::newRow("extended Hangul of code page 949") << u"김똠"_s << QByteArray::fromHex("b1e88c63");
    QTest::newRow("full-width percent sign") << u"％"_s << QByteArray::fromHex("a3a5");
    // The emoji is two UTF-16 units but one code point, U+1F600, which is 128512 in decimal. Two
    // references, one per unit, would be wrong.
    QTest::newRow("emoji as one reference of its code point") << u"a😀b?"_s << QByteArray("a&#128512;b?");
    QTest::newRow("letter that code page 949 lacks") << u"café"_s << QByteArray("caf&#233;");
    // The character between the two references must keep its own bytes b0 a1, and the second "é"
    // is replaced just like the first.
    QTest::newRow("the same missing character twice") << u"é가é"_s << QByteArray("&#233;\xb0\xa1&#233;");
    // 0xd83d is 55357 in decimal. The unit has no partner, and the "x" behind it must not be
    // swallowed as one.
    QTest::newRow("unpaired surrogate as the reference of its unit")
        << QString(QChar(0xd83d)) + u"x"_s << QByteArray("&#55357;x");
}

void TestReportValues::cp949Html()
{
    QFETCH(QString, html);
    QFETCH(QByteArray, bytes);
    // Compares bytes, not decoded text, so another encoding of the same characters fails.
    QCOMPARE(ToCp949Html(html), bytes);
}

QTEST_GUILESS_MAIN(TestReportValues)
#include "test_report_values.moc"
