/*
 * Checks the progress bar's position arithmetic and the text drawn on it. A table gives a
 * position, a new range and a step, together with the position and percentage they must lead to;
 * the test applies them in that order to a new bar. A separate test covers a text of its own in
 * place of the percentage.
 */
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QTest>

#include <climits>

class TestWidgetsProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionAndText_data();
    void positionAndText();
    void setTextReplacesThePercentage();
};

void TestWidgetsProgress::positionAndText_data()
{
    QTest::addColumn<int>("position"); // set while the range is 0..100
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("shownPosition");
    QTest::addColumn<QString>("text");

    QTest::newRow("inside the range") << 37 << 0 << 100 << 0 << 37 << u"37%"_qs;
    QTest::newRow("step within the range") << 30 << 0 << 100 << 7 << 37 << u"37%"_qs;
    QTest::newRow("step stops at the upper end") << 95 << 0 << 100 << 10 << 100 << u"100%"_qs;
    QTest::newRow("step stops at the lower end") << 5 << 0 << 100 << -10 << 0 << u"0%"_qs;
    QTest::newRow("position beyond the range is cut") << 150 << 0 << 100 << 0 << 100 << u"100%"_qs;
    QTest::newRow("smaller range moves the position in") << 80 << 0 << 50 << 0 << 50 << u"100%"_qs;
    // 1 of 3 is 33.3 percent.
    QTest::newRow("percentage rounds down") << 1 << 0 << 3 << 0 << 1 << u"33%"_qs;
    // Position 0 is first moved up to 10 by the new range; the step of 5 leads to 15, which is 5
    // of 10, so 50%.
    QTest::newRow("range not starting at 0") << 0 << 10 << 20 << 5 << 15 << u"50%"_qs;
    QTest::newRow("large range, no overflow") << 100 << 0 << 65535 << 65535 << 65535 << u"100%"_qs;
    // 50 + INT_MAX does not fit into an int, so the step has to be limited without that sum
    // overflowing.
    QTest::newRow("huge step") << 50 << 0 << 100 << INT_MAX << 100 << u"100%"_qs;
    // With a span of 0 there is nothing to divide by; the text is then 0%.
    QTest::newRow("empty range") << 50 << 0 << 0 << 1 << 0 << u"0%"_qs;
}

void TestWidgetsProgress::positionAndText()
{
    QFETCH(int, position);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, delta);
    QFETCH(int, shownPosition);
    QFETCH(QString, text);

    CProgressCtrlWithText progress(1001);
    QCOMPARE(progress.objectName(), u"1001"_qs);
    progress.SetRange(0, 100);
    progress.SetPos(position);
    progress.SetRange(lower, upper);
    // Read after the second SetRange, which may itself have moved the position. DeltaPos returns
    // the position before its step, as SetPos does below.
    const int before = progress.GetPos();
    QCOMPARE(progress.DeltaPos(delta), before);

    QCOMPARE(progress.GetPos(), shownPosition);
    QCOMPARE(progress.text(), text);
    // What the bar draws: never the "busy" look of an empty range.
    QVERIFY(progress.maximum() > progress.minimum());
    // Compared relative to the minimum, so the bar's own range need not start at lower: 15 in
    // 10..20 must fill 5.
    QCOMPARE(progress.value() - progress.minimum(), upper > lower ? shownPosition - lower : 0);
}

void TestWidgetsProgress::setTextReplacesThePercentage()
{
    CProgressCtrlWithText progress(1001);
    progress.SetPos(40);
    progress.SetText(u"파일 저장 중..."_qs);
    QCOMPARE(progress.text(), u"파일 저장 중..."_qs);
    // The return value is the old position. The bar moves on while its own text stays.
    QCOMPARE(progress.SetPos(60), 40);
    QCOMPARE(progress.text(), u"파일 저장 중..."_qs);

    // A null text brings the percentage back, worked out from the current position 60 and not from
    // the 40 at which the text was set.
    progress.SetText(QString());
    QCOMPARE(progress.text(), u"60%"_qs);
}

QTEST_MAIN(TestWidgetsProgress)
#include "test_progress_ctrl_with_text.moc"
