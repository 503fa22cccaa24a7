#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_list_rows.h"
#include "console/documents/core/rst_row_order.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// History rows whose PC or program the result lacks: no lower list shows them.
const QStringList kOrphanPcRow = {u"7"_qs, u"1"_qs, u"ghost.exe"_qs, u"C:\\Ghost"_qs,
                                  u"-"_qs, u"-"_qs, u"-"_qs};
const QStringList kOrphanProgramRow = {u"0"_qs, u"8"_qs, u"ghost.exe"_qs, u"C:\\Ghost"_qs,
                                       u"-"_qs, u"-"_qs, u"-"_qs};

// A "#SWLIST" row with these codes and counts.
QStringList program(int id, const QString &gubun, const QString &swType, const QString &installs,
                    const QString &licences)
{
    return {QString::number(id),
            gubun,
            u"5"_qs,
            u"Acme"_qs,
            u"Acme Draw"_qs,
            u"1000"_qs,
            installs,
            u"-"_qs,
            swType,
            u"-"_qs,
            u"-"_qs,
            u"-"_qs,
            licences};
}

QStringList cellsOf(const std::vector<RstListRow> &rows, int cell)
{
    QStringList cells;
    for (const RstListRow &row : rows)
        cells << row.cells.value(cell);
    return cells;
}

QList<int> dataOf(const std::vector<RstListRow> &rows)
{
    QList<int> data;
    for (const RstListRow &row : rows)
        data << row.data;
    return data;
}

} // namespace

class TestRstListRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void programCounts_data();
    void programCounts();
    void programCodes_data();
    void programCodes();
    void programRowsOfTheFixture();
    void indexWidth_data();
    void indexWidth();
    void computerRows();
    void installRowsOfProgram_data();
    void installRowsOfProgram();
    void programRowsOfComputer_data();
    void programRowsOfComputer();
    void syncSwListOrder();

private:
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
};

void TestRstListRows::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(u"result.rst"_qs);
    QVERIFY(WriteScrambledFixture(path, RstFixture::ResultText()));
    m_result = std::make_unique<CFileRST>();
    QVERIFY(m_result->Open(path, true));
    QVERIFY(m_result->PcHistory()->AddRow(kOrphanPcRow) >= 0);
    QVERIFY(m_result->PcHistory()->AddRow(kOrphanProgramRow) >= 0);
}

void TestRstListRows::cleanup()
{
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

void TestRstListRows::programCounts_data()
{
    QTest::addColumn<QString>("installs");
    QTest::addColumn<QString>("licences");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("rate");
    QTest::newRow("3 of which 1 licensed: a fraction") << u"3"_qs << u"1"_qs << u"2"_qs << u"66.7"_qs;
    QTest::newRow("4 of which 2: a whole rate") << u"4"_qs << u"2"_qs << u"2"_qs << u"50"_qs;
    QTest::newRow("no installs: rate 0") << u"0"_qs << u"0"_qs << u"0"_qs << u"0"_qs;
    QTest::newRow("counts \"-\": 0, never -1") << u"-"_qs << u"-"_qs << u"0"_qs << u"0"_qs;
    QTest::newRow("licences \"-\" read as none") << u"2"_qs << u"-"_qs << u"2"_qs << u"100"_qs;
    QTest::newRow("1 of 3 copied: 33.3") << u"3"_qs << u"2"_qs << u"1"_qs << u"33.3"_qs;
}

void TestRstListRows::programCounts()
{
    QFETCH(QString, installs);
    QFETCH(QString, licences);
    QFETCH(QString, copies);
    QFETCH(QString, rate);
    CFileRST result;
    result.SwList()->AddRow(program(0, u"1"_qs, u"0"_qs, installs, licences));
    const RstListRow row = BuildProgramRows(*result.SwList()).at(0);
    QCOMPARE(row.cells.at(kProgramInstallsCell), QString::number(installs.toInt()));
    QCOMPARE(row.cells.at(kProgramCopiesCell), copies);
    QCOMPARE(row.cells.at(kProgramRateCell), rate);
}

void TestRstListRows::programCodes_data()
{
    QTest::addColumn<QString>("gubun");
    QTest::addColumn<QString>("swType");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stage");
    QTest::newRow("code 0, gubun 0") << u"0"_qs << u"0"_qs << u"상용"_qs << u"1단계"_qs;
    QTest::newRow("text 상용, gubun 1") << u"1"_qs << u"상용"_qs << u"상용"_qs << u"1단계"_qs;
    QTest::newRow("1 쉐어, gubun 9") << u"9"_qs << u"1"_qs << u"쉐어"_qs << u"1단계"_qs;
    QTest::newRow("2 프리, gubun 2") << u"2"_qs << u"2"_qs << u"프리"_qs << u"-"_qs;
    QTest::newRow("3 폰트") << u"1"_qs << u"3"_qs << u"폰트"_qs << u"1단계"_qs;
    QTest::newRow("4 Conditional") << u"1"_qs << u"4"_qs << u"Conditional"_qs << u"1단계"_qs;
    QTest::newRow("7: -") << u"3"_qs << u"7"_qs << u"-"_qs << u"-"_qs;
    QTest::newRow("stored font code 8: -") << u"1"_qs << u"8"_qs << u"-"_qs << u"1단계"_qs;
}

void TestRstListRows::programCodes()
{
    QFETCH(QString, gubun);
    QFETCH(QString, swType);
    CFileRST result;
    result.SwList()->AddRow(program(0, gubun, swType, u"1"_qs, u"1"_qs));
    const RstListRow row = BuildProgramRows(*result.SwList()).at(0);
    QTEST(row.cells.at(kProgramTypeCell), "type");
    QTEST(row.cells.at(kProgramStageCell), "stage");
}

void TestRstListRows::programRowsOfTheFixture()
{
    const std::vector<RstListRow> rows = BuildProgramRows(*m_result->SwList());
    QCOMPARE(rows.at(0).cells,
             QStringList({u"001"_qs, u"1"_qs, u"쉐어"_qs, u"Microsoft"_qs, u"Windows 10 Pro"_qs, u"3"_qs,
                          u"2"_qs, u"1"_qs, u"33.3"_qs, u"1단계"_qs, u"100"_qs, u"200000"_qs}));
    QCOMPARE(cellsOf(rows, kProgramIndexCell), QStringList({u"001"_qs, u"002"_qs, u"003"_qs, u"004"_qs}));
    QCOMPARE(cellsOf(rows, kProgramRateCell), QStringList({u"33.3"_qs, u"50"_qs, u"0"_qs, u"100"_qs}));
    QCOMPARE(cellsOf(rows, kProgramDbIdCell), QStringList({u"100"_qs, u"40"_qs, u"12"_qs, u"-"_qs}));
    QCOMPARE(dataOf(rows), QList<int>({0, 1, 2, 3}));
}

void TestRstListRows::indexWidth_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("999 rows: three digits") << 999 << u"001"_qs << u"999"_qs;
    QTest::newRow("1,000 rows: four digits") << 1000 << u"0001"_qs << u"1000"_qs;
}

void TestRstListRows::indexWidth()
{
    QFETCH(int, count);
    CFileRST result;
    for (int id = 0; id < count; ++id)
        result.SwList()->AddRow(program(id, u"1"_qs, u"0"_qs, u"1"_qs, u"0"_qs));
    const std::vector<RstListRow> rows = BuildProgramRows(*result.SwList());
    QCOMPARE(int(rows.size()), count);
    QTEST(rows.front().cells.at(kProgramIndexCell), "first");
    QTEST(rows.back().cells.at(kProgramIndexCell), "last");
    QCOMPARE(rows.back().data, count - 1);
}

void TestRstListRows::computerRows()
{
    m_result->UserInfo()->SetValue(1, u"PC_KINDS"_qs, u"-"_qs);
    const std::vector<RstListRow> rows = BuildComputerRows(*m_result->UserInfo());
    QCOMPARE(rows.at(0).cells, QStringList({u"001"_qs, u"총무팀"_qs, u"김철수"_qs, u"GA-01"_qs,
                                            u"10.0.0.11"_qs, u"브랜드"_qs}));
    QCOMPARE(cellsOf(rows, 5), QStringList({u"브랜드"_qs, u"조립"_qs, u"조립"_qs}));
    QCOMPARE(dataOf(rows), QList<int>({0, 1, 2}));
}

void TestRstListRows::installRowsOfProgram_data()
{
    QTest::addColumn<int>("swRow");
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<QStringList>("pcNames");
    QTest::newRow("the OS on three PCs")
        << 0 << QList<int>({0, 1, 2}) << QStringList({u"GA-01"_qs, u"GA-02"_qs, u"DEV-01"_qs});
    QTest::newRow("word: the orphan PC left out")
        << 1 << QList<int>({3, 4}) << QStringList({u"GA-01"_qs, u"DEV-01"_qs});
    QTest::newRow("a row past the end") << 4 << QList<int>() << QStringList();
    QTest::newRow("a negative row") << -1 << QList<int>() << QStringList();
}

void TestRstListRows::installRowsOfProgram()
{
    QFETCH(int, swRow);
    const std::vector<RstListRow> rows = BuildInstallRowsOfProgram(*m_result, swRow);
    QTEST(dataOf(rows), "history");
    QTEST(cellsOf(rows, 3), "pcNames");
    if (swRow != 0)
        return;
    QCOMPARE(rows.at(2).cells, QStringList({u"003"_qs, u"개발팀"_qs, u"박민수"_qs, u"DEV-01"_qs,
                                            u"10.0.0.21"_qs, u"ntoskrnl.exe"_qs, u"C:\\Windows\\System32"_qs,
                                            u"2023-01-11"_qs, u"-"_qs, u"조립"_qs}));
}

void TestRstListRows::programRowsOfComputer_data()
{
    QTest::addColumn<int>("userRow");
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<QStringList>("products");
    QTest::newRow("GA-01: the orphan program left out")
        << 0 << QList<int>({0, 3}) << QStringList({u"Windows 10 Pro"_qs, u"Hanbit Word 2022"_qs});
    QTest::newRow("DEV-01: four") << 2 << QList<int>({2, 4, 6, 7})
                                  << QStringList({u"Windows 10 Pro"_qs, u"Hanbit Word 2022"_qs,
                                                  u"Bluefin PDF Pro"_qs, u"Northwind Viewer"_qs});
    QTest::newRow("a row past the end") << 3 << QList<int>() << QStringList();
}

void TestRstListRows::programRowsOfComputer()
{
    QFETCH(int, userRow);
    const std::vector<RstListRow> rows = BuildProgramRowsOfComputer(*m_result, userRow);
    QTEST(dataOf(rows), "history");
    QTEST(cellsOf(rows, 4), "products");
    if (userRow != 0)
        return;
    QCOMPARE(
        rows.at(0).cells,
        QStringList({u"001"_qs, u"1"_qs, u"쉐어"_qs, u"Microsoft"_qs, u"Windows 10 Pro"_qs,
                     u"ntoskrnl.exe"_qs, u"C:\\Windows\\System32"_qs, u"2023-01-11"_qs, u"-"_qs, u"OS"_qs}));
    QCOMPARE(rows.at(1).cells.at(9), QString());
}

void TestRstListRows::syncSwListOrder()
{
    CTableMulti table(u"#T"_qs, u"ID\tCOMPANY\tPRODUCT"_qs);
    // Two rows with the same names: only their table rows tell them apart.
    table.AddRow({u"0"_qs, u"A"_qs, u"Same"_qs});
    table.AddRow({u"1"_qs, u"B"_qs, u"Other"_qs});
    table.AddRow({u"2"_qs, u"A"_qs, u"Same"_qs});
    QVERIFY(SyncSwListOrder(table, {2, 1, 0}));
    QCOMPARE(table.GetValue(0, u"ID"_qs), u"2"_qs);
    QCOMPARE(table.GetValue(2, u"ID"_qs), u"0"_qs);
    QVERIFY(!SyncSwListOrder(table, {0, 0, 1}));
    QVERIFY(!SyncSwListOrder(table, {0, 1}));
    QVERIFY(!SyncSwListOrder(table, {0, 1, 3}));
    QCOMPARE(table.GetValue(0, u"ID"_qs), u"2"_qs);
}

QTEST_GUILESS_MAIN(TestRstListRows)
#include "test_rst_list_rows.moc"
