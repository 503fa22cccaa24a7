/*
 * Runs whole font searches on the engine's worker thread over a sample system and checks the
 * messages, the saved result file and the history log against each other. RunToTheEnd() sets up a
 * run, starts it, waits for the worker and then collects the messages it posted. TriggerSystem
 * stands between the engine and the sample to stop a run, try a download or throw at a chosen
 * moment. The target system, data files and run state are shared by the whole process, so init()
 * and cleanup() set them up and take them down around each test.
 */
#include "agent/engine/fontscan/font_scan_thread.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/util/file_sha1.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_checklist.h"
#include "common/datafile/file_ipt.h"
#include "common/net/data_file_guard.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <future>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Joined from the source directory at compile time, so the working directory of the test does not
// matter.
const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

// Forwards to the sample system; the listing number `at` of folder trigger does what the test
// asks at that moment: the count walk lists each folder first, the walk that reads the documents
// second. Listings may be made ahead of the walk on other threads.
class TriggerSystem final : public TargetSystem
{
public:
    enum class Action { Stop, TryDownload, Throw };

    // trigger is compared exactly, case included, so it must be spelled as the engine asks for it.
    // at counts listings and has no effect on Throw.
    TriggerSystem(QString trigger, int at, Action action)
        : m_inner(WinePrefixSystem::Open(kSampleFolder + u"/pc"_s)),
          m_trigger(std::move(trigger)),
          m_at(at),
          m_action(action)
    {
    }

    const Registry &GetRegistry() const override { return m_inner->GetRegistry(); }
    QString GetDriveLetters() const override { return m_inner->GetDriveLetters(); }
    QString GetWindowsFolder() const override { return m_inner->GetWindowsFolder(); }
    QString GetUserName() const override { return m_inner->GetUserName(); }
    QString GetUserFolder() const override { return m_inner->GetUserFolder(); }
    const TargetEnvironment &GetEnvironment() const override { return m_inner->GetEnvironment(); }
    std::optional<QString> MapToHostPath(const QString &windowsPath) const override
    {
        return m_inner->MapToHostPath(windowsPath);
    }
    std::optional<FolderEntry> FindEntry(const QString &windowsPath) const override
    {
        // Throw acts on looking up the path, at each lookup, whereas the other two actions act on
        // one listing.
        if (windowsPath == m_trigger && m_action == Action::Throw)
            throw std::runtime_error("entry unreadable");
        return m_inner->FindEntry(windowsPath);
    }
    std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const override
    {
        // The order of the conditions matters: listings goes up for the trigger folder alone, and
        // the action runs on exactly one listing, the one that brings the count to m_at.
        if (windowsFolder == m_trigger && ++listings == m_at) {
            if (m_action == Action::Stop) {
                GetScanRunState().StopRun();
            } else if (m_action == Action::TryDownload) {
                // The attempt is made from within the run. Should it be granted, it is ended at
                // once, so that the download does not stay open for later tests.
                downloadRefused = !BeginDataFileDownload();
                if (!downloadRefused)
                    EndDataFileDownload();
            }
        }
        // The listing is delivered whatever the action was, so after a stop it is up to the engine
        // not to use it.
        return m_inner->ListFolder(windowsFolder);
    }

    // Mutable because the overrides that change them are const, and atomic because listings may
    // come from several threads while the test reads the values.
    mutable std::atomic<int> listings = 0;
    mutable std::atomic<bool> downloadRefused = false;

private:
    std::unique_ptr<TargetSystem> m_inner;
    QString m_trigger;
    int m_at;
    Action m_action;
};

// A message as the expected sequences spell it: "1124", "1328 100", "S <status>", "P1" (a
// progress step), "F <GUBUN>:<DB_ID>:<DISP_PRODUCT>" (a finding).
QString SpellMessage(const RecordedMessage &message)
{
    switch (message.message) {
    case kMsgStatus:
        return u"S "_s + message.text;
    // The parameter is left out, so the size of a step is not compared.
    case kMsgProgress:
        return u"P1"_s;
    case kMsgFinding: {
        const FindingRow &row = *message.finding;
        return u"F "_s + row.gubun + u':' + row.dbId + u':' + row.dispProduct;
    }
    // These three carry a number that matters, and it is spelled out: "1328 100" is a range of
    // 100.
    case kMsgProgressRange:
    case kMsgSaveState:
    case kMsgChecklistError:
        return QString::number(message.message) + u' ' + QString::number(message.param);
    default:
        return QString::number(message.message);
    }
}

QStringList Spelled(const QList<RecordedMessage> &messages)
{
    return SpelledRun(messages, SpellMessage);
}

// "S 경과 시간 : <n>초, " followed by counts.
bool IsSummary(const QString &spelled, const QString &counts)
{
    // The seconds differ from run to run, so any digits will do. counts is escaped because its
    // parentheses must match literally, and the end is anchored: "(총 4)" does not match a summary
    // that goes on with unread documents.
    return QRegularExpression(u"^S 경과 시간 : \\d+초, "_s + QRegularExpression::escape(counts) + u'$')
        .match(spelled)
        .hasMatch();
}

QString Row(const QStringList &cells)
{
    // Tabs separate the cells, which lets a test take one cell by splitting the row again.
    return cells.join(u'\t');
}

// The cells of a font finding after its first eleven (CREATE_DATE through LIC).
const QStringList kFontRowTail = {u"-"_s, u"-"_s, u"3"_s, u"-"_s, u"-"_s, u"-"_s,
                                  u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s};

QString FontRow(const QStringList &head)
{
    // head must have eleven cells; with the eleven of the tail a row has 22. Cell 10, the last of
    // head, is the folder.
    return Row(head + kFontRowTail);
}

} // namespace

class TestFontScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void folderRun_data();
    void folderRun();
    void findingRows();
    void oneDocument_data();
    void oneDocument();
    void runWithoutReceiver();
    void stopDuringTheCount();
    void stopDuringTheWalk();
    void missingChecklists_data();
    void missingChecklists();
    void noDownloadDuringARun();
    void failureEndsTheRunNotTheProcess();
    void oneRunAtATime();

private:
    // Starts a search of the process-wide state on the engine's worker and waits for its end.
    QList<RecordedMessage> RunToTheEnd(const QString &file, const QString &folder, bool withReceiver = true);
    QString IptPath() const { return m_program->path() + u"fonts.ipt"_s; }

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    // The table that a run fills, made anew by init().
    std::unique_ptr<CFileIPT> m_ipt;
};

void TestFontScan::init()
{
    // The folder comes first because the data files are copied into it. Data files and target
    // system belong to the process, so they are released and set again before each test function
    // and each data row.
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>(ReadSampleDataFileKey(kSampleFolder));
    QVERIFY(CopySampleDataFiles(kSampleFolder, m_program->path()));
    ReleaseDataFiles();
    SetTargetSystem(WinePrefixSystem::Open(kSampleFolder + u"/pc"_s));
    m_ipt = std::make_unique<CFileIPT>();
}

void TestFontScan::cleanup()
{
    // First of all wait for the worker: a check that failed may have left the test early with a
    // search still running, and it uses what is taken down below.
    WaitForScanWorker();
    ReleaseDataFiles();
    SetTargetSystem(nullptr);
    m_key.reset();
    m_program.reset();
}

QList<RecordedMessage> TestFontScan::RunToTheEnd(const QString &file, const QString &folder,
                                                 bool withReceiver)
{
    RecordingReceiver receiver;
    const DriveBlock noDrives{};
    // InitScan() hands over what the run needs, and StartFontScan() follows only when that
    // succeeded. If either refuses, the process ends, since a test would otherwise wait for
    // messages that cannot come.
    if (!InitScan(withReceiver ? &receiver : nullptr, m_ipt.get(), ScanOptions{}, &noDrives, IptPath(),
                  GetTargetSystem()->GetWindowsFolder())
        || !StartFontScan(file, folder))
        qFatal("the search did not start");
    // The worker must be done before the posted events are sent. No event loop runs here, so the
    // messages wait in the queue until they are delivered by hand; one posted later would miss the
    // list returned below.
    WaitForScanWorker();
    QCoreApplication::sendPostedEvents(&receiver);
    return receiver.messages;
}

void TestFontScan::folderRun_data()
{
    // In walk, P1 comes after the findings of the file it belongs to. On drive D the locked
    // document gives P1 alone, the PDF two findings and P1, the HWP document four and P1, the text
    // file P1. The total of 4 thus takes in the locked document, which the count of 한글 documents
    // leaves out.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("walk");
    QTest::addColumn<QString>("counts");

    // C:\Tools\plainutil.exe, then C:\users\gildong\Documents: 메모.txt, 분기 보고서.pdf,
    // 사업계획서.hwp (compressed). Program Files, the Windows folder and AppData\...\Windows (its
    // font) are not entered.
    QTest::newRow("drive C") << u"C:\\"_s
                             << QStringList{u"P1"_s,
                                            u"P1"_s,
                                            u"F 8:-:DejaVuSans"_s,
                                            u"F 9:-:NanumGothic"_s,
                                            u"P1"_s,
                                            u"F 9:203:NanumGothic"_s,
                                            u"F 9:201:가람명조"_s,
                                            u"F 8:-:함초롬바탕"_s,
                                            u"P1"_s}
                             << u"(1 한글, 1 PDF)/(총 4)"_s;
    // D:\문서: 보안문서.hwp (password: not readable, not counted), 안내문.pdf, 회의록.hwp, 회의록.txt.
    QTest::newRow("drive D") << u"D:\\"_s
                             << QStringList{u"P1"_s,
                                            u"F 9:-:NanumGothic"_s,
                                            u"F 8:-:NanumMyeongjo"_s,
                                            u"P1"_s,
                                            u"F 8:-:Arial"_s,
                                            u"F 9:202:Bluefin Sans"_s,
                                            u"F 9:204:DejaVu Sans"_s,
                                            u"F 8:-:맑은 고딕"_s,
                                            u"P1"_s,
                                            u"P1"_s}
                             << u"(1 한글, 1 PDF)/(총 4), 읽지 못한 문서 1"_s;
}

void TestFontScan::folderRun()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, walk);
    QFETCH(QString, counts);
    // A selection is made beforehand so that the check of IsSelective() below means something: a
    // font search does not stay limited to it.
    QVERIFY(SetSelectedCompanies(true, {}));
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), folder);

    QStringList spelled = Spelled(messages);
    QVERIFY(!spelled.isEmpty());
    // The summary comes last, after 1125, and is taken off because its seconds cannot be compared
    // exactly.
    const QString summary = spelled.takeLast();
    // The walk lies between a fixed beginning (start, count, range) and a fixed end (the two save
    // states, then 1125).
    const QStringList expected = QStringList{u"1124"_s, u"S 파일 개수 분석 중."_s, u"1328 100"_s} + walk
                                 + QStringList{u"1327 1224"_s, u"1327 1225"_s, u"1125"_s};
    QCOMPARE(spelled, expected);
    QVERIFY2(IsSummary(summary, counts), qPrintable(summary));
    QCOMPARE(messages.first().text, IptPath());
    QVERIFY(!GetScanRunState().IsSelective());

    // A second object reads the saved file, so the rows come from the disk and not from the table
    // that the run filled.
    CFileIPT saved;
    QVERIFY(saved.Open(IptPath(), true, CFileFramework::Access::ReadOnly));
    QCOMPARE(TableRows(*saved.SwList()), FindingRows(messages));
    const QStringList history = HistoryLogTexts();
    QCOMPARE(history.first(), u"옵션 (폰트만), 점검 시작 "_s);
    // mid(2) drops the "S " that SpellMessage() put in front; the log repeats the summary word for
    // word.
    QCOMPARE(history.last(), summary.mid(2) + u", 점검 종료"_s);
}

void TestFontScan::findingRows()
{
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), u"C:\\users"_s);

    const QString folder = u"C:\\users\\gildong\\Documents\\"_s;
    const QString pdf = u"분기 보고서.pdf"_s;
    const QString hwp = u"사업계획서.hwp"_s;
    const QString none = u"-"_s;
    QCOMPARE(
        FindingRows(messages),
        (QStringList{
            FontRow({u"8"_s, none, none, none, none, none, pdf, u"Adobe"_s, u"DejaVuSans"_s, none, folder}),
            FontRow({u"9"_s, none, none, none, none, none, pdf, u"Adobe"_s, u"NanumGothic"_s, none, folder}),
            FontRow({u"9"_s, u"203"_s, u"Free Font Foundry"_s, u"NanumGothic"_s, none, u"NanumGothic.ttf"_s,
                     hwp, u"HANCOM"_s, u"NanumGothic"_s, none, folder}),
            FontRow({u"9"_s, u"201"_s, u"가람타입"_s, u"가람명조"_s, none, u"GaramMyeongjo.ttf"_s, hwp,
                     u"HANCOM"_s, u"가람명조"_s, none, folder}),
            FontRow({u"8"_s, none, u"HANCOM"_s, u"함초롬바탕"_s, none, hwp, hwp, u"HANCOM"_s, u"함초롬바탕"_s,
                     none, folder}),
        }));
    // Every row of a document carries its SHA-1 text.
    const QString documents = kSampleFolder + u"/pc/drive_c/users/gildong/Documents/"_s;
    // Gathered in the order of the messages. A finding without a digest goes in as empty text, so
    // that it shows in the comparison instead of shortening the list.
    QStringList hashes;
    for (const RecordedMessage &message : messages) {
        if (message.message == kMsgFinding)
            hashes.append(message.sha1.value_or(QString()));
    }
    const QString pdfHash = GetFileSha1(documents + pdf);
    const QString hwpHash = GetFileSha1(documents + hwp);
    // GetFileSha1() gives empty text on failure, which would equal a missing digest; the length
    // rules that out.
    QCOMPARE(pdfHash.size(), 40);
    // Two findings come from the PDF and three from the HWP document.
    QCOMPARE(hashes, (QStringList{pdfHash, pdfHash, hwpHash, hwpHash, hwpHash}));
}

void TestFontScan::oneDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("findings");
    // The counts stay at 0 even when the document was read and gave findings; an unreadable one
    // still shows in the summary.
    QTest::addColumn<QString>("counts");

    QTest::newRow("HWP document") << u"D:\\문서\\회의록.hwp"_s
                                  << QStringList{u"F 8:-:Arial"_s, u"F 9:202:Bluefin Sans"_s,
                                                 u"F 9:204:DejaVu Sans"_s, u"F 8:-:맑은 고딕"_s}
                                  << u"(0 한글, 0 PDF)/(총 0)"_s;
    QTest::newRow("PDF document, any case of the path")
        << u"c:\\USERS\\gildong\\documents\\분기 보고서.pdf"_s
        << QStringList{u"F 8:-:DejaVuSans"_s, u"F 9:-:NanumGothic"_s} << u"(0 한글, 0 PDF)/(총 0)"_s;
    QTest::newRow("password-protected HWP: not readable")
        << u"D:\\문서\\보안문서.hwp"_s << QStringList{} << u"(0 한글, 0 PDF)/(총 0), 읽지 못한 문서 1"_s;
    QTest::newRow("missing document: not readable")
        << u"D:\\문서\\없는 문서.hwp"_s << QStringList{} << u"(0 한글, 0 PDF)/(총 0), 읽지 못한 문서 1"_s;
    QTest::newRow("HWP shortcut: passed over unread")
        << u"D:\\문서\\보고서.hwp.lnk"_s << QStringList{} << u"(0 한글, 0 PDF)/(총 0)"_s;
}

void TestFontScan::oneDocument()
{
    QFETCH(QString, file);
    QFETCH(QStringList, findings);
    QFETCH(QString, counts);
    // The document takes precedence over the folder given with it. Nothing is counted first: the
    // range is 1 instead of 100, and neither the counting status nor a P1 appears.
    const QList<RecordedMessage> messages = RunToTheEnd(file, u"C:\\"_s);

    QStringList spelled = Spelled(messages);
    const QString summary = spelled.takeLast();
    const QStringList expected = QStringList{u"1124"_s, u"1328 1"_s} + findings
                                 + QStringList{u"1327 1224"_s, u"1327 1225"_s, u"1125"_s};
    QCOMPARE(spelled, expected);
    QVERIFY2(IsSummary(summary, counts), qPrintable(summary));
    // The folder of a single document has no trailing backslash.
    for (const QString &row : FindingRows(messages))
        QCOMPARE(row.split(u'\t').at(10), file.section(u'\\', 0, -2));
    // The table in memory holds the same rows as the messages, in the same order.
    QCOMPARE(TableRows(*m_ipt->SwList()), FindingRows(messages));
}

void TestFontScan::runWithoutReceiver()
{
    // With no receiver the list has to be empty, so the result is read from the saved file and the
    // log.
    QVERIFY(RunToTheEnd(QString(), u"D:\\"_s, false).isEmpty());

    // No count without a receiver: the progress step stays one file.
    CFileIPT saved;
    QVERIFY(saved.Open(IptPath(), true, CFileFramework::Access::ReadOnly));
    // Two findings of the PDF and four of the HWP document on drive D.
    QCOMPARE(saved.SwList()->GetRowCount(), 6);
    QVERIFY(HistoryLogTexts().last().endsWith(u", (1 한글, 1 PDF)/(총 4), 읽지 못한 문서 1, 점검 종료"_s));
}

void TestFontScan::stopDuringTheCount()
{
    // The first listing of the folder belongs to the count, so the stop comes before a document is
    // opened.
    auto system = std::make_unique<TriggerSystem>(u"D:\\문서"_s, 1, TriggerSystem::Action::Stop);
    // SetTargetSystem() takes over the object; the pointer stays good until cleanup() replaces the
    // system.
    const TriggerSystem *observer = system.get();
    SetTargetSystem(std::move(system));
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), u"D:\\"_s);

    QStringList spelled = Spelled(messages);
    const QString summary = spelled.takeLast();
    // A stopped run sends 1329 in place of the two save states, but still ends with 1125 and a
    // summary.
    QCOMPARE(spelled,
             (QStringList{u"1124"_s, u"S 파일 개수 분석 중."_s, u"1328 100"_s, u"1329"_s, u"1125"_s}));
    QVERIFY2(IsSummary(summary, u"(0 한글, 0 PDF)/(총 0)"_s), qPrintable(summary));
    // The documents are never walked.
    QCOMPARE(observer->listings.load(), 1);
    QVERIFY(!QFile::exists(IptPath()));
    QVERIFY(HistoryLogTexts().last().endsWith(u"(총 0), 점검 종료"_s));
}

void TestFontScan::stopDuringTheWalk()
{
    // C:\users\gildong\Documents is listed for the second time, in the walk that reads documents:
    // none of its documents is read then.
    auto system =
        std::make_unique<TriggerSystem>(u"C:\\users\\gildong\\Documents"_s, 2, TriggerSystem::Action::Stop);
    const TriggerSystem *observer = system.get();
    SetTargetSystem(std::move(system));
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), u"C:\\"_s);

    QStringList spelled = Spelled(messages);
    const QString summary = spelled.takeLast();
    // Only the beginning and the end are fixed. Folders may be listed ahead of the walk, so the
    // stop can come before or after the first program is passed, and a P1 may or may not lie
    // between.
    QCOMPARE(spelled.mid(0, 3), (QStringList{u"1124"_s, u"S 파일 개수 분석 중."_s, u"1328 100"_s}));
    QCOMPARE(spelled.mid(spelled.size() - 2), (QStringList{u"1329"_s, u"1125"_s}));
    QVERIFY(FindingRows(messages).isEmpty());
    QVERIFY(!spelled.contains(u"1327 1224"_s));
    // One listing for the count and one for the walk; the stop leads to no third.
    QCOMPARE(observer->listings.load(), 2);
    // At most C:\Tools\plainutil.exe was walked before the stop.
    QVERIFY2(IsSummary(summary, u"(0 한글, 0 PDF)/(총 0)"_s)
                 || IsSummary(summary, u"(0 한글, 0 PDF)/(총 1)"_s),
             qPrintable(summary));
    QVERIFY(!QFile::exists(IptPath()));
    QCOMPARE(HistoryLogTexts().last(), summary.mid(2) + u", 점검 종료"_s);
}

void TestFontScan::missingChecklists_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("error");

    QTest::newRow("software checklist") << CFileCheckList::kFileName << u"체크리스트 파일 오류"_s;
    QTest::newRow("font checklist: every font would count as unlisted")
        << CFileCheckList::kFontFileName << u"폰트 체크리스트 파일 오류"_s;
}

void TestFontScan::missingChecklists()
{
    QFETCH(QString, missing);
    QFETCH(QString, error);
    // init() has just copied the files, so exactly one is missing. The next test gets a full set
    // again.
    QVERIFY(QFile::remove(m_program->path() + missing));
    QVERIFY(SetSelectedCompanies(true, {}));
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), u"D:\\"_s);

    // The run ends at the error: no count, no 1125 and no summary follow, and the log below keeps
    // its start entry without an end.
    QCOMPARE(Spelled(messages), (QStringList{u"1124"_s, u"1126 110"_s}));
    QCOMPARE(messages.last().text, error);
    QCOMPARE(GetScanRunState().ErrorText(), error);
    QVERIFY(!GetScanRunState().IsSelective());
    QCOMPARE(HistoryLogTexts(), QStringList{u"옵션 (폰트만), 점검 시작 "_s});
    QVERIFY(!QFile::exists(IptPath()));
}

void TestFontScan::noDownloadDuringARun()
{
    // The second listing falls into the walk, when the run is well under way.
    auto system = std::make_unique<TriggerSystem>(u"D:\\문서"_s, 2, TriggerSystem::Action::TryDownload);
    const TriggerSystem *observer = system.get();
    SetTargetSystem(std::move(system));
    // A status as the last message is the summary: the refused download did not disturb the run.
    QCOMPARE(RunToTheEnd(QString(), u"D:\\"_s).last().message, kMsgStatus);
    QVERIFY(observer->downloadRefused);
    QVERIFY(!IsInspectionRunning());

    // Now the other way round: while a download is open, a run starts its worker but ends with an
    // error.
    QVERIFY(BeginDataFileDownload());
    const QList<RecordedMessage> messages = RunToTheEnd(QString(), u"D:\\"_s);
    // Ended before the comparisons, because a failing one leaves the function and would keep the
    // download open for the tests that follow.
    EndDataFileDownload();
    QCOMPARE(Spelled(messages), (QStringList{u"1124"_s, u"1126 110"_s}));
    QVERIFY(messages.last().text.contains(u"내려받는 중"_s));
    QVERIFY(!IsInspectionRunning());
}

void TestFontScan::failureEndsTheRunNotTheProcess()
{
    const QString document = u"D:\\문서\\회의록.hwp"_s;
    // The trigger is the document itself, so looking it up throws on the worker thread.
    SetTargetSystem(std::make_unique<TriggerSystem>(document, 1, TriggerSystem::Action::Throw));
    const QList<RecordedMessage> messages = RunToTheEnd(document, QString());

    QStringList spelled = Spelled(messages);
    const QString status = spelled.takeLast();
    // The same ending as after a stop, 1329 and 1125, but the last status carries the text of the
    // exception.
    QCOMPARE(spelled, (QStringList{u"1124"_s, u"1328 1"_s, u"1329"_s, u"1125"_s}));
    QVERIFY2(status.contains(u"entry unreadable"_s), qPrintable(status));
    QVERIFY(!GetScanRunState().IsRunning());
    QVERIFY(!IsInspectionRunning());
    QVERIFY(!QFile::exists(IptPath()));

    // The engine takes the next run.
    SetTargetSystem(WinePrefixSystem::Open(kSampleFolder + u"/pc"_s));
    // The table and the result path are the same as in the failed run, and the file appears this
    // time.
    QCOMPARE(RunToTheEnd(document, QString()).last().message, kMsgStatus);
    QVERIFY(QFile::exists(IptPath()));
}

void TestFontScan::oneRunAtATime()
{
    const DriveBlock noDrives{};
    QVERIFY(InitScan(nullptr, m_ipt.get(), {}, &noDrives, IptPath(), u"C:\\windows"_s));
    // A request that names nothing to search is refused before any thread starts.
    QVERIFY(!StartFontScan(QString(), QString()));
    QVERIFY(!GetScanRunState().IsWorkerActive());

    std::promise<void> release;
    // A shared future can be copied, which keeps the lambda that captures it copyable.
    std::shared_future<void> released = release.get_future().share();
    // Holds the worker busy until release is set. Should a check fail before that, the promise is
    // destroyed on leaving, which also ends the wait, so cleanup() does not hang.
    QVERIFY(GetScanRunState().Worker().Start([released] { released.wait(); }));
    QVERIFY(!StartFontScan(QString(), u"D:\\"_s));
    release.set_value();
    WaitForScanWorker();
    // The refused attempts used nothing up: the run starts with what InitScan() was given at the
    // top.
    QVERIFY(StartFontScan(QString(), u"D:\\"_s));
    WaitForScanWorker();
    QVERIFY(QFile::exists(IptPath()));
}

QTEST_GUILESS_MAIN(TestFontScan)
#include "test_font_scan.moc"
