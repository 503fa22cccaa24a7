/*
 * Checks that each tested checkbox index of a usage report reaches the flag it belongs to and no
 * other. Both column sets are flattened into one list of flags, so a toggle is judged by comparing
 * the whole list before and after. A second test passes indexes outside a set and expects the
 * flags to stay as they were.
 */
#include "console/documents/core/report_column_sets.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(UsageReport)

namespace {

// The flags of both reports in their declaration order, to see which one a toggle changed.
QList<bool> flags(const ReportColumnSets &sets)
{
    const SwReportColumns &sw = sets.Sw();
    const PcReportColumns &pc = sets.Pc();
    // The ten SW flags take positions 0 to 9 and the eight PC flags 10 to 17, so box 5 of the PC
    // report is found at 15.
    return {sw.number, sw.type,    sw.product, sw.company,       sw.installs, sw.licences,
            sw.copies, sw.price,   sw.remark,  sw.forSubmission, pc.group,    pc.user,
            pc.type,   pc.product, pc.company, pc.serial,        pc.price,    pc.batch};
}

} // namespace

class TestReportColumnSets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggleChangesItsOwnFlag_data();
    void toggleChangesItsOwnFlag();
    void indexOutsideTheSetChangesNothing();
};

void TestReportColumnSets::toggleChangesItsOwnFlag_data()
{
    QTest::addColumn<UsageReport>("report");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("flag"); // position in flags()

    QTest::newRow("SW 0 순번") << UsageReport::Sw << 0 << u"순번"_s << 0;
    QTest::newRow("SW 1 유형") << UsageReport::Sw << 1 << u"유형(비상용포함)"_s << 1;
    QTest::newRow("SW 4 설치") << UsageReport::Sw << 4 << u"설치"_s << 4;
    QTest::newRow("SW 7 소비자가") << UsageReport::Sw << 7 << u"소비자가"_s << 7;
    QTest::newRow("SW 8 비고") << UsageReport::Sw << 8 << u"비고"_s << 8;
    QTest::newRow("SW 9 제출용") << UsageReport::Sw << 9 << u"제출용"_s << 9;
    QTest::newRow("PC 0 회사(부서)명") << UsageReport::Pc << 0 << u"회사(부서)명"_s << 10;
    QTest::newRow("PC 2 유형") << UsageReport::Pc << 2 << u"유형(비상용포함)"_s << 12;
    QTest::newRow("PC 5 제품시리얼") << UsageReport::Pc << 5 << u"제품시리얼"_s << 15;
    QTest::newRow("PC 6 소비자가") << UsageReport::Pc << 6 << u"소비자가"_s << 16;
    QTest::newRow("PC 7 일괄인쇄") << UsageReport::Pc << 7 << u"일괄인쇄"_s << 17;
}

void TestReportColumnSets::toggleChangesItsOwnFlag()
{
    QFETCH(UsageReport, report);
    QFETCH(int, index);
    QFETCH(int, flag);
    // Ties the index to the box the user sees: a caption moved to another place fails here even if
    // the flags still match.
    QTEST(QString::fromUtf16(ReportColumnSets::Boxes(report)[index].caption), "caption");

    ReportColumnSets sets;
    const QList<bool> defaults = flags(sets);
    const bool wasWanted = sets.IsWanted(report, index);
    // Two flags can share a default, so this alone does not prove that the right one is read; the
    // comparison after the toggle does.
    QCOMPARE(wasWanted, defaults[flag]);
    sets.Toggle(report, index);
    // Only the one position is flipped in the copy, so a toggle that misses its flag or changes a
    // second one makes the lists differ.
    QList<bool> expected = defaults;
    expected[flag] = !wasWanted;
    QCOMPARE(flags(sets), expected);
    QCOMPARE(sets.IsWanted(report, index), !wasWanted);
}

void TestReportColumnSets::indexOutsideTheSetChangesNothing()
{
    ReportColumnSets sets;
    const QList<bool> defaults = flags(sets);
    // The sizes fix the limits used below: the last valid index is 9 for SW and 7 for PC.
    QCOMPARE(ReportColumnSets::Boxes(UsageReport::Sw).size(), 10U);
    QCOMPARE(ReportColumnSets::Boxes(UsageReport::Pc).size(), 8U);
    // 8 and 9 are valid for the SW report but not for PC, so limits taken from the wrong report
    // would be noticed. An index outside also counts as not wanted.
    for (const int index : {-1, 8, 9}) {
        sets.Toggle(UsageReport::Pc, index);
        QVERIFY(!sets.IsWanted(UsageReport::Pc, index));
    }
    // One past the last SW box.
    sets.Toggle(UsageReport::Sw, 10);
    QCOMPARE(flags(sets), defaults);
}

QTEST_GUILESS_MAIN(TestReportColumnSets)
#include "test_report_column_sets.moc"
