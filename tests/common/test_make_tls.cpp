/*
 * Merges generated inspection files into one totals file with MakeTls and checks the returned
 * outcome, the count of files taken, the messages and questions the scripted prompt received, and
 * what is on disk. init gives each test its own program folder, key, output folder and prompt and
 * writes three inspections where MakeTls looks them up by bare name; cleanup takes this down in
 * reverse order. Saved totals are opened again as a CFileTLS, so the checks cover the written file
 * and not the tables in memory. Tests that need another path or a progress callback call MakeTls
 * directly, the others go through makeTls.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/make_tls.h"
#include "common/datafile/merge_prompt.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Outcome = MakeTlsResult::Outcome;

namespace {

// These must match the names in ThreeInspections(), because init writes each file under the name
// its fixture carries.
const QString kPcA = u"pc-a.ipt"_s;
const QString kPcB = u"pc-b.ipt"_s;
const QString kPcC = u"pc-c.ipt"_s;

// An inspection file whose "#USERINFO" has no row: it loads but cannot be added.
const QString kWithoutPcText = u"#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n"
                               "#SWLIST_START\n#SWLIST_END\n"_s;

const std::function<bool()> kNeverStop = [] { return false; };
const std::function<void(const MakeTlsProgress &)> kNoProgress = [](const MakeTlsProgress &) {};

// A stop that is requested from its checks-th reading on.
std::function<bool()> stopAtCheck(int checks)
{
    // With checks = 3 the first two readings give false, the third and later ones true. The count
    // lives inside the lambda, so a copy of the function counts on its own.
    return [checks, read = 0]() mutable { return ++read >= checks; };
}

// "ID GUBUN COMPANY PRODUCT INSTALL_CNT" of every program row, in table order.
QStringList programCounts(const CFileTLS &totals)
{
    // Companies and products contain spaces themselves, so a joined row is good for comparing as a
    // whole but cannot be split into its cells again.
    const CTableMulti &programs = *totals.SwList();
    QStringList rows;
    for (int row = 0; row < programs.GetRowCount(); ++row) {
        QStringList cells;
        for (const QString &name : {u"ID"_s, u"GUBUN"_s, u"COMPANY"_s, u"PRODUCT"_s, u"INSTALL_CNT"_s})
            cells.append(programs.GetValue(row, name));
        rows.append(cells.join(u' '));
    }
    return rows;
}

} // namespace

class TestMakeTls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mergesIntoALoadableSortedTotalsFile();
    void foldsWithTheProgramFoldersPackageList();
    void emptyListWritesOnlyTheHeader();
    void fileThatFailsIsHandledAsAnswered_data();
    void fileThatFailsIsHandledAsAnswered();
    void stopLeavesThePreviousFileUntouched_data();
    void stopLeavesThePreviousFileUntouched();
    void progressIsToldBeforeEachFile();
    void saveFailureIsShown();

private:
    QString outputPath() const { return m_output->filePath(u"audit.tls"_s); }
    MakeTlsResult makeTls(const QStringList &names, const std::function<bool()> &stopRequested = kNeverStop);

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_output;
    ScriptedPrompt m_prompt;
};

void TestMakeTls::init()
{
    // make_unique builds the new object before the assignment destroys the old one. cleanup
    // therefore has to leave these pointers empty, or the scope of the previous test would end
    // after the new one had begun.
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_output = std::make_unique<QTemporaryDir>();
    m_prompt = ScriptedPrompt();
    ReleaseDataFiles();
    const QString folder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
    QVERIFY(CreateFolder(folder));
    // The name is appended without a separator, so folder has to end in one.
    for (const InspectionFixture &pc : ThreeInspections())
        QVERIFY(WriteInspectionFile(folder + pc.name, pc));
}

void TestMakeTls::cleanup()
{
    // Done while the program folder still exists; the scoped objects then go in the opposite order
    // to their creation in init.
    ReleaseDataFiles();
    m_output.reset();
    m_key.reset();
    m_program.reset();
}

MakeTlsResult TestMakeTls::makeTls(const QStringList &names, const std::function<bool()> &stopRequested)
{
    return MakeTls(names, outputPath(), m_prompt, stopRequested, kNoProgress);
}

void TestMakeTls::mergesIntoALoadableSortedTotalsFile()
{
    const MakeTlsResult result = makeTls({kPcA, kPcB, kPcC});
    QCOMPARE(result.outcome, Outcome::Saved);
    QCOMPARE(result.filesTaken, 3);

    // The saved order shows the ids 2, 1, 0, 4, 3, so the sort moves rows without numbering them
    // again. Bluefin Writer has two rows because programs are counted apart by GUBUN.
    CFileTLS totals;
    QVERIFY(totals.Open(outputPath(), true));
    QCOMPARE(totals.Header()->GetValue(0, u"QuillmarkVer"_s), kTotalsHeaderVersion);
    QCOMPARE(totals.UserInfo()->GetRowCount(), 3);
    // Sorted by GUBUN, then COMPANY; the ids are those the merge gave.
    QCOMPARE(programCounts(totals),
             (QStringList{u"2 1 Bluefin Systems Bluefin Writer 1"_s, u"1 1 Maple Graphics Maple Paint 3"_s,
                          u"0 1 Northwind Northwind OS 11 3"_s, u"4 2 Bluefin Systems Bluefin Writer 1"_s,
                          u"3 2 Local Tools Label Printer 2"_s}));
    // One history row for each installation: the INSTALL_CNT values above add up to 1 + 3 + 3 + 1
    // + 2 = 10.
    QCOMPARE(totals.PcHistory()->GetRowCount(), 10);
    QCOMPARE(totals.KeyList()->GetRowCount(), 2);
    QCOMPARE(m_prompt.messages, QStringList());
    QCOMPARE(m_prompt.questions, QStringList());
}

void TestMakeTls::foldsWithTheProgramFoldersPackageList()
{
    // The list has to lie in the program folder before the merge starts. The package row then gets
    // id 0, ahead of the programs left unfolded, and no row of Bluefin Writer itself remains.
    QVERIFY(WriteScrambledFixture(m_program->path() + CFilePackage::kFileName, OfficePackageListText()));
    QCOMPARE(makeTls({kPcA}).outcome, Outcome::Saved);
    CFileTLS totals;
    QVERIFY(totals.Open(outputPath(), true));
    // Bluefin Writer (DB_ID 12) alone is the package's plain edition.
    QCOMPARE(programCounts(totals).filter(u"Bluefin"_s),
             QStringList{u"0 0 Bluefin Systems Bluefin Office 1"_s});
}

void TestMakeTls::emptyListWritesOnlyTheHeader()
{
    const MakeTlsResult result = makeTls({});
    QCOMPARE(result.outcome, Outcome::Saved);
    QCOMPARE(result.filesTaken, 0);
    CFileTLS totals;
    QVERIFY(totals.Open(outputPath(), true));
    QCOMPARE(totals.Header()->GetValue(0, u"QuillmarkVer"_s), kTotalsHeaderVersion);
    for (const CTableMulti *table :
         {totals.UserInfo(), totals.SwList(), totals.PcHistory(), totals.KeyList()})
        QCOMPARE(table->GetRowCount(), 0);
}

void TestMakeTls::fileThatFailsIsHandledAsAnswered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // written as CheckOut/IPT/<name>; null: no such file
    QTest::addColumn<bool>("stop");    // the answer to the question, if one is asked
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("questions");

    const QString damaged = u"#HEADER_START\n#HEADER_END\n"_s;
    // Seen from the IPT folder this path leads back to pc-b.ipt, which init has written. The file
    // could be read, so the refusal is due to the name alone.
    const QString outside = u"../IPT/"_s + kPcB;
    // Rows that expect no question still carry the answer true: a question asked by mistake would
    // then stop the merge as well as show up in the list.
    QTest::newRow("missing: a message, the others merged")
        << u"gone.ipt"_s << QString() << true << true << 2
        << QStringList{kIptUnreadableMessage.arg(u"gone.ipt"_s)} << QStringList();
    QTest::newRow("damaged: the same")
        << u"damaged.ipt"_s << damaged << true << true << 2
        << QStringList{kIptUnreadableMessage.arg(u"damaged.ipt"_s)} << QStringList();
    QTest::newRow("a name with a folder is not read, even of an inspection file")
        << outside << QString() << true << true << 2 << QStringList{kIptUnreadableMessage.arg(outside)}
        << QStringList();
    QTest::newRow("no PC row, No: goes on")
        << u"nopc.ipt"_s << kWithoutPcText << false << true << 2 << QStringList()
        << QStringList{AddFailureQuestion(u"nopc.ipt"_s)};
    // Only pc-a.ipt counts as taken: the file that raised the question does not, and pc-c.ipt is
    // never reached.
    QTest::newRow("no PC row, Yes: stops, nothing written")
        << u"nopc.ipt"_s << kWithoutPcText << true << false << 1 << QStringList()
        << QStringList{AddFailureQuestion(u"nopc.ipt"_s)};
}

void TestMakeTls::fileThatFailsIsHandledAsAnswered()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, stop);
    QFETCH(bool, saved);
    QFETCH(int, taken);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, questions);
    // Null and empty differ here: a null text writes nothing, so the name stays without a file or,
    // for the path through the parent folder, keeps the one from init.
    if (!text.isNull())
        QVERIFY(!WriteCheckOutFixture(kIptFolder, name, text).isEmpty());
    m_prompt.answers = {stop};

    // The doubtful file stands between two good ones, so taken tells whether the merge went on
    // after it: 2 if it did, 1 if it stopped.
    const MakeTlsResult result = makeTls({kPcA, name, kPcC});
    QCOMPARE(result.outcome, saved ? Outcome::Saved : Outcome::Stopped);
    QCOMPARE(result.filesTaken, taken);
    QCOMPARE(m_prompt.messages, messages);
    QCOMPARE(m_prompt.questions, questions);
    QCOMPARE(QFile::exists(outputPath()), saved);
    if (saved) {
        CFileTLS totals;
        QVERIFY(totals.Open(outputPath(), true));
        QCOMPARE(totals.UserInfo()->GetRowCount(), 2);
    }
}

void TestMakeTls::stopLeavesThePreviousFileUntouched_data()
{
    QTest::addColumn<int>("checks"); // the stop is requested from this reading of the flag on
    QTest::addColumn<int>("taken");
    // The flag is read before each file and once more before the save, four readings for three
    // files. A stop at the third reading lets two files through; one at the fourth comes after all
    // three but still prevents the save.
    QTest::newRow("before the first file") << 1 << 0;
    QTest::newRow("before the third file") << 3 << 2;
    QTest::newRow("before the save") << 4 << 3;
}

void TestMakeTls::stopLeavesThePreviousFileUntouched()
{
    QFETCH(int, checks);
    QFETCH(int, taken);
    QVERIFY(WriteScrambledFixture(outputPath(), u"#HEADER_START\nolder\n#HEADER_END\n"_s));
    const QByteArray before = ReadFileBytes(outputPath());

    const MakeTlsResult result = makeTls({kPcA, kPcB, kPcC}, stopAtCheck(checks));
    QCOMPARE(result.outcome, Outcome::Stopped);
    QCOMPARE(result.filesTaken, taken);
    QCOMPARE(ReadFileBytes(outputPath()), before);
    // Hidden files are listed too, so a temporary file left beside the output would be noticed.
    QCOMPARE(QDir(m_output->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"audit.tls"_s});
    QCOMPARE(m_prompt.messages, QStringList());
}

void TestMakeTls::progressIsToldBeforeEachFile()
{
    QList<MakeTlsProgress> told;
    const auto record = [&told](const MakeTlsProgress &progress) { told.append(progress); };
    // An unreadable file is told like the others.
    const MakeTlsResult result =
        MakeTls({kPcA, u"gone.ipt"_s, kPcC}, outputPath(), m_prompt, kNeverStop, record);
    QCOMPARE(result.outcome, Outcome::Saved);

    QStringList names;
    QStringList counters;
    QList<int> positions;
    for (const MakeTlsProgress &progress : told) {
        names.append(progress.fileName);
        counters.append(progress.counter);
        positions.append(progress.position);
    }
    QCOMPARE(names, (QStringList{kPcA, u"gone.ipt"_s, kPcC}));
    QCOMPARE(counters, (QStringList{u"1/3"_s, u"2/3"_s, u"3/3"_s}));
    QCOMPARE(positions, (QList<int>{1, 2, 3}));
    // The share includes the file being told, so the first of three stands at 33.3 and the last is
    // at 100 already when it is announced.
    QCOMPARE(told.at(0).percent, 100.0 / 3);
    QCOMPARE(told.at(1).percent, 200.0 / 3);
    QCOMPARE(told.at(2).percent, 100.0);
}

void TestMakeTls::saveFailureIsShown()
{
    // The folder "missing" is never created, so the merge itself succeeds with two files taken and
    // only the writing fails. Two messages follow in a fixed order; of the first one only the
    // opening is compared.
    const QString path = m_output->filePath(u"missing/audit.tls"_s);
    const MakeTlsResult result = MakeTls({kPcA, kPcB}, path, m_prompt, kNeverStop, kNoProgress);
    QCOMPARE(result.outcome, Outcome::Failed);
    QCOMPARE(result.filesTaken, 2);
    QCOMPARE(m_prompt.messages.size(), 2);
    QVERIFY(m_prompt.messages.at(0).startsWith(u"MAKE TLS FAIL.\r\n\r\n"_s));
    QCOMPARE(m_prompt.messages.at(1), kTotalsSaveFailedMessage);
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestMakeTls)
#include "test_make_tls.moc"
