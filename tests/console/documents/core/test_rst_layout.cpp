#include "console/documents/core/rst_columns.h"
#include "console/documents/core/rst_layout.h"

#include <QTest>

namespace {

// The company form as the view places it: below the save button, at its left edge.
const QRect kForm(5, 30, 900, 250);
constexpr int kClientWidth = 1000;

} // namespace

class TestRstLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void places_data();
    void places();
    void columnSets_data();
    void columnSets();
};

void TestRstLayout::places_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("formShown");
    QTest::addColumn<bool>("lowerShown");
    QTest::addColumn<QRect>("upper");
    QTest::addColumn<QRect>("lower");
    // The lists start 18 pixels below the form (298), or below its top when it is hidden (48).
    QTest::newRow("600, form and lower list: 132 pixels each")
        << 600 << true << true << QRect(5, 298, 985, 132) << QRect(5, 440, 985, 133);
    QTest::newRow("600, form, no lower list: 275")
        << 600 << true << false << QRect(5, 298, 985, 275) << QRect();
    QTest::newRow("600, no form, lower list: 542 shared")
        << 600 << false << true << QRect(5, 48, 985, 266) << QRect(5, 324, 985, 266);
    QTest::newRow("600, no form, no lower list: 542")
        << 600 << false << false << QRect(5, 48, 985, 542) << QRect();
    QTest::newRow("800, form and lower list: to the bottom")
        << 800 << true << true << QRect(5, 298, 985, 241) << QRect(5, 549, 985, 241);
    QTest::newRow("800, form, no lower list") << 800 << true << false << QRect(5, 298, 985, 492) << QRect();
    QTest::newRow("800, no form, lower list")
        << 800 << false << true << QRect(5, 48, 985, 366) << QRect(5, 424, 985, 366);
    QTest::newRow("800, no form, no lower list")
        << 800 << false << false << QRect(5, 48, 985, 742) << QRect();
}

void TestRstLayout::places()
{
    QFETCH(int, height);
    QFETCH(bool, formShown);
    QFETCH(bool, lowerShown);
    const RstListPlaces places = RstLayout(QSize(kClientWidth, height), kForm, formShown, lowerShown);
    QTEST(places.upper, "upper");
    QTEST(places.lower, "lower");
}

void TestRstLayout::columnSets_data()
{
    QTest::addColumn<RstColumnSet>("set");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("rightAligned");
    const QStringList programs = {u"순번"_qs, u"구분"_qs, u"유형"_qs, u"저작권사"_qs, u"프로그램명"_qs};
    const QStringList counts = {u"설치수량"_qs, u"정품수량"_qs, u"복제수량"_qs, u"복제율(%)"_qs,
                                u"점검단계"_qs};
    const QStringList pcs = {u"순번"_qs, u"회사(부서)명"_qs, u"사용자명"_qs, u"컴퓨터명"_qs, u"IP"_qs};
    const QStringList installs = {u"실행파일명"_qs, u"파일경로"_qs, u"설치일"_qs, u"제품시리얼"_qs};
    QTest::newRow("SW list at start") << RstColumnSet::ProgramsAtStart << programs + counts
                                      << QList<int>({40, 40, 40, 120, 120, 60, 60, 60, 70, 60}) << -1;
    QTest::newRow("SW list again") << RstColumnSet::ProgramsAgain << programs + counts
                                   << QList<int>({40, 40, 40, 120, 120, 80, 80, 70, 100, 60}) << 8;
    QTest::newRow("SW list in PC view") << RstColumnSet::ProgramsOfComputer << programs + installs
                                        << QList<int>({40, 40, 40, 120, 120, 100, 100, 100, 100}) << -1;
    QTest::newRow("PC list at start")
        << RstColumnSet::InstallsAtStart << pcs + installs + QStringList(u"PC종류"_qs)
        << QList<int>({40, 80, 80, 80, 500, 100, 100, 80, 80, 60}) << -1;
    QTest::newRow("PC list again") << RstColumnSet::InstallsAgain
                                   << pcs + installs + QStringList(u"PC종류"_qs)
                                   << QList<int>({40, 80, 80, 80, 500, 80, 80, 80, 80, 80}) << -1;
    QTest::newRow("PC list in PC view") << RstColumnSet::Computers << pcs + QStringList(u"PC종류"_qs)
                                        << QList<int>({40, 80, 80, 80, 500, 80}) << -1;
}

void TestRstLayout::columnSets()
{
    QFETCH(RstColumnSet, set);
    QFETCH(int, rightAligned);
    QStringList headings;
    QList<int> widths;
    int right = -1;
    for (const RstColumn &column : RstColumns(set)) {
        if (column.alignment == Qt::AlignRight)
            right = int(headings.size());
        headings << QString::fromUtf16(column.heading);
        widths << column.width;
    }
    QTEST(headings, "headings");
    QTEST(widths, "widths");
    QCOMPARE(right, rightAligned);
}

QTEST_GUILESS_MAIN(TestRstLayout)
#include "test_rst_layout.moc"
