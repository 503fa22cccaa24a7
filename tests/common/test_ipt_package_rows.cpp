/*
 * Checks MergePackageRows, which replaces the findings that together form a package by a single
 * package row. findingsOf() builds an inspection from a list of DB_IDs, the package list comes
 * from a shared fixture, and the tests compare the findings table before and after the merge. The
 * last test also adds the inspections to a CFileTLS, to show that packages folded early and those
 * folded during the totals merge are counted alike.
 */
#include "common/datafile/file_ipt.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/ipt_package_rows.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/rst_views.h"

#include <QTest>

using namespace Qt::StringLiterals;

using RstFixture::Column;

namespace {

// An inspection file with findings of the given DB_IDs; the exe of row r is u"<dbId>-<r>.exe"_s.
std::unique_ptr<CFileIPT> findingsOf(const QStringList &dbIds)
{
    // A ready-made inspection supplies the PC's other data; only its findings are exchanged.
    InspectionFixture pc = ThreeInspections().front();
    pc.findings.clear();
    for (int row = 0; row < dbIds.size(); ++row) {
        const QString &dbId = dbIds.at(row);
        // DB_ID and row number make each file name unique, so a merged cell shows which findings
        // went into it. DB_ID 12 in row 2 gives "Part 12" and "12-2.exe".
        pc.findings.push_back({u"1"_s, dbId, u"Bluefin Systems"_s, u"Part "_s + dbId, u"-"_s,
                               dbId + u'-' + QString::number(row) + u".exe"_s});
    }
    return MakeInspection(pc);
}

} // namespace

class TestIptPackageRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completePackageBecomesOnePackageFinding();
    void foldsWhatTheEditionsAllow_data();
    void foldsWhatTheEditionsAllow();
    void refusedPackageRowKeepsTheMembers();
    void noPackageListChangesNothing();
    void packageFindingCountsOnTheTotalsPackageRow();

private:
    // Lives as long as the test object, so the key is in place for each test that loads or builds
    // a data file.
    ScopedDataFileKey m_key;
};

void TestIptPackageRows::completePackageBecomesOnePackageFinding()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"7"_s, u"12"_s});

    // The return value counts the packages formed, not the findings that went into them.
    QCOMPARE(MergePackageRows(packages.get(), *ipt->SwList()), 1);
    // Three findings less the two members plus one package row leave two. DB_ID 7 belongs to no
    // package and moves up to row 0, with the package row after it.
    QCOMPARE(ipt->SwList()->GetRowCount(), 2);
    QCOMPARE(ipt->SwList()->GetValue(0, u"DB_ID"_s), u"7"_s);
    // The members' cells joined highest finding row first: row 2 (DB_ID 12), then row 0 (DB_ID 40).
    QCOMPARE(ipt->SwList()->GetRowText(1),
             u"0\t500\tBluefin Systems\tBluefin Office(Pro)\t-\t-\t12-2.exe;40-0.exe;\tBluefin Systems\t"
             "Bluefin Office(Pro)\t300000\tC:\\Program Files\\Part 12\\12-2.exe;C:\\Program Files\\Part "
             "40\\40-0.exe;\t"
             "2024-05-01;2024-05-01;\t-;-;\t1\t0\t-\t0\t-\t2024-05-02;2024-05-02;\t-\t-\t-"_s);
}

void TestIptPackageRows::foldsWhatTheEditionsAllow_data()
{
    QTest::addColumn<QStringList>("dbIds");
    QTest::addColumn<int>("folds");
    QTest::addColumn<QStringList>("products"); // DISP_PRODUCT of the rows afterwards
    QTest::addColumn<QStringList>("exeFiles"); // EXE_FILE of the rows afterwards

    // The first package takes the first 12 and the first 40, rows 0 and 1; the second takes rows 2
    // and 3. Within a cell the higher row comes first, hence "40-1.exe;12-0.exe;".
    QTest::newRow("two complete copies give two package rows")
        << QStringList{u"12"_s, u"40"_s, u"40"_s, u"12"_s} << 2
        << QStringList{u"Bluefin Office(Pro)"_s, u"Bluefin Office(Pro)"_s}
        << QStringList{u"40-1.exe;12-0.exe;"_s, u"12-3.exe;40-2.exe;"_s};
    // 40 and the first 12 make the Pro edition. The second 12 is left alone, and since it forms
    // the plain edition by itself, it becomes a package row too, with the closing semicolon of a
    // joined cell.
    QTest::newRow("the full edition, then the plain one of the member left over")
        << QStringList{u"40"_s, u"12"_s, u"12"_s} << 2
        << QStringList{u"Bluefin Office(Pro)"_s, u"Bluefin Office"_s}
        << QStringList{u"12-1.exe;40-0.exe;"_s, u"12-2.exe;"_s};
    // 40 is a member of the package, but no edition consists of it alone, so it stays as it is.
    QTest::newRow("members without an edition of their combination stay findings")
        << QStringList{u"40"_s, u"7"_s} << 0 << QStringList{u"Part 40"_s, u"Part 7"_s}
        << QStringList{u"40-0.exe"_s, u"7-1.exe"_s};
    QTest::newRow("no member of any package")
        << QStringList{u"7"_s} << 0 << QStringList{u"Part 7"_s} << QStringList{u"7-0.exe"_s};
}

void TestIptPackageRows::foldsWhatTheEditionsAllow()
{
    QFETCH(QStringList, dbIds);
    QFETCH(int, folds);
    QFETCH(QStringList, products);
    QFETCH(QStringList, exeFiles);
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    const std::unique_ptr<CFileIPT> ipt = findingsOf(dbIds);

    QCOMPARE(MergePackageRows(packages.get(), *ipt->SwList()), folds);
    // The product names show what was folded, and the file names show which findings each package
    // took.
    QCOMPARE(Column(*ipt->SwList(), u"DISP_PRODUCT"_s), products);
    QCOMPARE(Column(*ipt->SwList(), u"EXE_FILE"_s), exeFiles);
}

void TestIptPackageRows::refusedPackageRowKeepsTheMembers()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    // A findings table of three columns refuses the 22 cells of a package row.
    CTableMulti findings(CFileIPT::kSwList, u"GUBUN\tDB_ID\tEXE_FILE"_s);
    findings.AddRow({u"1"_s, u"40"_s, u"a.exe"_s});
    findings.AddRow({u"1"_s, u"12"_s, u"b.exe"_s});

    // The members may go only once the package row has been accepted. Removing them first would
    // lose both findings here, because the table refuses the new row.
    QCOMPARE(MergePackageRows(packages.get(), findings), 0);
    QCOMPARE(Column(findings, u"DB_ID"_s), (QStringList{u"40"_s, u"12"_s}));
}

void TestIptPackageRows::noPackageListChangesNothing()
{
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"12"_s});
    // A null package list is allowed and means that there is nothing to fold.
    QCOMPARE(MergePackageRows(nullptr, *ipt->SwList()), 0);
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), (QStringList{u"40"_s, u"12"_s}));
}

// A PC whose package was folded by the agent and one whose package the totals merge folds share
// one totals package row.
void TestIptPackageRows::packageFindingCountsOnTheTotalsPackageRow()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    CFileTLS totals;
    // The totals are given a bare pointer. The list is declared before them and so outlives them.
    totals.SetPackageFile(packages.get());
    const std::unique_ptr<CFileIPT> foldedByAgent = findingsOf({u"40"_s, u"12"_s});
    const std::unique_ptr<CFileIPT> foldedByMerge = findingsOf({u"12"_s, u"40"_s});
    // Only this PC is folded beforehand; the other one still has two separate findings when it is
    // added.
    QCOMPARE(MergePackageRows(packages.get(), *foldedByAgent->SwList()), 1);

    QVERIFY(totals.AddIPT(foldedByMerge.get()));
    QVERIFY(totals.AddIPT(foldedByAgent.get()));
    QCOMPARE(Column(*totals.SwList(), u"PRODUCT"_s), QStringList{u"Bluefin Office(Pro)"_s});
    // Two installations, one for each PC. Counting the members would give more, and keeping the
    // two kinds of package apart would give two rows of one.
    QCOMPARE(Column(*totals.SwList(), u"INSTALL_CNT"_s), QStringList{u"2"_s});
    // The history keeps a row for each PC in the order they were added. The file names differ
    // because 40 and 12 stood in opposite rows.
    QCOMPARE(Column(*totals.PcHistory(), u"EXE_FILE"_s),
             (QStringList{u"40-1.exe;12-0.exe;"_s, u"12-1.exe;40-0.exe;"_s}));
}

QTEST_GUILESS_MAIN(TestIptPackageRows)
#include "test_ipt_package_rows.moc"
