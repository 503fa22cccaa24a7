/*
 * Runs the commands that change a result (delete, add, copy and paste, move) on real files and
 * compares the tables afterwards. Every test starts from a result, a checklist and a package file
 * that init() writes and opens anew. Most commands are data rows holding a function, which
 * commands() calls before it compares program counts, history pairs and GUBUN values. The history
 * contains two orphan rows, so list positions and history rows differ and a recount becomes
 * visible. The remaining tests cover absent files, the cells a paste repeats, and the sort orders.
 */
#include "common/datafile/file_checklist.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/rst_history_delete.h"
#include "console/documents/core/rst_checklist_add.h"
#include "console/documents/core/rst_list_rows.h"
#include "console/documents/core/rst_move_rows.h"
#include "console/documents/core/rst_paste.h"
#include "console/documents/core/rst_sort_order.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using RstFixture::Words;

namespace {

// The fixture's history with an installation of program 0 on an unknown PC between its first and
// second installation, and one of an unknown program on PC 0 at the end.
const QString kOrphanOfUnknownPc = u"9\t0\torphan.exe\t-\t-\t-\t-"_qs;
const QString kOrphanOfUnknownProgram = u"0\t9\tghost.exe\t-\t-\t-\t-"_qs;
// Each pair is PC/program in row order, so the orphans are rows 1 and 9 of the ten. The added rows
// below therefore start at row 10.
const char *const kBaseHistory = "0/0 9/0 1/0 2/0 0/1 2/1 1/2 2/2 2/3 0/9";
// The counts once recounted: the orphan of program 0 counts.
const char *const kRecounted = "0:4:2 1:2:1 2:2:2 3:1:0";
// Program 0 is stored with 3 installations while four history rows name it. A 3 that turns into 4
// thus shows that a command recounted, and a 3 that stays shows that it did not.
const char *const kUnchanged = "0:3:2 1:2:1 2:2:2 3:1:0";

QString resultWithOrphans()
{
    QStringList lines = RstFixture::ResultText().split(QLatin1Char('\n'));
    // The rows follow the start line directly: start + 1 is the first installation, so start + 2
    // places the orphan right after it.
    const qsizetype start = lines.indexOf(u"#PCHISTORY_START"_qs);
    lines.insert(start + 2, kOrphanOfUnknownPc);
    // Looked up only now, because the first insertion moved the end line down by one.
    lines.insert(lines.indexOf(u"#PCHISTORY_END"_qs), kOrphanOfUnknownProgram);
    return lines.join(QLatin1Char('\n'));
}

// Package 9001 with SUIT "106;" and an edition of the unknown package 9999.
const QString kPackageText = u"#HEADER_START\n2024-06-01\n#HEADER_END\n#PACKAGE_START\n"
                             u"9001\tBluefin\tBluefin Studio\t2500000\t1\t106;\n#PACKAGE_END\n"
                             u"#SUB_START\n9999\t106;\tPro\t1\n#SUB_END\n"_qs;

// Holds references only, so it is valid just for the call of one command; the objects belong to
// the test class.
struct Files
{
    CFileRST &result;
    const CFileCheckList &checklist;
    const CFilePackage &packages;
};

using Command = std::function<void(const Files &files)>;

// The history rows that the shown rows of a lower list carry.
std::vector<int> shownData(const std::vector<RstListRow> &rows, const QList<int> &shown)
{
    // A position in a shown list is not a history row, since orphans are left out of the list. The
    // row number carried in "data" bridges the two.
    std::vector<int> data;
    for (const int row : shown)
        data.push_back(rows[static_cast<size_t>(row)].data);
    return data;
}

Command deleteShownInstallations(int swRow, const QList<int> &shown)
{
    // The lists are built when the command runs, because no result is open yet while the data rows
    // are made. The arguments are captured by value as they are gone by then. A failed QVERIFY
    // leaves only this function, and commands() goes on to compare the tables.
    return [=](const Files &files) {
        QVERIFY(DeleteHistoryRows(files.result,
                                  shownData(BuildInstallRowsOfProgram(files.result, swRow), shown)));
    };
}

Command deleteShownProgramsOfPc(int userRow, const QList<int> &shown)
{
    return [=](const Files &files) {
        QVERIFY(DeleteHistoryRows(files.result,
                                  shownData(BuildProgramRowsOfComputer(files.result, userRow), shown)));
    };
}

// "times" repeats the same request on the same result, to show that the second run finds the
// program row of the first.
Command add(int type, const QList<int> &positions, const std::vector<int> &pcs, bool pcView, int times = 1)
{
    return [=](const Files &files) {
        for (int time = 0; time < times; ++time)
            AddChecklistPrograms(files.result, &files.checklist, &files.packages,
                                 {type, positions, pcs, pcView});
    };
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestRstCommandTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void addWithoutFilesAddsNothing();
    void pasteRepeatsTheCopiedCells();
    void sortOrders();

private:
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
    std::unique_ptr<CFileCheckList> m_checklist;
    std::unique_ptr<CFilePackage> m_packages;
};

// Runs before each data row, so a command never sees the changes of another. The key object has to
// exist before the three files are scrambled and opened.
void TestRstCommandTables::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    const QString resultPath = m_dir->filePath(u"result.rst"_qs);
    const QString checklistPath = m_dir->filePath(u"checklist.dat"_qs);
    const QString packagePath = m_dir->filePath(u"package.dat"_qs);
    QList<QStringList> checklistRows = ChecklistFixtureRows();
    // Becomes position 6, the last of the checklist. The reuse case adds it and expects the
    // installation on program 1 instead of a new program.
    checklistRows << ChecklistFixtureRow(u"40"_qs, u"hanbit"_qs, u"HANBIT WORD 2022"_qs, u"1"_qs);
    QVERIFY(WriteScrambledFixture(resultPath, resultWithOrphans()));
    QVERIFY(WriteScrambledFixture(checklistPath,
                                  ListFileText(u"#CHECKLIST"_qs, kChecklistFixtureColumns, checklistRows)));
    QVERIFY(WriteScrambledFixture(packagePath, kPackageText));
    m_result = std::make_unique<CFileRST>();
    m_checklist = std::make_unique<CFileCheckList>();
    m_packages = std::make_unique<CFilePackage>();
    QVERIFY(m_result->Open(resultPath, true));
    QVERIFY(m_checklist->Open(checklistPath, true, CFileFramework::Access::ReadOnly));
    QVERIFY(m_packages->Open(packagePath, true, CFileFramework::Access::ReadOnly));
    // Confirms the starting history, so that a later difference comes from the command and not
    // from the fixture.
    QCOMPARE(RstFixture::HistoryPairs(*m_result), Words(kBaseHistory));
}

void TestRstCommandTables::cleanup()
{
    // The files are released before their folder, and the key last.
    m_packages.reset();
    m_checklist.reset();
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

void TestRstCommandTables::commands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("gubuns");
    const QStringList base = Words(kBaseHistory);
    const QStringList fixtureGubuns = Words("1 1 1 2");
    // Programs 1 and 3 take the rows 0/1, 2/1 and 2/3 with them. Both orphans stay, and program 0
    // keeps its 3 because nothing is recounted.
    QTest::newRow("programs deleted with their installations") << Command([](const Files &files) {
        QVERIFY(files.result.DeleteSwRows({1, 3}));
    }) << Words("0:3:2 2:2:2") << Words("0/0 9/0 1/0 2/0 1/2 2/2 0/9")
                                                               << Words("1 1");
    // The list of program 0 shows PCs 0, 1 and 2, so position 1 is 1/0, history row 2. Used
    // directly as a history row, 1 would have removed the orphan 9/0. Of the four rows three are
    // left.
    QTest::newRow("installation 2 of 3 in SW view, an orphan between: the one shown")
        << deleteShownInstallations(0, {1}) << Words("0:3:2 1:2:1 2:2:2 3:1:0")
        << Words("0/0 9/0 2/0 0/1 2/1 1/2 2/2 2/3 0/9") << fixtureGubuns;
    // PC 2 lists programs 0 to 3, so position 1 is the pair 2/1. Program 1 drops from 2 to 1, and
    // the recount raises program 0 to 4.
    QTest::newRow("a program of a PC in PC view")
        << deleteShownProgramsOfPc(2, {1}) << Words("0:4:2 1:1:1 2:2:2 3:1:0")
        << Words("0/0 9/0 1/0 2/0 0/1 1/2 2/2 2/3 0/9") << fixtureGubuns;
    // 2/3 is the only installation of program 3, so its count reaches 0 and its row leaves the
    // program list, along with the single GUBUN 2.
    QTest::newRow("the last installation of a program: the program goes")
        << deleteShownInstallations(3, {0}) << Words("0:4:2 1:2:1 2:2:2")
        << Words("0/0 9/0 1/0 2/0 0/1 2/1 1/2 2/2 0/9") << Words("1 1 1");
    // Two runs on two PCs give four history rows but only one new program, 4, with a count of 4.
    QTest::newRow("added twice in SW view: one row")
        << add(kRstAddProgram, {0}, {0, 1}, false, 2) << Words(kRecounted) + Words("4:4:0")
        << base + Words("0/4 1/4 0/4 1/4") << fixtureGubuns + Words("1");
    // The view decides the GUBUN of a new program: 3 in PC view, 1 in SW view.
    QTest::newRow("added twice in PC view: one row of GUBUN 3")
        << add(kRstAddProgram, {0}, {2}, true, 2) << Words(kRecounted) + Words("4:2:0")
        << base + Words("2/4 2/4") << fixtureGubuns + Words("3");
    // An existing program is taken even though its GUBUN is not the 3 that PC view gives: no row
    // is added, and program 1 goes from 2 to 3.
    QTest::newRow("present as GUBUN 1, added in PC view: reused")
        << add(kRstAddChecklistRow, {6}, {1}, true) << Words("0:4:2 1:3:1 2:2:2 3:1:0") << base + Words("1/1")
        << fixtureGubuns;
    QTest::newRow("an operating system on two PCs")
        << add(kRstAddOperatingSystem, {1}, {0, 2}, false) << Words(kRecounted) + Words("4:2:0")
        << base + Words("0/4 2/4") << fixtureGubuns + Words("1");
    QTest::newRow("a package: GUBUN 0")
        << add(kRstAddPackage, {0}, {0}, false) << Words(kRecounted) + Words("4:1:0") << base + Words("0/4")
        << fixtureGubuns + Words("0");
    // With no valid position the recount is skipped as well, so program 0 still shows 3.
    QTest::newRow("a checklist row past the table: nothing")
        << add(kRstAddProgram, {7, -1}, {0}, false) << Words(kUnchanged) << base << fixtureGubuns;
    // The only edition belongs to package 9999, while the package table holds just 9001.
    QTest::newRow("an edition of an unknown package: nothing")
        << add(kRstAddEdition, {0}, {0}, false) << Words(kUnchanged) << base << fixtureGubuns;
    QTest::newRow("an unknown type: nothing")
        << add(5, {0}, {0}, false) << Words(kUnchanged) << base << fixtureGubuns;
    QTest::newRow("pasted onto another PC: count + 1") << Command([](const Files &files) {
        const std::vector<int> rows = shownData(BuildProgramRowsOfComputer(files.result, 2), {1});
        const QList<RstCopiedInstallation> copied =
            CopyInstallations(files.result, QList<int>(rows.cbegin(), rows.cend()));
        // Has to hold before front() is called, which is undefined on an empty list.
        QCOMPARE(copied.size(), 1);
        // Pasting adds 1 to the stored count of the program instead of recounting, so program 0
        // stays at 3 despite its orphan.
        QCOMPARE(PasteInstallation(files.result, 1, copied.front()), RstPasteResult::Added);
    }) << Words("0:3:2 1:3:1 2:2:2 3:1:0") << base + Words("1/1")
                                                       << fixtureGubuns;
    // The returned positions tell where the rows are now. The history stays the same because it
    // names programs by ID, not by place in the list.
    QTest::newRow("moved up: row 0 stays, row 2 to 1") << Command([](const Files &files) {
        QCOMPARE(MoveSwRows(*files.result.SwList(), {0, 2}, true), (std::vector<int>{0, 1}));
    }) << Words("0:3:2 2:2:2 1:2:1 3:1:0") << base << Words("1 1 1 2");
    // Row 3 has nowhere to go and keeps its place, row 1 becomes row 2.
    QTest::newRow("moved down: the last row stays") << Command([](const Files &files) {
        QCOMPARE(MoveSwRows(*files.result.SwList(), {1, 3}, false), (std::vector<int>{2, 3}));
    }) << Words("0:3:2 2:2:2 1:2:1 3:1:0") << base << Words("1 1 1 2");
}

void TestRstCommandTables::commands()
{
    QFETCH(Command, command);
    command({*m_result, *m_checklist, *m_packages});
    QTEST(RstFixture::ProgramCounts(*m_result), "counts");
    QTEST(RstFixture::HistoryPairs(*m_result), "history");
    QTEST(RstFixture::Column(*m_result->SwList(), u"GUBUN"_qs), "gubuns");
}

void TestRstCommandTables::addWithoutFilesAddsNothing()
{
    // A table is required only by the types that read it: the checklist for a program, the
    // packages for a package.
    QVERIFY(AddChecklistPrograms(*m_result, nullptr, m_packages.get(), {kRstAddProgram, {0}, {0}, false})
                .isEmpty());
    QVERIFY(AddChecklistPrograms(*m_result, m_checklist.get(), nullptr, {kRstAddPackage, {0}, {0}, false})
                .isEmpty());
    // Both tables needed are there, but PC row 7 is not, so no program row may be created either.
    QVERIFY(AddChecklistPrograms(*m_result, m_checklist.get(), nullptr, {kRstAddProgram, {0}, {7}, false})
                .isEmpty());
    QCOMPARE(RstFixture::ProgramCounts(*m_result), Words(kUnchanged));
    // The same position twice: the program is reported once, as row 4, yet it gets two
    // installations, history rows 10 and 11.
    const QList<int> added = AddChecklistPrograms(*m_result, m_checklist.get(), nullptr,
                                                  {kRstAddOperatingSystem, {1, 1}, {0}, false});
    QCOMPARE(added, QList<int>{4});
    // The 2 after the price is the installation count, and the final 0 the licence count of a new
    // program.
    QCOMPARE(m_result->SwList()->GetRowText(4),
             u"4\t1\t102\tMicrosoft\tWindows 11 Pro\t1000\t2\tOS\t0\t-\t-\t-\t0"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(11), u"0\t4\ta.exe\t-\t-\t-\t-"_qs);
}

void TestRstCommandTables::pasteRepeatsTheCopiedCells()
{
    CTableMulti &history = *m_result->PcHistory();
    // Row 5 is the pair 2/1. Its date and serial number get values of their own so that they can
    // be recognised in the pasted row.
    history.SetValue(5, u"CREATE_DATE"_qs, u"2022-02-02"_qs);
    history.SetValue(5, u"SERIAL_NO"_qs, u"SN-77"_qs);
    // Program 1 renamed: the copied ID still finds it.
    const QList<RstCopiedInstallation> copied = CopyInstallations(*m_result, {5, 99});
    // Row 99 does not exist and is left out without spoiling the copy of row 5.
    QCOMPARE(copied.size(), 1);
    m_result->SwList()->SetValue(1, u"PRODUCT"_qs, u"Hanbit Word 2024"_qs);
    QCOMPARE(PasteInstallation(*m_result, 0, copied.front()), RstPasteResult::Added);
    QCOMPARE(history.GetRowText(history.GetRowCount() - 1),
             u"0\t1\thword.exe\tC:\\Program Files\\Hanbit\t2022-02-02\tSN-77\t2023-01-11"_qs);
    // Its ID gone: found by its names; gone altogether: skipped.
    RstCopiedInstallation renamed = copied.front();
    // No program has the ID 77, so only the names can match, and they do so regardless of upper
    // and lower case.
    renamed.swId = u"77"_qs;
    renamed.product = u"bluefin pdf PRO"_qs;
    renamed.company = u"BLUEFIN"_qs;
    QCOMPARE(PasteInstallation(*m_result, 0, renamed), RstPasteResult::Added);
    QCOMPARE(history.GetValue(history.GetRowCount() - 1, u"SW_ID"_qs), u"2"_qs);
    renamed.product = u"Nothing"_qs;
    QCOMPARE(PasteInstallation(*m_result, 0, renamed), RstPasteResult::NoProgram);
    // PC row 7 does not exist, which is reported as Failed, apart from the case of a missing
    // program.
    QCOMPARE(PasteInstallation(*m_result, 7, copied.front()), RstPasteResult::Failed);
    // Only the two successful pastes count: programs 1 and 2 went from 2 to 3 each.
    QCOMPARE(RstFixture::ProgramCounts(*m_result), Words("0:3:2 1:3:1 2:3:2 3:1:0"));
}

void TestRstCommandTables::sortOrders()
{
    // An order is accepted only if it names each of the rows exactly once. A missing or repeated
    // row gives an empty order, never a partial one.
    QCOMPARE(UpperSortOrder({2, 0, 1}, 3), (std::vector<int>{2, 0, 1}));
    QCOMPARE(UpperSortOrder({2, 0}, 3), std::vector<int>());
    QCOMPARE(UpperSortOrder({2, 2, 1}, 3), std::vector<int>());
    // The shown rows come first in their shown order, the others follow in ascending order.
    QCOMPARE(ShownRowsFirstOrder({5, 1}, 6), (std::vector<int>{5, 1, 0, 2, 3, 4}));
    // Six rows are numbered 0 to 5, so 6 voids the whole order.
    QCOMPARE(ShownRowsFirstOrder({6}, 6), std::vector<int>());
}

QTEST_GUILESS_MAIN(TestRstCommandTables)
#include "test_rst_command_tables.moc"
