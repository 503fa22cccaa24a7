#include "common/datafile/file_package.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/result_from_totals.h"
#include "common/datafile/tls_merge_session.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kTab = u"\t"_s;

QString cells(const CTableMulti &table, int row, const QStringList &columns)
{
    QStringList values;
    for (const QString &column : columns)
        values.append(table.GetValue(row, column));
    return values.join(u'|');
}

// Every program as "GUBUN|DB_ID|COMPANY|PRODUCT|PRICE|SW_TYPE|INSTALL_CNT|RIGHT_CNT", sorted: the
// programs as a set, whatever their ids and order.
QStringList programSet(const CFileRST &result)
{
    const CTableMulti &programs = *result.SwList();
    QStringList set;
    for (int row = 0; row < programs.GetRowCount(); ++row)
        set.append(cells(programs, row,
                         {u"GUBUN"_s, u"DB_ID"_s, u"COMPANY"_s, u"PRODUCT"_s, u"PRICE"_s, u"SW_TYPE"_s,
                          u"INSTALL_CNT"_s, u"RIGHT_CNT"_s}));
    set.sort();
    return set;
}

// Every installation as "PC_NAME|GUBUN|COMPANY|PRODUCT|<its cells from EXE_FILE on>", sorted.
QStringList historySet(const CFileRST &result)
{
    QHash<QString, QString> pcs;
    for (int row = 0; row < result.UserInfo()->GetRowCount(); ++row)
        pcs.insert(result.UserInfo()->GetValue(row, u"ID"_s), result.UserInfo()->GetValue(row, u"PC_NAME"_s));
    QHash<QString, QString> programs;
    for (int row = 0; row < result.SwList()->GetRowCount(); ++row)
        programs.insert(result.SwList()->GetValue(row, u"ID"_s),
                        cells(*result.SwList(), row, {u"GUBUN"_s, u"COMPANY"_s, u"PRODUCT"_s}));
    const CTableMulti &history = *result.PcHistory();
    QStringList set;
    for (int row = 0; row < history.GetRowCount(); ++row) {
        const QStringList &installation = *history.GetRow(row);
        set.append(QStringList{pcs.value(installation.at(0)), programs.value(installation.at(1))}.join(u'|')
                   + u'|' + installation.mid(2).join(u'|'));
    }
    set.sort();
    return set;
}

// Totals of three PCs (0 and 2 brand-name, 1 assembled, 3 of unknown kind), each with the program
// of the given ETC installed once; its INSTALL_CNT is stale.
std::unique_ptr<CFileTLS> totalsWithProgram(const QString &etc)
{
    auto totals = std::make_unique<CFileTLS>();
    for (const QString &user : {u"0\tGA\tPC-0\t-\t-\t-\t0\t-\t-"_s, u"1\tGA\tPC-1\t-\t-\t-\t1\t-\t-"_s,
                                u"2\tGA\tPC-2\t-\t-\t-\t0\t-\t-"_s, u"3\tGA\tPC-3\t-\t-\t-\t-\t-\t-"_s})
        totals->UserInfo()->InsertRow(user, kTab);
    totals->SwList()->InsertRow(
        u"5\t1\t1\tNorthwind\tNorthwind OS 11\t10000\t9\t"_s + etc + u"\t1\t-\t-\t-"_s, kTab);
    for (const QString &user : {u"0"_s, u"1"_s, u"2"_s, u"3"_s})
        totals->PcHistory()->InsertRow(user + u"\t5\tkernel.exe\tC:\\Windows\t-\t-\t-"_s, kTab);
    return totals;
}

} // namespace

class TestResultFromTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void equalsTheInspectionsAddedToAnEmptyResult();
    void rightsAreOperatingSystemsOnBrandNamePcs_data();
    void rightsAreOperatingSystemsOnBrandNamePcs();
    void headerAndBaseInfo();
    void recountAfterwardsChangesNothing();
    void savedResultLoadsAgain();

private:
    std::unique_ptr<CFileTLS> threeInspectionTotals();

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<CFilePackage> m_packages;
    QStringList m_names;
};

void TestResultFromTotals::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_packages = LoadPackageList(OfficePackageListText());
    QVERIFY(m_packages);
    const QString folder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
    QVERIFY(CreateFolder(folder));
    m_names.clear();
    for (const InspectionFixture &pc : ThreeInspections()) {
        QVERIFY(WriteInspectionFile(folder + pc.name, pc));
        m_names.append(pc.name);
    }
}

void TestResultFromTotals::cleanup()
{
    m_packages.reset();
    m_key.reset();
    m_program.reset();
}

std::unique_ptr<CFileTLS> TestResultFromTotals::threeInspectionTotals()
{
    auto totals = std::make_unique<CFileTLS>();
    totals->SetPackageFile(m_packages.get());
    TlsMergeSession session(*totals);
    for (const QString &name : m_names) {
        const QString path = CheckOutSubfolder(QString::fromUtf16(kIptFolder)) + name;
        if (session.AddIPTFile(path) != TlsMergeSession::FileResult::Added)
            return nullptr;
    }
    return totals;
}

void TestResultFromTotals::equalsTheInspectionsAddedToAnEmptyResult()
{
    const std::unique_ptr<CFileTLS> totals = threeInspectionTotals();
    QVERIFY(totals);
    const std::unique_ptr<CFileRST> made = MakeResultFromTotals(*totals);
    CFileRST added;
    ScriptedMergePrompt prompt;
    QVERIFY(added.AddIPTs(m_names, m_packages.get(), prompt));

    QCOMPARE(TableRows(*made->UserInfo()), TableRows(*added.UserInfo()));
    QCOMPARE(programSet(*made), programSet(added));
    QCOMPARE(historySet(*made), historySet(added));
    // Both count the OS of the two brand-name PCs as licensed, not that of the assembled one.
    QVERIFY(programSet(*made).contains(u"1|1|Northwind|Northwind OS 11|10000|1|3|2"_s));
    QVERIFY(programSet(*made).contains(u"0|500|Bluefin Systems|Bluefin Office|100000|1|1|0"_s));
}

void TestResultFromTotals::rightsAreOperatingSystemsOnBrandNamePcs_data()
{
    QTest::addColumn<QString>("etc");
    QTest::addColumn<QString>("rights");
    QTest::newRow("OS: the two brand-name PCs of four") << u"OS"_s << u"2"_s;
    QTest::newRow("OS in other case") << u"os"_s << u"2"_s;
    QTest::newRow("the raw company of another program") << u"Northwind Co., Ltd."_s << u"0"_s;
    QTest::newRow("a text that begins with OS") << u"OSX"_s << u"0"_s;
}

void TestResultFromTotals::rightsAreOperatingSystemsOnBrandNamePcs()
{
    QFETCH(QString, etc);
    QFETCH(QString, rights);
    const std::unique_ptr<CFileRST> result = MakeResultFromTotals(*totalsWithProgram(etc));
    QCOMPARE(result->SwList()->GetRowCount(), 1);
    QCOMPARE(result->SwList()->GetValue(0, u"INSTALL_CNT"_s), u"4"_s);
    QCOMPARE(result->SwList()->GetValue(0, u"RIGHT_CNT"_s), rights);
    QCOMPARE(result->SwList()->GetRowText(0).section(kTab, 0, 5),
             u"5\t1\t1\tNorthwind\tNorthwind OS 11\t10000"_s);
}

void TestResultFromTotals::headerAndBaseInfo()
{
    const std::unique_ptr<CFileRST> result = MakeResultFromTotals(*totalsWithProgram(u"OS"_s));
    QCOMPARE(TableRows(*result->Header()), QStringList{kResultHeaderVersion});
    QStringList baseInfo(result->BaseInfo()->GetColumns().size(), u"-"_s);
    baseInfo[result->BaseInfo()->FindColumn(u"PC_COUNT"_s)] = u"4"_s;
    QCOMPARE(TableRows(*result->BaseInfo()), QStringList{baseInfo.join(kTab)});
}

void TestResultFromTotals::recountAfterwardsChangesNothing()
{
    const std::unique_ptr<CFileTLS> totals = threeInspectionTotals();
    QVERIFY(totals);
    const std::unique_ptr<CFileRST> result = MakeResultFromTotals(*totals);
    const QByteArray before = result->Serialize();
    QVERIFY(result->RecountInstalls());
    QCOMPARE(result->Serialize(), before);
}

void TestResultFromTotals::savedResultLoadsAgain()
{
    const std::unique_ptr<CFileTLS> totals = threeInspectionTotals();
    QVERIFY(totals);
    const std::unique_ptr<CFileRST> result = MakeResultFromTotals(*totals);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"made.rst"_s);
    QVERIFY(result->SaveAs(path, true));
    CFileRST loaded;
    QVERIFY(loaded.Open(path, true));
    QCOMPARE(loaded.Serialize(), result->Serialize());
    QCOMPARE(loaded.UserInfo()->GetRowCount(), 3);
}

QTEST_GUILESS_MAIN(TestResultFromTotals)
#include "test_result_from_totals.moc"
