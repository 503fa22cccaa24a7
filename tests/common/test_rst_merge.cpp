/*
 * Checks merging of other result files into an open one, through MergeRSTs with a list of paths
 * and through mergeRST with one opened result. Before a test, init writes own.rst, copy.rst and
 * other.rst and opens the first as m_result; the tests merge into it and compare ids, counts and
 * history, in many cases also through brokenInvariant. A scripted prompt answers the question
 * asked when a file can't be merged and records the texts shown, so a test can tell that nothing
 * was asked.
 */
#include "common/datafile/file_rst.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// The tests append bare file names to this path, so it has to end with a separator.
QString rstFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

// A result of two PCs (ids 7 and 9) with Hanbit's product in other case (id 5) and a program the
// fixture result has not (id 8), whose INSTALL_CNT counts a history row of a PC (42) it does not have.
QString otherResultText()
{
    // The nine cells of a PC row; ID and PC_NAME are the ones that vary.
    const auto user = [](const QString &id, const QString &pc) {
        return QStringList{id,      u"영업팀"_qs, pc,     u"-"_qs, u"Intel"_qs, u"Windows 10 Pro"_qs,
                           u"0"_qs, u"-"_qs,      u"-"_qs};
    };
    // The seven cells of a history row, starting with USER_ID and SW_ID, both in the numbering of
    // this other result.
    const auto installation = [](const QString &pc, const QString &program, const QString &exe) {
        return QStringList{pc, program, exe, u"C:\\Apps"_qs, u"2023-05-01"_qs, u"-"_qs, u"2023-05-02"_qs};
    };
    return RstFixture::ResultWith(
        {user(u"7"_qs, u"SALES-07"_qs), user(u"9"_qs, u"SALES-09"_qs)},
        {{u"5"_qs, u"1"_qs, u"40"_qs, u"HANBIT"_qs, u"HANBIT WORD 2022"_qs, u"150000"_qs, u"2"_qs, u"-"_qs,
          u"1"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"1"_qs},
         {u"8"_qs, u"1"_qs, u"77"_qs, u"Acme"_qs, u"Acme Draw"_qs, u"90000"_qs, u"2"_qs, u"-"_qs, u"1"_qs,
          u"-"_qs, u"-"_qs, u"-"_qs, u"2"_qs}},
        {installation(u"7"_qs, u"5"_qs, u"hword.exe"_qs), installation(u"9"_qs, u"5"_qs, u"hword.exe"_qs),
         installation(u"9"_qs, u"8"_qs, u"adraw.exe"_qs), installation(u"42"_qs, u"8"_qs, u"adraw.exe"_qs)});
}

// Checks the invariants of a recounted result; an empty text when they hold.
QString brokenInvariant(const CFileRST &result)
{
    const QStringList users = RstFixture::Column(*result.UserInfo(), u"ID"_qs);
    const QStringList ids = RstFixture::Column(*result.SwList(), u"ID"_qs);
    // Has to hold before the counts are looked at: they are collected by id, so two programs
    // sharing one would share a sum.
    if (QSet<QString>(users.cbegin(), users.cend()).size() != users.size()
        || QSet<QString>(ids.cbegin(), ids.cend()).size() != ids.size())
        return u"ids not unique"_qs;
    // Installations per program id, counted from the history alone and later compared with the
    // stored INSTALL_CNT.
    QHash<QString, int> installs;
    const CTableMulti &history = *result.PcHistory();
    for (int row = 0; row < history.GetRowCount(); ++row) {
        if (!users.contains(history.GetValue(row, u"USER_ID"_qs))
            || !ids.contains(history.GetValue(row, u"SW_ID"_qs)))
            return u"history row %1 refers to no PC or program"_qs.arg(row);
        ++installs[history.GetValue(row, u"SW_ID"_qs)];
    }
    for (int row = 0; row < result.SwList()->GetRowCount(); ++row) {
        const int installed = result.SwList()->GetValue(row, u"INSTALL_CNT"_qs).toInt();
        const int owned = result.SwList()->GetValue(row, u"RIGHT_CNT"_qs).toInt();
        // A program without history has no entry in the hash and reads 0, so its INSTALL_CNT must
        // be 0. RIGHT_CNT has to lie between 0 and INSTALL_CNT.
        if (installed != installs.value(ids.at(row)) || owned < 0 || owned > installed)
            return u"counts of program %1"_qs.arg(ids.at(row));
    }
    if (result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs) != QString::number(users.size()))
        return u"PC_COUNT"_qs;
    return {};
}

} // namespace

class TestRstMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void idsRemappedWithTheirHistory();
    void orphanHistoryDropped_data();
    void orphanHistoryDropped();
    void ownFileIsNotMerged_data();
    void ownFileIsNotMerged();
    void failingFileAsksWhetherToStop_data();
    void failingFileAsksWhetherToStop();
    void mergedFilesAreOnlyRead();
    void nothingToMerge();
    void malformedResultMergesConsistently();

private:
    QString writeResult(const QString &name, const QString &text);

    // Declared in the order of creation; cleanup releases them in reverse, the result first and
    // the program folder last.
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<CFileRST> m_result;
    // Path of the file that m_result was opened from; the link tests use it as their target.
    QString m_own;
};

// Runs before each data row. The program folder and the key are set up before the first file is
// written, and own.rst is written before it is opened.
void TestRstMerge::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    CreateFolder(rstFolder());
    m_own = writeResult(u"own.rst"_qs, RstFixture::ResultText());
    // Same text as own.rst but a separate file, so it does get merged.
    writeResult(u"copy.rst"_qs, RstFixture::ResultText());
    writeResult(u"other.rst"_qs, otherResultText());
    m_result = std::make_unique<CFileRST>();
    QVERIFY(m_result->Open(m_own, true));
}

void TestRstMerge::cleanup()
{
    m_result.reset();
    m_key.reset();
    m_program.reset();
}

// Returns the path of the written file; an empty path is taken as a failed write.
QString TestRstMerge::writeResult(const QString &name, const QString &text)
{
    return WriteCheckOutFixture(kRstFolder, name, text);
}

void TestRstMerge::idsRemappedWithTheirHistory()
{
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->MergeRSTs({rstFolder() + u"other.rst"_qs}, prompt));
    // The PCs 7 and 9 get the next free ids, 3 and 4, instead of keeping their own.
    QCOMPARE(RstFixture::Column(*m_result->UserInfo(), u"ID"_qs), RstFixture::Words("0 1 2 3 4"));
    QCOMPARE(RstFixture::Column(*m_result->UserInfo(), u"PC_NAME"_qs).mid(3),
             RstFixture::Words("SALES-07 SALES-09"));
    // HANBIT WORD 2022 (5) is the result's Hanbit Word 2022 (1); Acme Draw (8) becomes 4.
    QCOMPARE(m_result->SwList()->GetRowText(4), u"4\t1\t77\tAcme\tAcme Draw\t90000\t1\t-\t1\t-\t-\t-\t1"_qs);
    // The result's own history fills rows 0 to 7, so the merged rows start at 8. Both ids are
    // translated: 7/5 becomes 3/1.
    QCOMPARE(m_result->PcHistory()->GetRowText(8),
             u"3\t1\thword.exe\tC:\\Apps\t2023-05-01\t-\t2023-05-02"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(9),
             u"4\t1\thword.exe\tC:\\Apps\t2023-05-01\t-\t2023-05-02"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(10),
             u"4\t4\tadraw.exe\tC:\\Apps\t2023-05-01\t-\t2023-05-02"_qs);
    // Eight own rows and three merged ones. The fourth, 42/8, refers to a PC the other result
    // doesn't have and is left out.
    QCOMPARE(m_result->PcHistory()->GetRowCount(), 11);
    QCOMPARE(brokenInvariant(*m_result), QString());
    // Nothing failed, so no question may have been asked.
    QCOMPARE(prompt.Shown(), QStringList());
}

void TestRstMerge::orphanHistoryDropped_data()
{
    QTest::addColumn<bool>("throughMergeRsts");
    QTest::addColumn<QStringList>("programs");

    // The other result's Acme Draw claims two installations and two licences, of which one is on a
    // PC it does not have.
    QTest::newRow("mergeRST alone: counts summed as stored")
        << false << RstFixture::Words("0:3:2 1:4:2 2:2:2 3:1:0 4:2:2");
    // Program 1 has 4:2 in both rows, as 2:1 and 2:1 add up and the history agrees. Acme Draw
    // differs: one valid installation remains, which also limits its two licences to one.
    QTest::newRow("MergeRSTs: recounted from the history")
        << true << RstFixture::Words("0:3:2 1:4:2 2:2:2 3:1:0 4:1:1");
}

void TestRstMerge::orphanHistoryDropped()
{
    QFETCH(bool, throughMergeRsts);
    QFETCH(QStringList, programs);
    ScriptedMergePrompt prompt;
    if (throughMergeRsts) {
        QVERIFY(m_result->MergeRSTs({rstFolder() + u"other.rst"_qs}, prompt));
        QCOMPARE(brokenInvariant(*m_result), QString());
    } else {
        // mergeRST takes a result that is already open and, unlike MergeRSTs, does no recount
        // afterwards, so brokenInvariant isn't asked on this path.
        CFileRST other;
        QVERIFY(other.Open(rstFolder() + u"other.rst"_qs, true, CFileFramework::Access::ReadOnly));
        QVERIFY(m_result->mergeRST(&other));
    }
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    // The row of PC 42 is dropped by mergeRST itself, not by the recount, so this holds on both
    // paths.
    QVERIFY(!RstFixture::Column(*m_result->PcHistory(), u"USER_ID"_qs).contains(u"42"_qs));
}

void TestRstMerge::ownFileIsNotMerged_data()
{
    QTest::addColumn<QString>("spelling"); // "<RST>" stands for the RST folder with its "/"
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<int>("users");

    const QStringList unchanged = RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0");
    QTest::newRow("the path it was opened with") << u"<RST>own.rst"_qs << unchanged << 3;
    QTest::newRow("with ./") << u"<RST>./own.rst"_qs << unchanged << 3;
    QTest::newRow("through ../RST") << u"<RST>../RST/own.rst"_qs << unchanged << 3;
    QTest::newRow("doubled separator") << u"<RST>/own.rst"_qs << unchanged << 3;
    QTest::newRow("symbolic link") << u"<RST>link.rst"_qs << unchanged << 3;
    // A hard link is an equal name for the same file, so tidying the path can't reveal it. Equal
    // content can't be the sign either, since copy.rst has the same text and is merged.
    QTest::newRow("hard link") << u"<RST>hard.rst"_qs << unchanged << 3;
    // Programs are matched and their counts doubled, but PCs are not matched: the three of the
    // copy are added as new ones.
    QTest::newRow("a copy is another file: counts summed")
        << u"<RST>copy.rst"_qs << RstFixture::Words("0:6:4 1:4:2 2:4:4 3:2:0") << 6;
}

void TestRstMerge::ownFileIsNotMerged()
{
    QFETCH(QString, spelling);
    QFETCH(QStringList, programs);
    QFETCH(int, users);
    // On Unix this makes a symbolic link; the call below makes the hard one. Both are made for
    // every row, whichever spelling it uses.
    QVERIFY(QFile::link(m_own, rstFolder() + u"link.rst"_qs));
    QCOMPARE(::link(QFile::encodeName(m_own).constData(),
                    QFile::encodeName(rstFolder() + u"hard.rst"_qs).constData()),
             0);
    ScriptedMergePrompt prompt;
    // Replaces the placeholder now because the data function runs before init has set up the
    // program folder.
    QVERIFY(m_result->MergeRSTs({spelling.replace(u"<RST>"_qs, rstFolder())}, prompt));
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    QCOMPARE(m_result->UserInfo()->GetRowCount(), users);
    QCOMPARE(brokenInvariant(*m_result), QString());
    QCOMPARE(prompt.Shown(), QStringList());
}

void TestRstMerge::failingFileAsksWhetherToStop_data()
{
    QTest::addColumn<QString>("failing"); // text of the failing file; null: no such file
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("users");

    // Three own PCs, three from copy.rst and two from other.rst make 8. Going on counts as success
    // although one file was skipped.
    QTest::newRow("missing, No: goes on") << QString() << false << true << 8;
    // The merge of copy.rst is not undone, hence 6 PCs; other.rst is never reached.
    QTest::newRow("missing, Yes: stops, the first file stays merged") << QString() << true << false << 6;
    // Here the file exists but lacks the end marker of its first table. The text is copied because
    // remove changes the string in place.
    QTest::newRow("damaged, No: goes on")
        << QString(RstFixture::ResultText()).remove(u"#BASEINFO_END\n"_qs) << false << true << 8;
}

void TestRstMerge::failingFileAsksWhetherToStop()
{
    QFETCH(QString, failing);
    QFETCH(bool, stop);
    QFETCH(bool, result);
    QFETCH(int, users);
    const QString path = rstFolder() + u"failing.rst"_qs;
    if (!failing.isNull())
        QVERIFY(!writeResult(u"failing.rst"_qs, failing).isEmpty());
    // One scripted answer: true is Yes, stop.
    ScriptedMergePrompt prompt({stop});
    // The failing file stands in the middle, so the PC count shows both that the file before it
    // was merged and whether the one after it was.
    QCOMPARE(m_result->MergeRSTs({rstFolder() + u"copy.rst"_qs, path, rstFolder() + u"other.rst"_qs}, prompt),
             result);
    // Exactly one question, naming the path as it was passed in.
    QCOMPARE(prompt.Shown(), QStringList{path + u" 파일을 병합할 수 없습니다. 중지하시겠습니까?"_qs});
    QCOMPARE(m_result->UserInfo()->GetRowCount(), users);
    QCOMPARE(brokenInvariant(*m_result), QString()); // recounted also after a stop
}

void TestRstMerge::mergedFilesAreOnlyRead()
{
    const QString path = rstFolder() + u"other.rst"_qs;
    const QByteArray before = ReadFileBytes(path);
    // Without write permission, a merge that opened the file for writing would be refused by the
    // system for an ordinary user. The byte comparison below covers a change made in any other
    // way.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->MergeRSTs({path}, prompt));
    QCOMPARE(m_result->UserInfo()->GetRowCount(), 5);
    QCOMPARE(ReadFileBytes(path), before);
}

void TestRstMerge::nothingToMerge()
{
    // A null pointer is refused, whereas a result without rows is merged successfully and adds
    // nothing.
    QVERIFY(!m_result->mergeRST(nullptr));
    CFileRST empty;
    QVERIFY(m_result->mergeRST(&empty));
    // The result itself: as its own file in MergeRSTs, nothing is merged.
    QVERIFY(m_result->mergeRST(m_result.get()));
    QCOMPARE(RstFixture::ProgramCounts(*m_result), RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0"));
    QCOMPARE(m_result->UserInfo()->GetRowCount(), 3);
    QCOMPARE(m_result->PcHistory()->GetRowCount(), 8);
}

// Ids that are "-", not numbers or repeated, counts that are not numbers or out of range, history
// of a program that does not exist: the merged result still keeps its invariants.
void TestRstMerge::malformedResultMergesConsistently()
{
    // Only the id varies; the other eight cells are "-".
    const auto user = [](const char *id) {
        return QStringList{QString::fromLatin1(id)} + QStringList(8, u"-"_qs);
    };
    // The two count texts go to INSTALL_CNT and RIGHT_CNT, the seventh and the last cell.
    const auto program = [](const char *id, const char *product, const char *installs, const char *rights) {
        return QStringList{QString::fromLatin1(id),
                           u"1"_qs,
                           u"-"_qs,
                           u"Odd"_qs,
                           QString::fromLatin1(product),
                           u"0"_qs,
                           QString::fromLatin1(installs),
                           u"-"_qs,
                           u"1"_qs,
                           u"-"_qs,
                           u"-"_qs,
                           u"-"_qs,
                           QString::fromLatin1(rights)};
    };
    const auto installation = [](const char *pc, const char *id) {
        return QStringList{QString::fromLatin1(pc), QString::fromLatin1(id)} + QStringList(5, u"-"_qs);
    };
    // "One" and "Two" share id 1, "Three" has "-" as its id, and the last installation names a
    // program 7 that isn't there.
    writeResult(u"odd.rst"_qs,
                RstFixture::ResultWith({user("-"), user("x"), user("3")},
                                       {program("1", "One", "abc", "-5"), program("1", "Two", "-", "9"),
                                        program("-", "Three", "2", "-")},
                                       {installation("-", "1"), installation("x", "-"),
                                        installation("3", "1"), installation("3", "7")}));
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->MergeRSTs({rstFolder() + u"odd.rst"_qs}, prompt));
    // The odd ids are replaced in table order: "-", "x" and "3" become 3, 4 and 5.
    QCOMPARE(RstFixture::Column(*m_result->UserInfo(), u"ID"_qs), RstFixture::Words("0 1 2 3 4 5"));
    // "Two" claims 9 licences of "-" installations: none are kept, as RIGHT_CNT never exceeds INSTALL_CNT.
    QCOMPARE(RstFixture::ProgramCounts(*m_result),
             RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0 4:2:0 5:2:0 6:1:0"));
    // "One" and "Two" each have two installations because the rows -/1 and 3/1 are carried over
    // for both programs with id 1. With x/- for "Three" that makes five new history rows; 3/7 is
    // dropped.
    QCOMPARE(brokenInvariant(*m_result), QString());
}

QTEST_GUILESS_MAIN(TestRstMerge)
#include "test_rst_merge.moc"
