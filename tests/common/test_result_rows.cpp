#include "common/results/result_row.h"

#include "common/datafile/finding_row.h"
#include "common/table/table.h"

#include <QTest>

namespace {

// A #SWLIST row with distinct values in the shown columns.
QStringList findingFields(const QString &swType = QStringLiteral("0"),
                          const QString &etc = QStringLiteral("비고"))
{
    return {u"1"_qs,          u"77"_qs,         u"Comp"_qs,
            u"Prod"_qs,       u"1.0"_qs,        u"orig.exe"_qs,
            u"run.exe"_qs,    u"가나소프트"_qs, u"가나편집기"_qs,
            u"0"_qs,          u"C:\\Ga"_qs,     u"2024-02-02"_qs,
            u"SN-1"_qs,       swType,           u"0"_qs,
            u"-"_qs,          u"0"_qs,          etc,
            u"2024-01-01"_qs, u"HKLM\\Ga"_qs,   u"https://ga.example"_qs,
            u"LIC-9"_qs};
}

QStringList shownCells(const QString &number, const QString &type, const QString &etc, const QString &lic,
                       const QString &reg)
{
    return {number,
            u"1"_qs,
            type,
            u"가나소프트"_qs,
            u"가나편집기"_qs,
            u"SN-1"_qs,
            u"2024-01-01"_qs,
            u"2024-02-02"_qs,
            u"run.exe"_qs,
            u"C:\\Ga"_qs,
            etc,
            lic,
            reg};
}

} // namespace

class TestResultsRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveRow_data();
    void liveRow();
    void rowNumber_data();
    void rowNumber();
    void typeText_data();
    void typeText();
    void storedRows();
};

void TestResultsRows::liveRow_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("seventh row") << findingFields() << 6
                                 << shownCells(u"007"_qs, u"상용"_qs, u"비고"_qs, u"LIC-9"_qs,
                                               u"HKLM\\Ga"_qs);
    QTest::newRow("ETC - shows empty, SW_TYPE 8 a font")
        << findingFields(u"8"_qs, u"-"_qs) << 999
        << shownCells(u"1000"_qs, u"폰트"_qs, QString(), u"LIC-9"_qs, u"HKLM\\Ga"_qs);
}

void TestResultsRows::liveRow()
{
    QFETCH(QStringList, fields);
    QFETCH(int, rowIndex);
    QFETCH(QStringList, cells);

    const ResultRow row = BuildLiveResultRow(*FindingRow::FromCells(fields), rowIndex);
    QCOMPARE(row.cells, cells);
    QCOMPARE(row.cells.size(), int(kResultColumnCount));
    QVERIFY(row.link.isEmpty());
}

void TestResultsRows::rowNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("text");

    QTest::newRow("seventh of few") << 7 << 10 << u"007"_qs;
    QTest::newRow("999th of 999") << 999 << 999 << u"999"_qs;
    QTest::newRow("1000th row of a run") << 1000 << 1000 << u"1000"_qs;
    QTest::newRow("seventh of 1000 reopened") << 7 << 1000 << u"0007"_qs;
    QTest::newRow("seventh of 12345 reopened") << 7 << 12345 << u"00007"_qs;
}

void TestResultsRows::rowNumber()
{
    QFETCH(int, number);
    QFETCH(int, rowCount);
    QFETCH(QString, text);
    QCOMPARE(ResultRowNumber(number, rowCount), text);
}

void TestResultsRows::typeText_data()
{
    QTest::addColumn<QString>("swType");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("stored");

    QTest::newRow("0") << u"0"_qs << u"상용"_qs << u"상용"_qs;
    QTest::newRow("1") << u"1"_qs << u"쉐어"_qs << u"쉐어"_qs;
    QTest::newRow("2") << u"2"_qs << u"프리"_qs << u"프리"_qs;
    QTest::newRow("3") << u"3"_qs << u"폰트"_qs << u"폰트"_qs;
    QTest::newRow("4") << u"4"_qs << u"Conditional"_qs << u"Conditional"_qs;
    QTest::newRow("8: a font only while live") << u"8"_qs << u"폰트"_qs << u"8"_qs;
    QTest::newRow("5 unchanged") << u"5"_qs << u"5"_qs << u"5"_qs;
    QTest::newRow("03 unchanged") << u"03"_qs << u"03"_qs << u"03"_qs;
    QTest::newRow("- unchanged") << u"-"_qs << u"-"_qs << u"-"_qs;
}

void TestResultsRows::typeText()
{
    QFETCH(QString, swType);
    QFETCH(QString, live);
    QFETCH(QString, stored);
    QCOMPARE(SwTypeText(swType, ResultRowSource::Live), live);
    QCOMPARE(SwTypeText(swType, ResultRowSource::Stored), stored);
}

void TestResultsRows::storedRows()
{
    CTableMulti swList(u"#SWLIST"_qs, FindingRow::Columns().join(u'\t'));
    for (int i = 0; i < 1000; ++i)
        QVERIFY(swList.AddRow(findingFields(i == 6 ? u"8"_qs : u"0"_qs, i == 6 ? u"-"_qs : u"비고"_qs)) == i);

    const ResultRow seventh = BuildStoredResultRow(swList, 6);
    QCOMPARE(seventh.cells, shownCells(u"0007"_qs, u"8"_qs, QString(), u"LIC-9"_qs, u"HKLM\\Ga"_qs));
    QCOMPARE(seventh.link, u"https://ga.example"_qs);
    QCOMPARE(BuildStoredResultRow(swList, 999).cells.first(), u"1000"_qs);
}

QTEST_GUILESS_MAIN(TestResultsRows)
#include "test_result_rows.moc"
