/*
 * Checks page text that went through CP949 bytes and ShownReportPage: an &nbsp that lacks its
 * semicolon gets one, a complete &nbsp; is not given a second, and Hangul survives.
 */
#include "common/text/code_page.h"
#include "console/documents/core/shown_report_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestShownReportPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completesSpacesAndKeepsHangul_data();
    void completesSpacesAndKeepsHangul();
};

void TestShownReportPage::completesSpacesAndKeepsHangul_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");

    QTest::newRow("&nbsp without ;") << u"<td>1&nbsp</td>"_s << u"<td>1&nbsp;</td>"_s;
    QTest::newRow("&nbsp; stays") << u"&nbsp;SW&nbsp;"_s << u"&nbsp;SW&nbsp;"_s;
    QTest::newRow("at the end") << u"a&nbsp"_s << u"a&nbsp;"_s;
    // 똠 lies outside KS X 1001 and exists only in the CP949 extension, so a plain EUC-KR decoder
    // would lose it.
    QTest::newRow("extended Hangul") << u"김똠"_s << u"김똠"_s;
}

void TestShownReportPage::completesSpacesAndKeepsHangul()
{
    QFETCH(QString, page);
    QTEST(ShownReportPage(ToCp949(page)), "shown");
}

QTEST_GUILESS_MAIN(TestShownReportPage)
#include "test_shown_report_page.moc"
