// The SW and PC usage reports built from small results: counts and prices as the rows and totals
// show them, and the cells that are HTML-escaped. The whole pages: test_report_golden.

#include "common/datafile/file_rst.h"
#include "common/report/pc_report.h"
#include "common/report/sw_report.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One PC with one installation of one commercial program: plain texts, to be changed per case.
bool fillOnePcOneProgram(CFileRST &result)
{
    // AddRow gives a negative number on failure, and the && chain stops at the first row that is
    // refused. The history row joins the two others: its first cell "0" is the ID of the PC, its
    // second "0" the ID of the program, so a case that adds a program must add a history row too.
    // SW_TYPE "0" keeps the program commercial, so the default columns do not leave it out.
    return result.UserInfo()->AddRow({u"0"_s, u"총무팀"_s, u"GA-01"_s, u"김철수"_s, u"Intel"_s,
                                      u"Windows 10 Pro"_s, u"0"_s, u"10.0.0.1"_s, u"i5"_s})
               >= 0
           && result.SwList()->AddRow({u"0"_s, u"1"_s, u"40"_s, u"Hanbit"_s, u"Hanbit Word"_s, u"1000"_s,
                                       u"1"_s, u"-"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s})
                  >= 0
           && result.PcHistory()->AddRow({u"0"_s, u"0"_s, u"hword.exe"_s, u"C:\\Hanbit"_s, u"2024-01-02"_s,
                                          u"SN-1"_s, u"2024-01-03"_s})
                  >= 0;
}

// The four leading blanks belong to the expected text. The cells are joined without anything
// between them, so a row is found only when its cells follow one another on the page exactly like
// this.
QString countCell(const QString &value)
{
    return u"    <td align='center'>"_s + value + u"</td>"_s;
}

// Value and "&nbsp;" stand together, so looking for "0" cannot match the end of a longer price
// such as "1,200".
QString priceCell(const QString &value)
{
    return u"<td align='right' style='font-size:8pt'>"_s + value + u"&nbsp;</td>"_s;
}

QString totalCell(const QString &value)
{
    return u"<td align='center'><b>"_s + value + u"</td>"_s;
}

} // namespace

// The slots share no members: each test fills a CFileRST of its own, changes single cells and
// searches the built page for a piece of markup. Qt Test calls a test once per row of the _data
// slot with the same name.
class TestReportBuilders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swCountsAndPrices_data();
    void swCountsAndPrices();
    void pcPriceSumsReadMissingPricesAsZero();
    void cellsAreEscaped_data();
    void cellsAreEscaped();
};

void TestReportBuilders::swCountsAndPrices_data()
{
    QTest::addColumn<QString>("installCell");
    QTest::addColumn<QString>("rightCell");
    QTest::addColumn<QString>("priceCell");
    // The order matters, because swCountsAndPrices reads this list by index: 0 to 2 become count
    // cells, 3 and 4 price cells, and 4 comes back in the totals.
    QTest::addColumn<QStringList>("shown"); // installs, licences, copies, unit price, total price

    // Copies are installations less licences, 10 - 4 = 6, and the total price is taken on those
    // copies: 6 x 1,200 = 7,200, not 10 x 1,200 = 12,000.
    QTest::newRow("10 installations, 4 licences, price 1,200")
        << u"10"_s << u"4"_s << u"1,200"_s << QStringList{u"10"_s, u"4"_s, u"6"_s, u"1,200"_s, u"7,200"_s};
    // With no licences read, all 3 installations count as copies, and 3 x 500 gives 1,500.
    QTest::newRow("licences '-' read 0")
        << u"3"_s << u"-"_s << u"500"_s << QStringList{u"3"_s, u"0"_s, u"3"_s, u"500"_s, u"1,500"_s};
    // The cell shows 0 instead of the text "abc", and the total follows it: 0 x 500 = 0, while the
    // unit price still appears.
    QTest::newRow("installations that are no number read 0")
        << u"abc"_s << u"0"_s << u"500"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"500"_s, u"0"_s};
    // Had the sign been kept, the row would show -3 copies and a total of -300.
    QTest::newRow("negative installations read 0")
        << u"-3"_s << u"0"_s << u"100"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"100"_s, u"0"_s};
    // A price of -1 would turn the 2 copies into a total of -2; read as 0, it leaves the counts as
    // they are and both price cells at 0.
    QTest::newRow("price '-' reads 0, not -1")
        << u"2"_s << u"0"_s << u"-"_s << QStringList{u"2"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s};
    QTest::newRow("price that is no number reads 0")
        << u"2"_s << u"0"_s << u"무료"_s << QStringList{u"2"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s};
    // The cell holds the four letters "null", not a null QString.
    QTest::newRow("price null reads 0")
        << u"2"_s << u"0"_s << u"null"_s << QStringList{u"2"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s};
}

// Puts the three cells of a data row into the one program of the fixture, builds the page and
// looks for the program's row and for the totals row as unbroken pieces of markup.
void TestReportBuilders::swCountsAndPrices()
{
    QFETCH(QString, installCell);
    QFETCH(QString, rightCell);
    QFETCH(QString, priceCell);
    QFETCH(QStringList, shown);
    CFileRST result;
    QVERIFY(fillOnePcOneProgram(result));
    QVERIFY(result.SwList()->SetValue(0, u"INSTALL_CNT"_s, installCell));
    QVERIFY(result.SwList()->SetValue(0, u"RIGHT_CNT"_s, rightCell));
    QVERIFY(result.SwList()->SetValue(0, u"PRICE"_s, priceCell));
    // The expected row and totals both hold price cells, so the price columns must be switched on
    // here.
    SwReportColumns columns;
    columns.price = true;

    const QString page = BuildSwReport(result, columns);

    // The "::" is needed: QFETCH has declared a local QString named priceCell, which hides the
    // function of that name.
    const QString row = countCell(shown[0]) + countCell(shown[1]) + countCell(shown[2])
                        + ::priceCell(shown[3]) + ::priceCell(shown[4]);
    QVERIFY2(page.contains(row), qPrintable(row));
    // With a single program the totals repeat its counts. The unit price has no total of its own;
    // one cell across two columns carries the total price, shown[4].
    const QString totals = totalCell(shown[0]) + totalCell(shown[1]) + totalCell(shown[2])
                           + u"<td colspan=2 align='center'><b>"_s + shown[4] + u"</b></td>"_s;
    QVERIFY2(page.contains(totals), qPrintable(totals));
}

// Two programs on one PC, one priced "1,200" and one "-", must sum to 1,200 + 0 = 1,200. Reading
// "-" as -1 would give 1,199.
void TestReportBuilders::pcPriceSumsReadMissingPricesAsZero()
{
    CFileRST result;
    QVERIFY(fillOnePcOneProgram(result));
    QVERIFY(result.SwList()->SetValue(0, u"PRICE"_s, u"1,200"_s));
    QVERIFY(result.SwList()->AddRow({u"1"_s, u"1"_s, u"41"_s, u"Bluefin"_s, u"Bluefin PDF"_s, u"-"_s, u"1"_s,
                                     u"-"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s})
            >= 0);
    // The second cell "1" points to the program row added above and the first cell "0" to the same
    // PC, which makes two installations for the sums to count.
    QVERIFY(result.PcHistory()->AddRow(
                {u"0"_s, u"1"_s, u"bpdf.exe"_s, u"C:\\Bluefin"_s, u"2024-01-02"_s, u"-"_s, u"2024-01-03"_s})
            >= 0);
    PcReportColumns columns;
    columns.price = true;

    const QString page = BuildPcReport(result, columns);

    // The program without a price still gets a price cell, showing 0.
    QVERIFY(page.contains(priceCell(u"0"_s)));
    // The sum of the PC and the grand total below it must agree, since the result has just one PC:
    // 2 installations and 1,200 in both.
    QVERIFY(page.contains(u"<b>합 계 : 2개</b></td><td height='30' align='center'><b>1,200</b>"_s));
    QVERIFY(
        page.contains(u"총 합계 : 2개</td><td height='40' align='center' class='total'><b>1,200</b></td>"_s));
}

void TestReportBuilders::cellsAreEscaped_data()
{
    QTest::addColumn<bool>("pcReport");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");

    // The sample holds all three characters that are replaced: "<", ">" and "&". The "&" of a new
    // entity must not be escaped a second time, so "R&D" becomes "R&amp;D" and "<i>" becomes
    // "&lt;i&gt;".
    const QString cell = u"<i>R&D</i>"_s;
    const QString shown = u"&lt;i&gt;R&amp;D&lt;/i&gt;"_s;
    QTest::newRow("SW report: PRODUCT") << false << CFileRST::kSwList << u"PRODUCT"_s << cell << shown;
    QTest::newRow("SW report: COMPANY") << false << CFileRST::kSwList << u"COMPANY"_s << cell << shown;
    QTest::newRow("PC report: PRODUCT") << true << CFileRST::kSwList << u"PRODUCT"_s << cell << shown;
    QTest::newRow("PC report: COMPANY") << true << CFileRST::kSwList << u"COMPANY"_s << cell << shown;
    QTest::newRow("PC report: GROUP_NAME") << true << CFileRST::kUserInfo << u"GROUP_NAME"_s << cell << shown;
    QTest::newRow("PC report: USER_NAME") << true << CFileRST::kUserInfo << u"USER_NAME"_s << cell << shown;
    QTest::newRow("PC report: PC_NAME") << true << CFileRST::kUserInfo << u"PC_NAME"_s << cell << shown;
    QTest::newRow("PC report: SERIAL_NO") << true << CFileRST::kPcHistory << u"SERIAL_NO"_s << cell << shown;
    // The capital "<BR>" between address parts passes through as markup, while the "<i>" after it
    // is escaped like in the other columns.
    QTest::newRow("PC report: PC_IP, its breaks kept")
        << true << CFileRST::kUserInfo << u"PC_IP"_s << u"10.0.0.1<BR><i>R&D</i>"_s
        << u"10.0.0.1<BR>&lt;i&gt;R&amp;D&lt;/i&gt;"_s;
}

void TestReportBuilders::cellsAreEscaped()
{
    QFETCH(bool, pcReport);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    CFileRST result;
    QVERIFY(fillOnePcOneProgram(result));
    // Overwrites one cell of row 0, so the markup on the page can come from that cell alone.
    QVERIFY(result.GetTable(table)->SetValue(0, column, cell));
    // Serials are switched on for the SERIAL_NO row, whose cell has to be on the page to be
    // checked. The SW report does not use these columns.
    PcReportColumns pcColumns;
    pcColumns.serial = true;

    const QString page =
        pcReport ? BuildPcReport(result, pcColumns) : BuildSwReport(result, SwReportColumns{});

    QVERIFY2(page.contains(shown), qPrintable(page));
    // Catches a cell that is shown twice and escaped in just one of the places. It relies on the
    // builders using no "<i>" tag of their own.
    QVERIFY(!page.contains(u"<i>"_s));
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TestReportBuilders)
#include "test_report_builders.moc"
