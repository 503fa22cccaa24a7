/*
 * Folds findings that together make up a package into one program row and one history row, and
 * checks those two tables along with the findings left behind. Packaging folds at most one package
 * per call, FoldAll repeats until nothing more folds, and AddIPT does it as part of adding a whole
 * inspection. The package list is handed over as a plain pointer, so each test declares it before
 * the totals that use it and it is destroyed after them.
 */
#include "common/datafile/file_ipt.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/merge_tables.h"
#include "common/datafile/package_folding.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/rst_views.h"

#include <QTest>

using namespace Qt::StringLiterals;

using RstFixture::Column;

namespace {

// RIGHT_CNT at the end is the column that the program rows of a totals file lack; those have
// twelve cells.
const QString kSwColumns13 =
    u"ID\tGUBUN\tDB_ID\tCOMPANY\tPRODUCT\tPRICE\tINSTALL_CNT\tETC\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ\tRIGHT_CNT"_s;
const QString kUserColumns =
    QStringLiteral("ID\tGROUP_NAME\tPC_NAME\tUSER_NAME\tCPU_KINDS\tOS_KINDS\tPC_KINDS\tPC_IP\tPC_CPU");
const QString kHistoryColumns =
    QStringLiteral("USER_ID\tSW_ID\tEXE_FILE\tPATH\tCREATE_DATE\tSERIAL_NO\tINSTALL_DATE");

FixtureFinding member(const QString &dbId, const QString &exe)
{
    // Product and exe both come to carry the DB_ID, so a joined path shows which finding it came
    // from: "12" gives "Part 12".
    return {QStringLiteral("1"), dbId, QStringLiteral("Bluefin Systems"), QStringLiteral("Part ") + dbId,
            QStringLiteral("-"), exe};
}

// An inspection file with findings of the given DB_IDs; the exe of row r is u"<dbId>-<r>.exe"_s.
std::unique_ptr<CFileIPT> findingsOf(const QStringList &dbIds)
{
    InspectionFixture pc;
    // The row number tells findings of the same DB_ID apart: 12-2.exe and 12-3.exe are two copies
    // of member 12.
    for (int row = 0; row < dbIds.size(); ++row)
        pc.findings.push_back(member(dbIds.at(row), dbIds.at(row) + u'-' + QString::number(row) + u".exe"_s));
    return MakeInspection(pc);
}

} // namespace

class TestPackageFolding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldsTheFullEditionThenThePlainOneThenNothing();
    void foldsIntoTheThirteenColumnTableWithNoRightsOwned();
    void editionKey_data();
    void editionKey();
    void twoCopiesOfAPackageGiveTwoInstallationsOfOneRow();
    void noPackageListFoldsNothing();
    void refusedInstallationIsNeitherCountedNorRemoved();

private:
    ScopedDataFileKey m_key;
};

void TestPackageFolding::foldsTheFullEditionThenThePlainOneThenNothing()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    CFileTLS totals;
    totals.SetPackageFile(packages.get());
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"7"_s, u"12"_s, u"12"_s});

    // The findings are 40, 7, 12, 12. Members 40 and 12 make the Pro edition, for which the first
    // 12 is used; 7 and the second 12 stay.
    QCOMPARE(totals.Packaging(ipt->SwList(), 0), 1);
    QCOMPARE(TableRows(*totals.SwList()),
             QStringList{u"0\t0\t500\tBluefin Systems\tBluefin Office(Pro)\t300000\t1\t-\t1\t-\t-\t-"_s});
    // The members' cells joined highest finding row first: row 2 (DB_ID 12), then row 0 (DB_ID 40).
    QCOMPARE(
        TableRows(*totals.PcHistory()),
        QStringList{
            u"0\t0\t12-2.exe;40-0.exe;\tC:\\Program Files\\Part 12\\12-2.exe;C:\\Program Files\\Part 40\\40-0.exe;"_s
            u"\t2024-05-01;2024-05-01;\t-;-;\t2024-05-02;2024-05-02;"_s});
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), (QStringList{u"7"_s, u"12"_s}));

    // Member 12 is now alone and matches the plain edition. The exe 12-3.exe shows that the second
    // copy is used, and even a single member ends with a semicolon.
    QCOMPARE(totals.Packaging(ipt->SwList(), 0), 1);
    QCOMPARE(Column(*totals.SwList(), u"PRODUCT"_s),
             (QStringList{u"Bluefin Office(Pro)"_s, u"Bluefin Office"_s}));
    QCOMPARE(Column(*totals.SwList(), u"PRICE"_s), (QStringList{u"300000"_s, u"100000"_s}));
    QCOMPARE(Column(*totals.PcHistory(), u"EXE_FILE"_s).last(), QStringLiteral("12-3.exe;"));
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), QStringList{u"7"_s});

    // 7 belongs to no package, so the call returns 0 and changes neither table.
    QCOMPARE(totals.Packaging(ipt->SwList(), 0), 0);
    QCOMPARE(totals.SwList()->GetRowCount(), 2);
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), QStringList{u"7"_s});
}

void TestPackageFolding::foldsIntoTheThirteenColumnTableWithNoRightsOwned()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    CTableMulti users(QStringLiteral("#USERINFO"), kUserColumns);
    CTableMulti programs(QStringLiteral("#SWLIST"), kSwColumns13);
    CTableMulti history(QStringLiteral("#PCHISTORY"), kHistoryColumns);
    // An existing row of the plain edition, named in another case: the second fold counts on it.
    programs.InsertRow(
        QStringLiteral("4\t0\t500\tBLUEFIN SYSTEMS\tbluefin office\t100000\t2\t-\t1\t-\t-\t-\t2"), u"\t"_s);
    MergeTables tables(users, programs, history);
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"7"_s, u"12"_s, u"12"_s});

    // The first fold finds no Pro row and adds one with the next id, 5, and RIGHT_CNT 0. The
    // second meets row 4 despite the different case, raises its INSTALL_CNT from 2 to 3 and leaves
    // its name and its RIGHT_CNT of 2 alone. The history therefore names program 5 before 4, both
    // for user 3.
    QCOMPARE(PackageFolding(packages.get()).FoldAll(*ipt->SwList(), 3, tables), 2);
    QCOMPARE(
        TableRows(programs),
        (QStringList{u"4\t0\t500\tBLUEFIN SYSTEMS\tbluefin office\t100000\t3\t-\t1\t-\t-\t-\t2"_s,
                     u"5\t0\t500\tBluefin Systems\tBluefin Office(Pro)\t300000\t1\t-\t1\t-\t-\t-\t0"_s}));
    QCOMPARE(Column(history, u"USER_ID"_s), (QStringList{u"3"_s, u"3"_s}));
    QCOMPARE(Column(history, u"SW_ID"_s), (QStringList{u"5"_s, u"4"_s}));
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), QStringList{u"7"_s});
}

void TestPackageFolding::editionKey_data()
{
    QTest::addColumn<QString>("suit");
    QTest::addColumn<QStringList>("editions");
    QTest::addColumn<QStringList>("dbIds");
    QTest::addColumn<QString>("folded"); // the package row's PRODUCT; empty when nothing folds
    QTest::addColumn<QStringList>("left");

    // As text "100" sorts before "12", as a number after it. The Text Order edition is there to be
    // picked if the key were sorted as text or taken in the order of the member list.
    QTest::newRow("members 100 and 12: key 12;100;, numbers in ascending order")
        << u"100;12;"_s << QStringList{u"9\t100;12;\tText Order\t1"_s, u"9\t12;100;\tPlus\t1"_s}
        << QStringList{u"100"_s, u"12"_s} << u"Suite(Plus)"_s << QStringList{};
    // There is no falling back to a smaller combination: the edition for 12 alone is not used
    // while 40 is found too.
    QTest::newRow("all members found but no edition of that combination")
        << u"40;12;"_s << QStringList{u"9\t12;\t-\t1"_s} << QStringList{u"40"_s, u"12"_s} << u""_s
        << QStringList{u"40"_s, u"12"_s};
    QTest::newRow("a member found alone takes the edition of that member")
        << u"40;12;"_s << QStringList{u"9\t40;\t-\t1"_s} << QStringList{u"7"_s, u"40"_s} << u"Suite"_s
        << QStringList{u"7"_s};
    // 012 has the same number as 12, and the other differs by a trailing space only; neither
    // counts as the member.
    QTest::newRow("a member's DB_ID must be equal exactly")
        << u"40;12;"_s << QStringList{u"9\t12;\t-\t1"_s} << QStringList{u"012"_s, u"12 "_s} << u""_s
        << QStringList{u"012"_s, u"12 "_s};
    // The order of the rest proves which copy went: taking the later 12 would leave 12, 7.
    QTest::newRow("the first finding of a member is taken, the later one stays")
        << u"12;"_s << QStringList{u"9\t12;\tOne\t1"_s} << QStringList{u"12"_s, u"7"_s, u"12"_s}
        << u"Suite(One)"_s << QStringList{u"7"_s, u"12"_s};
}

void TestPackageFolding::editionKey()
{
    QFETCH(QString, suit);
    QFETCH(QStringList, editions);
    QFETCH(QStringList, dbIds);
    QFETCH(QString, folded);
    QFETCH(QStringList, left);
    // The leading 9 in the package row and in the edition rows is what ties them together.
    const std::unique_ptr<CFilePackage> packages =
        LoadPackageList(PackageListText({u"9\tSuite Co\tSuite\t1\t1\t"_s + suit}, editions));
    QVERIFY(packages);
    CFileTLS totals;
    totals.SetPackageFile(packages.get());
    const std::unique_ptr<CFileIPT> ipt = findingsOf(dbIds);

    QCOMPARE(totals.Packaging(ipt->SwList(), 0), folded.isEmpty() ? 0 : 1);
    QCOMPARE(Column(*totals.SwList(), u"PRODUCT"_s), folded.isEmpty() ? QStringList{} : QStringList{folded});
    QCOMPARE(Column(*ipt->SwList(), u"DB_ID"_s), left);
}

void TestPackageFolding::twoCopiesOfAPackageGiveTwoInstallationsOfOneRow()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    CFileTLS totals;
    totals.SetPackageFile(packages.get());
    InspectionFixture pc = ThreeInspections().front();
    // The first fold takes a.exe and b.exe, the second c.exe and d.exe. Each joins its cells from
    // the highest row down, hence b before a and d before c.
    pc.findings = {member(u"12"_s, u"a.exe"_s), member(u"40"_s, u"b.exe"_s), member(u"40"_s, u"c.exe"_s),
                   member(u"12"_s, u"d.exe"_s)};
    const std::unique_ptr<CFileIPT> ipt = MakeInspection(pc);

    QVERIFY(totals.AddIPT(ipt.get()));
    // Both copies end in the same program row, which counts 2, while the history gets a row for
    // each.
    QCOMPARE(TableRows(*totals.SwList()),
             QStringList{u"0\t0\t500\tBluefin Systems\tBluefin Office(Pro)\t300000\t2\t-\t1\t-\t-\t-"_s});
    QCOMPARE(Column(*totals.PcHistory(), u"EXE_FILE"_s), (QStringList{u"b.exe;a.exe;"_s, u"d.exe;c.exe;"_s}));
    // Folding removes the members from the inspection passed in, so its list is changed by AddIPT
    // and here ends up empty.
    QCOMPARE(ipt->SwList()->GetRowCount(), 0);
}

void TestPackageFolding::noPackageListFoldsNothing()
{
    CFileTLS totals;
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"12"_s});
    QCOMPARE(totals.Packaging(ipt->SwList(), 0), 0);
    // With no package list set, a null findings table is accepted as well and gives 0.
    QCOMPARE(totals.Packaging(nullptr, 0), 0);
    QCOMPARE(totals.SwList()->GetRowCount(), 0);
    QCOMPARE(ipt->SwList()->GetRowCount(), 2);
}

void TestPackageFolding::refusedInstallationIsNeitherCountedNorRemoved()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    CTableMulti users(QStringLiteral("#USERINFO"), kUserColumns);
    CTableMulti programs(QStringLiteral("#SWLIST"), kSwColumns13);
    // A history table that refuses every installation row.
    CTableMulti history(QStringLiteral("#PCHISTORY"), QStringLiteral("USER_ID\tSW_ID"));
    programs.InsertRow(
        QStringLiteral("0\t0\t500\tBluefin Systems\tBluefin Office(Pro)\t300000\t1\t-\t1\t-\t-\t-\t1"),
        u"\t"_s);
    MergeTables tables(users, programs, history);
    const std::unique_ptr<CFileIPT> ipt = findingsOf({u"40"_s, u"12"_s, u"12"_s});

    // The findings still make up a package after the refusal, so FoldAll has to give up instead of
    // finding the same one again without end. The history row has to be accepted before the count
    // rises or members are removed: INSTALL_CNT stays 1 and all three findings remain.
    QCOMPARE(PackageFolding(packages.get()).FoldAll(*ipt->SwList(), 0, tables), 0);
    QCOMPARE(programs.GetRowCount(), 1);
    QCOMPARE(programs.GetValue(0, u"INSTALL_CNT"_s), QStringLiteral("1"));
    QCOMPARE(history.GetRowCount(), 0);
    QCOMPARE(ipt->SwList()->GetRowCount(), 3);
}

QTEST_GUILESS_MAIN(TestPackageFolding)
#include "test_package_folding.moc"
