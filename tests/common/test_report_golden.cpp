// The two usage reports as written files, byte for byte, against the golden files in
// tests/data/reports/ (code page 949). Set QMK_REGENERATE_REPORTS=1 to rewrite the golden files
// from the current builders; read them tag by tag before keeping them.
//
// The result of the fixture (three PCs, five programs):
//   PCs       0 총무팀 GA-01 김똠, address "1.2.3.4<BR><html>"         (address shown 1.2.3.4)
//             1 "R&D <개발>" DEV-01 이영희, address "http://x"           (address shown empty)
//             2 영업팀 SALES-01 박민수, two address parts, no installation
//   programs  0 Microsoft Windows 10 Pro  SW_TYPE 0    ETC OS  price "1,200"    2 installed, 1 licence
//             1 Hanbit Hanbit Viewer      SW_TYPE 1            price "null"     1 installed
//             2 Northwind Northwind Free  SW_TYPE 2            price "-"        1 installed
//             3 Acme "<A&B>"              SW_TYPE 상용         price "150,000"  3 installed, licences "-"
//             4 "Smile 😀 Soft" Smile Draw SW_TYPE 7           price "2,500"    1 installed, 1 licence
//   history   PC 0: programs 0, 3, 3, 4; PC 1: programs 0, 1, 2, 3 and one row of an unknown
//             program 9; the rows of both PCs interleaved.

#include "common/datafile/file_rst.h"
#include "common/report/report_writer.h"
#include "common/text/code_page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SwReportColumns)
Q_DECLARE_METATYPE(PcReportColumns)

namespace {

constexpr char kRegenerateVariable[] = "QMK_REGENERATE_REPORTS";
const QString kGoldenFolder = QStringLiteral(QMK_SOURCE_DIR "/tests/data/reports/");
const QString kActualFolder = QStringLiteral(QMK_BINARY_DIR "/tests/reports_actual/");

QStringList installation(const QString &user, const QString &program, const QString &serial)
{
    return {user,   program,        u"app.exe"_s, u"C:\\Program Files\\App"_s, u"2024-01-02"_s,
            serial, u"2024-01-03"_s};
}

bool addRows(CTableMulti &table, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        if (table.AddRow(row) < 0)
            return false;
    }
    return true;
}

bool fillFixture(CFileRST &result)
{
    // ID GROUP_NAME PC_NAME USER_NAME CPU_KINDS OS_KINDS PC_KINDS PC_IP PC_CPU
    const QList<QStringList> pcs = {
        {u"0"_s, u"총무팀"_s, u"GA-01"_s, u"김똠"_s, u"Intel"_s, u"Windows 10 Pro"_s, u"0"_s,
         u"1.2.3.4<BR><html>"_s, u"i5-8500"_s},
        {u"1"_s, u"R&D <개발>"_s, u"DEV-01"_s, u"이영희"_s, u"AMD"_s, u"Windows 10 Pro"_s, u"1"_s,
         u"http://x"_s, u"Ryzen 5"_s},
        {u"2"_s, u"영업팀"_s, u"SALES-01"_s, u"박민수"_s, u"Intel"_s, u"Windows 11 Pro"_s, u"0"_s,
         u"10.0.0.3<BR>AA-BB-CC-DD-EE-FF"_s, u"i7-12700"_s},
    };
    // ID GUBUN DB_ID COMPANY PRODUCT PRICE INSTALL_CNT ETC SW_TYPE GRP_ID GRP_NAME GRP_SEQ RIGHT_CNT
    const QList<QStringList> programs = {
        {u"0"_s, u"1"_s, u"100"_s, u"Microsoft"_s, u"Windows 10 Pro"_s, u"1,200"_s, u"2"_s, u"OS"_s, u"0"_s,
         u"-"_s, u"-"_s, u"-"_s, u"1"_s},
        {u"1"_s, u"1"_s, u"40"_s, u"Hanbit"_s, u"Hanbit Viewer"_s, u"null"_s, u"1"_s, u"-"_s, u"1"_s, u"-"_s,
         u"-"_s, u"-"_s, u"0"_s},
        {u"2"_s, u"2"_s, u"-"_s, u"Northwind"_s, u"Northwind Free"_s, u"-"_s, u"1"_s, u"-"_s, u"2"_s, u"-"_s,
         u"-"_s, u"-"_s, u"0"_s},
        {u"3"_s, u"1"_s, u"12"_s, u"Acme"_s, u"<A&B>"_s, u"150,000"_s, u"3"_s, u"-"_s, u"상용"_s, u"-"_s,
         u"-"_s, u"-"_s, u"-"_s},
        {u"4"_s, u"1"_s, u"77"_s, u"Smile 😀 Soft"_s, u"Smile Draw"_s, u"2,500"_s, u"1"_s, u"-"_s, u"7"_s,
         u"-"_s, u"-"_s, u"-"_s, u"1"_s},
    };
    const QList<QStringList> history = {
        installation(u"0"_s, u"0"_s, u"SN-0001"_s), installation(u"1"_s, u"0"_s, u"-"_s),
        installation(u"0"_s, u"3"_s, u"A&B-1"_s),   installation(u"1"_s, u"1"_s, u"-"_s),
        installation(u"0"_s, u"3"_s, u"A&B-2"_s),   installation(u"1"_s, u"2"_s, u"-"_s),
        installation(u"1"_s, u"9"_s, u"-"_s),       installation(u"0"_s, u"4"_s, u"<SN>"_s),
        installation(u"1"_s, u"3"_s, u"-"_s),
    };
    return addRows(*result.UserInfo(), pcs) && addRows(*result.SwList(), programs)
           && addRows(*result.PcHistory(), history);
}

SwReportColumns allSwColumns()
{
    return {true, true, true, true, true, true, true, true, true, true};
}

PcReportColumns allPcColumns()
{
    return {true, true, true, true, true, true, true, true};
}

// The tags of a page, each with the text before it, for comparing a page tag by tag.
QStringList tags(const QByteArray &page)
{
    QStringList split = FromCp949(page).split(u'>');
    for (qsizetype i = 0; i + 1 < split.size(); ++i)
        split[i] += u'>';
    return split;
}

// Why actual is not the golden page: the first tag that differs, both texts around it, and
// where the built page is kept.
QString mismatchMessage(const QString &golden, const QByteArray &expected, const QByteArray &actual)
{
    const QString kept = kActualFolder + golden;
    QDir().mkpath(kActualFolder);
    QFile file(kept);
    if (file.open(QIODevice::WriteOnly))
        file.write(actual);
    const QStringList expectedTags = tags(expected);
    const QStringList actualTags = tags(actual);
    qsizetype at = 0;
    while (at < expectedTags.size() && at < actualTags.size() && expectedTags[at] == actualTags[at])
        ++at;
    const QString none = u"(end of page)"_s;
    return u"%1 differs from the built page at tag %2 of %3\n  golden: %4\n  built:  %5\n"
           "The built page is kept as %6; compare both a tag a line:\n"
           "  diff <(iconv -f cp949 -t utf-8 %7 | sed 's/>/>\\n/g') <(iconv -f cp949 -t utf-8 %6 | sed "
           "'s/>/>\\n/g')\n"
           "Run with %8=1 to rewrite the golden files from the builders."_s.arg(
               golden, QString::number(at + 1), QString::number(expectedTags.size()),
               at < expectedTags.size() ? expectedTags[at] : none,
               at < actualTags.size() ? actualTags[at] : none, kept, kGoldenFolder + golden,
               QString::fromLatin1(kRegenerateVariable));
}

} // namespace

class TestReportGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swReport_data();
    void swReport();
    void pcReport_data();
    void pcReport();

private:
    void compareWithGolden(const QString &golden, const QString &written);
};

void TestReportGolden::compareWithGolden(const QString &golden, const QString &written)
{
    QVERIFY2(!written.isEmpty(), "the report was not written");
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray actual = file.readAll();
    if (qEnvironmentVariableIntValue(kRegenerateVariable) == 1) {
        QFile goldenFile(kGoldenFolder + golden);
        QVERIFY(goldenFile.open(QIODevice::WriteOnly) && goldenFile.write(actual) == actual.size());
        QSKIP(qPrintable(u"rewrote "_s + goldenFile.fileName()));
    }
    QFile goldenFile(kGoldenFolder + golden);
    QVERIFY2(goldenFile.open(QIODevice::ReadOnly), qPrintable(u"no golden file "_s + goldenFile.fileName()));
    const QByteArray expected = goldenFile.readAll();
    QVERIFY2(actual == expected, qPrintable(mismatchMessage(golden, expected, actual)));
}

void TestReportGolden::swReport_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<SwReportColumns>("columns");

    SwReportColumns allButSubmission = allSwColumns();
    allButSubmission.forSubmission = false;
    QTest::newRow("default columns: shareware and freeware left out")
        << u"sw_default.html"_s << false << SwReportColumns{};
    QTest::newRow("all columns: every row, names blank for submission")
        << u"sw_all_columns.html"_s << false << allSwColumns();
    QTest::newRow("all columns but 제출용: names with types and prices")
        << u"sw_all_but_submission.html"_s << false << allButSubmission;
    QTest::newRow("empty result: 0 counts, 100% licences") << u"sw_empty.html"_s << true << SwReportColumns{};
}

void TestReportGolden::swReport()
{
    QFETCH(QString, golden);
    QFETCH(bool, empty);
    QFETCH(SwReportColumns, columns);
    CFileRST result;
    QVERIFY(empty || fillFixture(result));
    const QTemporaryDir folder;
    compareWithGolden(golden, WriteSwReport(result, columns, folder.path()));
}

void TestReportGolden::pcReport_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<PcReportColumns>("columns");

    PcReportColumns pagePerPc;
    pagePerPc.batch = false;
    QTest::newRow("default columns: one title") << u"pc_default.html"_s << PcReportColumns{};
    QTest::newRow("all columns: types, serials, prices and sums")
        << u"pc_all_columns.html"_s << allPcColumns();
    QTest::newRow("일괄인쇄 off: a title per PC, page breaks between")
        << u"pc_page_per_pc.html"_s << pagePerPc;
}

void TestReportGolden::pcReport()
{
    QFETCH(QString, golden);
    QFETCH(PcReportColumns, columns);
    CFileRST result;
    QVERIFY(fillFixture(result));
    const QTemporaryDir folder;
    compareWithGolden(golden, WritePcReport(result, columns, folder.path()));
}

QTEST_GUILESS_MAIN(TestReportGolden)
#include "test_report_golden.moc"
