/*
 * Runs the whole scan engine on its worker thread against a sample PC and compares the complete
 * message sequence, the saved inspection file and the history log. RunToTheEnd starts a run of the
 * process-wide state, waits for the worker and only then delivers the queued messages, so results
 * can be compared without timing. A wrapper around the sample system stops, fails or disturbs a
 * run at one chosen path. Because the state, the target system and the data files are shared by
 * the process, init and cleanup set them up and take them down around each test row. The last
 * tests check single parts with states of their own.
 */
#include "agent/engine/scan/app_paths.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_texts.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/net/data_file_guard.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <future>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// QMK_SOURCE_DIR has to be defined by the build as a string literal, because it is joined to
// "/sample" at compile time.
const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

// Forwards to the sample system; reaching the entry trigger stops the run or throws, as a stop of
// the user or a failure would in the middle of the walk.
class TriggerSystem final : public TargetSystem
{
public:
    // Stop: the run; Throw: an exception; TryDownload: a data-file download (remembered in
    // downloadRefused).
    enum class Action { Stop, Throw, TryDownload };
    // Mutable because FindEntry is const. The worker writes it and the test reads it only after
    // waiting for the worker, so it needs no lock. If the trigger is looked up more than once, the
    // last attempt counts.
    mutable bool downloadRefused = false;

    // Takes ownership of the inner system; the calls below are forwarded to it.
    TriggerSystem(std::unique_ptr<TargetSystem> inner, QString trigger, Action action)
        : m_inner(std::move(inner)), m_trigger(std::move(trigger)), m_action(action)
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
        // An exact, case-sensitive comparison, so the trigger must be spelled just as the engine
        // builds the path. The action is repeated whenever the path is looked up.
        if (windowsPath == m_trigger) {
            switch (m_action) {
            case Action::Throw:
                throw std::runtime_error("entry unreadable");
            case Action::Stop:
                // Stops the process-wide run, so this action has no effect on a ScanRunState that
                // a test makes for itself.
                GetScanRunState().StopRun();
                break;
            case Action::TryDownload:
                downloadRefused = !BeginDataFileDownload();
                // A download that was let through is ended at once, so that it cannot block the
                // rest of the run or the next one.
                if (!downloadRefused)
                    EndDataFileDownload();
                break;
            }
        }
        // After a stop or a download attempt the entry is still returned, so the file being
        // examined is handled normally and the engine notices the stop by itself.
        return m_inner->FindEntry(windowsPath);
    }
    std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const override
    {
        return m_inner->ListFolder(windowsFolder);
    }

private:
    std::unique_ptr<TargetSystem> m_inner;
    QString m_trigger;
    Action m_action;
};

std::unique_ptr<TargetSystem> OpenSamplePc()
{
    return WinePrefixSystem::Open(kSampleFolder + u"/pc"_s);
}

DriveBlock Drives(QStringView letters)
{
    // Zero-filled, so the letters end at the first zero. There is no bound check: letters must fit
    // into the block, and the tests pass two at most.
    DriveBlock block{};
    for (qsizetype index = 0; index < letters.size(); ++index)
        block[index] = letters[index].unicode();
    return block;
}

// A message as the expected sequences spell it: "1124", "1328 14", "S <status>", "P1 <text>",
// "F <GUBUN>:<DB_ID>:<PATH>" (a finding; "OS" before the bare operating-system row).
QString SpellMessage(const RecordedMessage &message)
{
    // Only messages whose parameter matters here are spelled with it; the default shows the bare
    // number, so the text of the start message is compared separately.
    switch (message.message) {
    case kMsgStatus:
        return u"S "_s + message.text;
    case kMsgProgress:
        return u"P1 "_s + message.text;
    case kMsgFinding: {
        // The row is read without a check, so a finding message must carry one.
        const FindingRow &row = *message.finding;
        return (message.sha1 ? u"F "_s : u"OS "_s) + row.gubun + u':' + row.dbId + u':' + row.path;
    }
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

// The seconds are left open because they differ from run to run, while the file count is filled in
// for %1. The pattern has no minutes, so it matches only runs that take less than one.
const QString kSummaryPattern = u"^S 경과 시간 : \\d+초, 총 %1$"_s;

// The files a walk of these folders of the sample PC meets (its Windows folder left out), counted
// on the host.
int SampleFileCount(const QStringList &folders)
{
    // The slash at the end keeps a folder whose name merely begins with "windows" from being left
    // out.
    const QString windows = kSampleFolder + u"/pc/drive_c/windows/"_s;
    int count = 0;
    for (const QString &folder : folders) {
        QDirIterator files(kSampleFolder + u"/pc/"_s + folder, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Files below the Windows folder count only if the walk starts inside it. Walking
            // drive_c leaves out windows/Fonts, whereas asking for drive_c/windows/Fonts counts
            // it.
            if (!path.startsWith(windows) || folder.startsWith(u"drive_c/windows"_s))
                ++count;
        }
    }
    return count;
}

const QStringList kDrivesCD = {u"drive_c"_s, u"drive_d"_s};
// The first lies inside the Windows folder, the second outside it, so a walk of drive C meets only
// the second again.
const QStringList kFontFolders = {u"drive_c/windows/Fonts"_s,
                                  u"drive_c/users/gildong/AppData/Local/Microsoft/Windows/Fonts"_s};

} // namespace

class TestScanThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sampleRun();
    void sampleRunModes_data();
    void sampleRunModes();
    void findingRowsOfEachBuilder_data();
    void findingRowsOfEachBuilder();
    void stopDuringTheWalk();
    void missingChecklist();
    void failureEndsTheRunNotTheProcess();
    void noDownloadDuringARun();
    void oneWorkerAtATime();
    void estimateWork();
    void elapsedText_data();
    void elapsedText();
    void runTexts();

private:
    // Starts a run of the process-wide state on the engine's worker and waits for its end.
    QList<RecordedMessage> RunToTheEnd(const ScanOptions &options, QStringView drives = u"CD");
    // Adds no separator, so path() has to end with one.
    QString IptPath() const { return m_program->path() + u"result.ipt"_s; }

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    // The worker writes its findings into this object, so it may be replaced only when no worker
    // is active; cleanup waits for that before the next init makes a new one.
    std::unique_ptr<CFileIPT> m_ipt;
};

void TestScanThread::init()
{
    // The program folder comes first because the sample data files are copied into it. A new
    // folder for each row also means that an earlier result.ipt cannot satisfy a check for a saved
    // file.
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>(ReadSampleDataFileKey(kSampleFolder));
    QVERIFY(CopySampleDataFiles(kSampleFolder, m_program->path()));
    ReleaseDataFiles();
    SetTargetSystem(OpenSamplePc());
    m_ipt = std::make_unique<CFileIPT>();
}

void TestScanThread::cleanup()
{
    // Waiting comes first: a worker that is still active would be using the target system and the
    // program folder that the next lines take away.
    WaitForScanWorker();
    ReleaseDataFiles();
    SetTargetSystem(nullptr);
    m_key.reset();
    m_program.reset();
}

QList<RecordedMessage> TestScanThread::RunToTheEnd(const ScanOptions &options, QStringView drives)
{
    // Lives only during this call, so the worker must have finished posting before the function
    // returns.
    RecordingReceiver receiver;
    const DriveBlock block = Drives(drives);
    // Aborts instead of using QVERIFY, which contains a plain return and does not compile in a
    // function that returns a value.
    if (!InitScan(&receiver, m_ipt.get(), options, &block, IptPath(), GetTargetSystem()->GetWindowsFolder())
        || !StartScanThread())
        qFatal("the run did not start");
    WaitForScanWorker();
    // The worker only queued its messages; they are delivered here, in the receiver's thread, and
    // in the order they were posted.
    QCoreApplication::sendPostedEvents(&receiver);
    return receiver.messages;
}

void TestScanThread::sampleRun()
{
    const QList<RecordedMessage> messages = RunToTheEnd({});

    const QStringList expected = {
        u"1124"_s, u"S 파일 개수 분석 중."_s,
        // C: 4 first-level folders (not the Windows folder) and 6 below them, D: 1, App Paths 3
        // (its 32-bit view: bfcad.exe of the 64-bit view is not counted).
        u"1328 14"_s, u"S MS 오피스분석 준비."_s, u"S MS 오피스분석 완료."_s, u"OS 1:0:C:\\windows"_s,
        u"S C 드라이브 검사 시작."_s, u"P1 "_s, u"P1 "_s, u"F 1:103:C:\\Program Files\\Bluefin\\CAD"_s,
        u"P1 "_s, u"F 1:102:C:\\Program Files\\Northwind\\Paint"_s,
        u"F 1:102:C:\\Program Files\\Northwind\\Paint\\old"_s, u"P1 "_s, u"P1 "_s,
        u"F 1:101:C:\\Program Files (x86)\\Garam Soft\\Garam Word"_s, u"P1 "_s,
        u"F 1:106:C:\\Program Files (x86)\\Orchid\\Orchid Office Suite"_s, u"P1 "_s,
        u"F 2:5001:C:\\Program Files (x86)\\Pebble"_s, u"P1 "_s, u"P1 "_s, u"P1 "_s,
        u"S C 드라이브 검사 완료."_s, u"S D 드라이브 검사 시작."_s, u"P1 "_s, u"S D 드라이브 검사 완료."_s,
        u"S 실행 파일 레지스트리 검사 시작."_s, u"P1 garamword.exe"_s,
        u"F 2:0:C:\\Program Files (x86)\\Garam Soft\\Garam Word"_s, u"P1 pebblezip.exe"_s,
        u"F 2:0:C:\\Program Files (x86)\\Pebble"_s, u"P1 wordpad.exe"_s,
        u"S 실행 파일 레지스트리 검사 완료."_s, u"1125"_s, u"1327 1224"_s, u"1327 1225"_s};
    // The announced range and the progress messages agree: 10 of them for drive C, 1 for D and 3
    // for App Paths make the 14 of "1328 14".
    QStringList spelled = Spelled(messages);
    QVERIFY(!spelled.isEmpty());
    // Taken off before the comparison because it contains the elapsed time.
    const QString summary = spelled.takeLast();
    QCOMPARE(spelled, expected);
    QVERIFY2(QRegularExpression(kSummaryPattern.arg(SampleFileCount(kDrivesCD))).match(summary).hasMatch(),
             qPrintable(summary));
    QCOMPARE(messages.first().text, IptPath());

    // The operating-system row in full but its dates.
    const QStringList os = FindingRows(messages).first().split(u'\t');
    // Cell 11 is passed over, being one of the dates, and the comparison goes on at cell 12.
    QCOMPARE(os.mid(0, 11),
             (QStringList{u"1"_s, u"0"_s, u"Microsoft Corp."_s, u"Windows"_s, u"-"_s, u"-"_s, u"-"_s,
                          u"Microsoft Corp."_s, u"Windows 10 Pro"_s, u"0"_s, u"C:\\windows"_s}));
    QCOMPARE(os.mid(12, 6),
             (QStringList{u"00330-80000-00000-AA482"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"OS"_s}));

    // A second object reads the file back from the disk, so this checks what was saved and not
    // what m_ipt still holds in memory.
    CFileIPT saved;
    QVERIFY(saved.Open(IptPath(), true, CFileFramework::Access::ReadOnly));
    const QStringList savedRows = TableRows(*saved.SwList());
    QCOMPARE(savedRows, FindingRows(messages));
    // The system row, six rows from the drive walk and two from App Paths.
    QCOMPARE(savedRows.size(), 9);
    // The checklist's serial number path and its NULL cells.
    QCOMPARE(savedRows[4].split(u'\t').mid(12, 1), QStringList{u"GW-3210-5543-7781"_s});
    QCOMPARE(savedRows[4].split(u'\t').mid(19),
             (QStringList{u"Y"_s, u"https://garamsoft.example/word"_s, u"-"_s}));

    const QStringList history = HistoryLogTexts();
    QVERIFY(history.size() >= 2);
    // The first record is written when the run starts and the last when it ends, hence at least
    // two.
    QCOMPARE(history.first(), u"옵션 (기본), 점검 시작 "_s);
    QVERIFY2(history.last().endsWith(u", 총 %1, 점검 종료"_s.arg(SampleFileCount(kDrivesCD))),
             qPrintable(history.last()));
    QVERIFY(!GetScanRunState().IsWorkerActive());
}

void TestScanThread::sampleRunModes_data()
{
    QTest::addColumn<bool>("precise");
    QTest::addColumn<bool>("fontSearch");
    QTest::addColumn<bool>("fontOnly");
    QTest::addColumn<bool>("skipDuplicates");
    QTest::addColumn<QString>("drives");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("summary");    // its end, %1 the files counted
    QTest::addColumn<QStringList>("walked"); // the folders of the sample PC whose files are counted

    const QString os = u"OS 1:0:C:\\windows"_s;
    const QString bfcad = u"F 1:103:C:\\Program Files\\Bluefin\\CAD"_s;
    const QString bfcore = u"F 1:104:C:\\Program Files\\Bluefin\\CAD"_s;
    const QString paint = u"F 1:102:C:\\Program Files\\Northwind\\Paint"_s;
    const QString paintOld = u"F 1:102:C:\\Program Files\\Northwind\\Paint\\old"_s;
    const QString word = u"F 1:101:C:\\Program Files (x86)\\Garam Soft\\Garam Word"_s;
    const QString orchid = u"F 1:106:C:\\Program Files (x86)\\Orchid\\Orchid Office Suite"_s;
    const QString pebble = u"F 2:5001:C:\\Program Files (x86)\\Pebble"_s;
    const QString appWord = u"F 2:0:C:\\Program Files (x86)\\Garam Soft\\Garam Word"_s;
    const QString appPebble = u"F 2:0:C:\\Program Files (x86)\\Pebble"_s;
    const QString nanum = u"F 9:203:C:\\windows\\Fonts"_s;
    const QString dejavu = u"F 9:204:C:\\users\\gildong\\AppData\\Local\\Microsoft\\Windows\\Fonts"_s;

    // The library is row 104, which shares its folder with program 103 and appears in none of the
    // other modes.
    QTest::newRow("precise: the library too")
        << true << false << false << false << u"CD"_s << u"정밀"_s
        << QStringList{os, bfcad, bfcore, paint, paintOld, word, orchid, pebble, appWord, appPebble}
        << u", 총 %1"_s << kDrivesCD;
    // The second Paint row, in the folder "old", is dropped because 102 was already found. The two
    // App Paths rows both stay although they share DB_ID 0, so that number alone does not make a
    // duplicate.
    QTest::newRow("skip duplicates: one Paint row")
        << false << false << false << true << u"CD"_s << u"기본"_s
        << QStringList{os, bfcad, paint, word, orchid, pebble, appWord, appPebble} << u", 총 %1"_s
        << kDrivesCD;
    // The user's font folder lies on drive C outside the Windows folder, so its files are counted
    // twice, once by the font search and once by the drive walk. Its font is still reported only
    // once.
    QTest::newRow("font search first, then the drives")
        << false << true << false << false << u"C"_s << u"기본/폰트"_s
        << QStringList{os, nanum, dejavu, bfcad, paint, paintOld, word, orchid, pebble, appWord, appPebble}
        << u", 총 %1"_s << kFontFolders + QStringList{u"drive_c"_s};
    // Drives C and D are passed in but not walked; the count covers the two font folders alone.
    QTest::newRow("fonts only: no system row, drives or App Paths")
        << false << false << true << false << u"CD"_s << u"폰트만"_s << QStringList{nanum, dejavu}
        << u", (0 한글, 0 PDF)/(총 %1)"_s << kFontFolders;
    // Nothing is walked, so the count is 0 although App Paths yields two rows: entries of the
    // registry are not counted as files.
    QTest::newRow("no drives: the system row and App Paths")
        << false << false << false << false << QString() << u"기본"_s << QStringList{os, appWord, appPebble}
        << u", 총 %1"_s << QStringList();
}

void TestScanThread::sampleRunModes()
{
    QFETCH(bool, precise);
    QFETCH(bool, fontSearch);
    QFETCH(bool, fontOnly);
    QFETCH(bool, skipDuplicates);
    QFETCH(QString, drives);
    ScanOptions options;
    options.precise = precise;
    options.fontSearch = fontSearch;
    options.fontOnly = fontOnly;
    options.skipDuplicates = skipDuplicates;
    const QList<RecordedMessage> messages = RunToTheEnd(options, drives);

    QStringList findings;
    // Progress and status messages are dropped, so a data row has to list only what was found, in
    // order.
    for (const QString &message : Spelled(messages)) {
        if (message.startsWith(u"F "_s) || message.startsWith(u"OS "_s))
            findings.append(message);
    }
    QTEST(findings, "findings");
    QFETCH(QString, summary);
    QFETCH(QStringList, walked);
    QVERIFY2(messages.last().text.endsWith(summary.arg(SampleFileCount(walked))),
             qPrintable(messages.last().text));
    // The message before the summary reports the save, which shows that the run came to its normal
    // end.
    QCOMPARE(messages.at(messages.size() - 2).param, kSaveStateSaved);
    QFETCH(QString, mode);
    QCOMPARE(HistoryLogTexts().first(), u"옵션 ("_s + mode + u"), 점검 시작 "_s);
}

void TestScanThread::findingRowsOfEachBuilder_data()
{
    QTest::addColumn<QString>("gubun");
    QTest::addColumn<bool>("programId"); // DB_ID other than "0"
    QTest::addColumn<bool>("bare");      // sent without a SHA-1 part
    // The three values together single out one builder. "1" is used by the system row and by
    // checklist programs, "2" by user checklist and App Paths programs, and the DB_ID tells these
    // pairs apart.
    QTest::newRow("operating system") << u"1"_s << false << true;
    QTest::newRow("checklist program") << u"1"_s << true << false;
    QTest::newRow("user checklist program") << u"2"_s << true << false;
    QTest::newRow("App Paths program") << u"2"_s << false << false;
    QTest::newRow("font of a font folder") << u"9"_s << true << false;
}

// Each builder's row reaches the dialog as the inspection file stores it, and reads back whole.
void TestScanThread::findingRowsOfEachBuilder()
{
    QFETCH(QString, gubun);
    QFETCH(bool, programId);
    QFETCH(bool, bare);
    ScanOptions options;
    // With the font search on, a single walk of drive C yields findings of all five kinds.
    options.fontSearch = true;
    const QList<RecordedMessage> messages = RunToTheEnd(options, u"C");

    int seen = 0;
    int row = -1;
    for (const RecordedMessage &message : messages) {
        if (message.message != kMsgFinding)
            continue;
        // Counted for each finding, also for those skipped below, because the number doubles as
        // the row's index in the inspection file, where findings are stored in the order they are
        // posted.
        ++row;
        const FindingRow &finding = *message.finding;
        // !message.sha1 is true for a finding without a SHA-1 part, so the last test skips rows
        // whose form differs from the expected one.
        if (finding.gubun != gubun || (finding.dbId != u"0"_s) != programId || !message.sha1 != bare)
            continue;
        ++seen;
        QCOMPARE(finding.Cells().size(), FindingRow::kColumnCount);
        QCOMPARE(FindingRow::FromCells(finding.Cells()), std::optional<FindingRow>(finding));
        QCOMPARE(FindingAt(*m_ipt->SwList(), row), std::optional<FindingRow>(finding));
    }
    // Without this check, a builder that produced no row at all would pass.
    QVERIFY(seen > 0);
}

void TestScanThread::stopDuringTheWalk()
{
    // This is the folder of the first finding, which is therefore still reported after the stop.
    SetTargetSystem(std::make_unique<TriggerSystem>(OpenSamplePc(), u"C:\\Program Files\\Bluefin\\CAD"_s,
                                                    TriggerSystem::Action::Stop));
    const QList<RecordedMessage> messages = RunToTheEnd({});

    QStringList spelled = Spelled(messages);
    const QString summary = spelled.takeLast();
    // Stopped at the first finding: the walk ends at the next file, each drive still reports,
    // no App Paths, nothing saved.
    QCOMPARE(spelled,
             (QStringList{u"1124"_s, u"S 파일 개수 분석 중."_s, u"1328 14"_s, u"S MS 오피스분석 준비."_s,
                          u"S MS 오피스분석 완료."_s, u"OS 1:0:C:\\windows"_s, u"S C 드라이브 검사 시작."_s,
                          u"P1 "_s, u"P1 "_s, u"F 1:103:C:\\Program Files\\Bluefin\\CAD"_s,
                          u"S C 드라이브 검사 완료."_s, u"S D 드라이브 검사 시작."_s,
                          u"S D 드라이브 검사 완료."_s, u"1125"_s, u"1329"_s}));
    // The range above is still 14, since the work was estimated before the stop, but only one file
    // was counted.
    QVERIFY2(QRegularExpression(kSummaryPattern.arg(1)).match(summary).hasMatch(), qPrintable(summary));
    QVERIFY(!QFile::exists(IptPath()));
    QVERIFY(HistoryLogTexts().last().endsWith(u", 총 1, 점검 종료"_s));
}

void TestScanThread::missingChecklist()
{
    QVERIFY(QFile::remove(m_program->path() + CFileCheckList::kFileName));
    // A selective run, to show that the mode is switched off even when the run ends before any
    // walk.
    QVERIFY(SetSelectedCompanies(true, {{u"Bluefin Systems"_s, 1}}));
    const QList<RecordedMessage> messages = RunToTheEnd({});

    // The error is the last message: there is no system row, no walk and no summary.
    QCOMPARE(Spelled(messages), (QStringList{u"1124"_s, u"1126 110"_s}));
    QCOMPARE(messages.last().text, u"체크리스트 파일 오류"_s);
    QCOMPARE(GetScanRunState().ErrorText(), u"체크리스트 파일 오류"_s);
    QVERIFY(!GetScanRunState().IsSelective());
    // Only the start is recorded, as the run never gets to its closing record.
    QCOMPARE(HistoryLogTexts(), QStringList{u"옵션 (선별), 점검 시작 "_s});
    QVERIFY(!QFile::exists(IptPath()));
}

void TestScanThread::failureEndsTheRunNotTheProcess()
{
    SetTargetSystem(std::make_unique<TriggerSystem>(OpenSamplePc(), u"C:\\Program Files\\Bluefin\\CAD"_s,
                                                    TriggerSystem::Action::Throw));
    const QList<RecordedMessage> messages = RunToTheEnd({});

    const QStringList spelled = Spelled(messages);
    // The last three messages are looked at: the two that also end a stopped run, then a text that
    // carries the words of the exception.
    QCOMPARE(spelled.mid(spelled.size() - 3, 2), (QStringList{u"1125"_s, u"1329"_s}));
    QVERIFY2(spelled.last().contains(u"entry unreadable"_s), qPrintable(spelled.last()));
    QVERIFY(!spelled.contains(u"1327 1224"_s));
    QVERIFY(!QFile::exists(IptPath()));
    QVERIFY(!GetScanRunState().IsRunning());

    // The engine takes the next run.
    SetTargetSystem(OpenSamplePc());
    // A status message at the end is the summary of a normal run. The file that must now exist was
    // absent after the failed run, so this run has written it.
    QCOMPARE(RunToTheEnd({}).last().message, kMsgStatus);
    QVERIFY(QFile::exists(IptPath()));
}

void TestScanThread::noDownloadDuringARun()
{
    auto system = std::make_unique<TriggerSystem>(OpenSamplePc(), u"C:\\Program Files\\Bluefin\\CAD"_s,
                                                  TriggerSystem::Action::TryDownload);
    // Kept before ownership moves away. The pointer stays valid because the system remains
    // installed until cleanup replaces it.
    const TriggerSystem *observer = system.get();
    SetTargetSystem(std::move(system));
    QCOMPARE(RunToTheEnd({}).last().message, kMsgStatus);
    // The attempt was made from inside the walk, and the run still came to its normal end.
    QVERIFY(observer->downloadRefused);
    QVERIFY(!IsInspectionRunning());

    // A run that begins while a download runs ends at once with a message that says why.
    QVERIFY(BeginDataFileDownload());
    const QList<RecordedMessage> messages = RunToTheEnd({});
    EndDataFileDownload();
    // The same messages as for a missing checklist, so only the text tells the two cases apart.
    QCOMPARE(Spelled(messages), (QStringList{u"1124"_s, u"1126 110"_s}));
    QVERIFY(messages.last().text.contains(u"내려받는 중"_s));
    QVERIFY(!IsInspectionRunning());
}

void TestScanThread::oneWorkerAtATime()
{
    ScanRunState state;
    CFileIPT ipt;
    const DriveBlock drives = Drives(u"C");
    // Keeps the worker busy until the test says otherwise, so the refusals below do not depend on
    // timing. Should a check fail in between, the promise is destroyed before the state, being
    // declared after it, and that also ends the wait.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    QVERIFY(state.Worker().Start([released] { released.wait(); }));

    QVERIFY(state.IsWorkerActive());
    QVERIFY(!state.Worker().Start([] {}));
    // While a worker is active, a second start, a new InitScan and a new choice of companies are
    // all refused and change nothing.
    QVERIFY(!state.InitScan(nullptr, &ipt, {}, &drives, u"/tmp/a.ipt"_s, u"C:\\Windows"_s));
    QVERIFY(!state.IsRunning());
    QVERIFY(!state.SetSelectedCompanies(true, {}));
    QVERIFY(!state.IsSelective());

    // Has to come before Wait, which would otherwise block forever on a worker that is waiting for
    // this value.
    release.set_value();
    state.Worker().Wait();
    QVERIFY(!state.IsWorkerActive());
    QVERIFY(state.InitScan(nullptr, &ipt, {}, &drives, u"/tmp/a.ipt"_s, u"C:\\Windows"_s));
    // An exception that escapes the work must be caught on the worker thread; leaving it would
    // terminate the process. Afterwards the worker is inactive again.
    QVERIFY(state.Worker().Start([] { throw std::runtime_error("escaped"); }));
    state.Worker().Wait();
    QVERIFY(!state.IsWorkerActive());
}

void TestScanThread::estimateWork()
{
    ScanTestSystem system;
    // Each path covers one rule: a folder ending in .app, a third level, files at two levels, the
    // Windows folder, and a name that only begins like it.
    for (const QString &file : {u"C:\\A\\B.app\\x"_s, u"C:\\A\\C\\D\\x"_s, u"C:\\A\\e.txt"_s, u"C:\\f.txt"_s,
                                u"C:\\Windows\\Sub\\x"_s, u"C:\\Windows Backup\\x"_s})
        QVERIFY(system.WriteFile(file, "x"));
    for (const QString &name : {u"a.exe"_s, u"b.exe"_s})
        system.Registry().SetString(RegistryRoot::LocalMachine, kAppPathsKey + u'\\' + name, QString(),
                                    u"C:\\a"_s);
    QVERIFY(system.Open());
    ScanRunState state;
    CFileIPT ipt;
    const DriveBlock drives = Drives(u"C");
    ScanOptions options;
    QVERIFY(state.InitScan(nullptr, &ipt, options, &drives, u"/tmp/x.ipt"_s, u"C:\\Windows"_s));
    // C:\A and C:\A\C (not the .app folder, not the file, nothing deeper), nothing of a folder
    // that begins with the Windows folder's name, and the two App Paths entries.
    QCOMPARE(EstimateWork(state, system.System()), 4);
    options.fontOnly = true;
    // Accepted although the first call left the state running: what blocks InitScan is an active
    // worker, not the running flag.
    QVERIFY(state.InitScan(nullptr, &ipt, options, &drives, u"/tmp/x.ipt"_s, u"C:\\Windows"_s));
    QCOMPARE(EstimateWork(state, system.System()), 2);
}

void TestScanThread::elapsedText_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a second") << qint64(999) << u"경과 시간 : 0초"_s;
    // Fractions are cut off, not rounded: 59,999 ms is still 59 seconds.
    QTest::newRow("seconds") << qint64(59'999) << u"경과 시간 : 59초"_s;
    QTest::newRow("a minute") << qint64(60'000) << u"경과 시간 : 1분0초"_s;
    QTest::newRow("minutes and seconds") << qint64(3'599'000) << u"경과 시간 : 59분59초"_s;
    // Once a larger unit appears, the smaller ones are shown even when they are 0.
    QTest::newRow("an hour") << qint64(3'600'000) << u"경과 시간 : 1시0분0초"_s;
    // 90,061 seconds are 25 hours, 1 minute and 1 second; hours run past 24 without turning into
    // days.
    QTest::newRow("hours") << qint64(90'061'000) << u"경과 시간 : 25시1분1초"_s;
}

void TestScanThread::elapsedText()
{
    QFETCH(qint64, elapsedMs);
    QTEST(ElapsedText(elapsedMs), "text");
}

void TestScanThread::runTexts()
{
    ScanOptions options;
    options.precise = true;
    options.fontSearch = true;
    QCOMPARE(RunStartRecord(false, options), u"옵션 (정밀/폰트), 점검 시작 "_s);
    // The selective mode hides the others, although precise and fontSearch are still set.
    QCOMPARE(RunModeText(true, options), u"선별"_s);
    options.fontOnly = true;
    // Likewise fontOnly replaces the combined "정밀/폰트" instead of being added to it.
    QCOMPARE(RunModeText(false, options), u"폰트만"_s);
    RunCounters counters;
    counters.hwpDocuments = 2;
    counters.pdfDocuments = 3;
    counters.files = 40;
    QCOMPARE(SummaryText(options, counters, u"경과 시간 : 5초"_s),
             u"경과 시간 : 5초, (2 한글, 3 PDF)/(총 40)"_s);
    options.fontOnly = false;
    // The same counters as before, but the document counts appear only in a fonts-only run.
    QCOMPARE(SummaryText(options, counters, u"경과 시간 : 5초"_s), u"경과 시간 : 5초, 총 40"_s);
}

QTEST_GUILESS_MAIN(TestScanThread)
#include "test_scan_thread.moc"
