#include "common/datafile/file_ipt.h"
#include "common/datafile/finding_row.h"
#include "common/table/table.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using FieldSetter = std::function<void(FindingRow &, const QString &)>;
Q_DECLARE_METATYPE(FieldSetter)

class TestFindingRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsAreTheInspectionFiles();
    void eachFieldHasItsColumn_data();
    void eachFieldHasItsColumn();
    void onlyTwentyTwoCellsMakeARow_data();
    void onlyTwentyTwoCellsMakeARow();
    void flattenedAndInstallation();
    void readAndAppendThroughATable();
};

void TestFindingRow::columnsAreTheInspectionFiles()
{
    QCOMPARE(FindingRow::Columns().size(), FindingRow::kColumnCount);
    QCOMPARE(CFileIPT().SwList()->GetColumns(), FindingRow::Columns());
    QCOMPARE(FindingRow().Cells(), QStringList(FindingRow::kColumnCount, u"-"_s));
}

void TestFindingRow::eachFieldHasItsColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<FieldSetter>("set");
    const auto row = [](const char *column, QString FindingRow::*field) {
        QTest::newRow(column) << QString::fromLatin1(column)
                              << FieldSetter([field](FindingRow &r, const QString &v) { r.*field = v; });
    };
    row("GUBUN", &FindingRow::gubun);
    row("DB_ID", &FindingRow::dbId);
    row("COMPANY", &FindingRow::company);
    row("PRODUCT", &FindingRow::product);
    row("VERSION", &FindingRow::version);
    row("ORIGINAL_FILE", &FindingRow::originalFile);
    row("EXE_FILE", &FindingRow::exeFile);
    row("DISP_COMPANY", &FindingRow::dispCompany);
    row("DISP_PRODUCT", &FindingRow::dispProduct);
    row("PRICE", &FindingRow::price);
    row("PATH", &FindingRow::path);
    row("CREATE_DATE", &FindingRow::createDate);
    row("SERIAL_NO", &FindingRow::serialNo);
    row("SW_TYPE", &FindingRow::swType);
    row("GRP_ID", &FindingRow::grpId);
    row("GRP_NAME", &FindingRow::grpName);
    row("GRP_SEQ", &FindingRow::grpSeq);
    row("ETC", &FindingRow::etc);
    row("INSTALL_DATE", &FindingRow::installDate);
    row("REG", &FindingRow::reg);
    row("WEB", &FindingRow::web);
    row("LIC", &FindingRow::lic);
}

// The field lands in the column of its name and nowhere else, and reads back from there.
void TestFindingRow::eachFieldHasItsColumn()
{
    QFETCH(QString, column);
    QFETCH(FieldSetter, set);
    FindingRow row;
    set(row, u"값"_s);
    QStringList expected(FindingRow::kColumnCount, u"-"_s);
    expected[FindingRow::Columns().indexOf(column)] = u"값"_s;
    QCOMPARE(row.Cells(), expected);
    QCOMPARE(FindingRow::FromCells(expected), std::optional<FindingRow>(row));
}

void TestFindingRow::onlyTwentyTwoCellsMakeARow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("21") << 21 << false;
    QTest::newRow("22") << 22 << true;
    QTest::newRow("23") << 23 << false;
}

void TestFindingRow::onlyTwentyTwoCellsMakeARow()
{
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QCOMPARE(FindingRow::FromCells(QStringList(count, u"x"_s)).has_value(), accepted);
}

void TestFindingRow::flattenedAndInstallation()
{
    FindingRow row;
    row.product = u"A\tB\r\nC"_s;
    row.company = QString();
    row.exeFile = u"a.exe"_s;
    row.path = u"C:\\A"_s;
    row.createDate = u"2024-01-02"_s;
    row.serialNo = u"SN"_s;
    row.installDate = u"2023-12-31"_s;
    const FindingRow flat = row.Flattened();
    QCOMPARE(flat.product, u"A B  C"_s);
    QCOMPARE(flat.company, u"-"_s);
    QCOMPARE(flat.Installation(),
             (QStringList{u"a.exe"_s, u"C:\\A"_s, u"2024-01-02"_s, u"SN"_s, u"2023-12-31"_s}));
}

void TestFindingRow::readAndAppendThroughATable()
{
    CFileIPT ipt;
    FindingRow row;
    row.gubun = u"1"_s;
    row.dispProduct = u"가람 워드"_s;
    QCOMPARE(AppendFinding(*ipt.SwList(), row), 0);
    QCOMPARE(FindingAt(*ipt.SwList(), 0), std::optional<FindingRow>(row));
    QCOMPARE(FindingAt(*ipt.SwList(), 1), std::nullopt);
    QCOMPARE(FindingAt(*ipt.SwList(), -1), std::nullopt);
}

QTEST_GUILESS_MAIN(TestFindingRow)
#include "test_finding_row.moc"
