/*
 * Checks the state object of a scan run: which starts it accepts, how it keeps the chosen
 * companies, what a counter reset does and how its messages reach a window. Each test makes its
 * own state, so none depends on what another left behind. The message tests post through the state
 * and then deliver the queue by hand; a recorder turns the events into plain values that can be
 * compared afterwards.
 */
#include "agent/engine/scan/inspect_event_finding.h"
#include "agent/engine/scan/inspect_event_status.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/file_ipt.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using ChosenMap = QMap<QString, int>;

// A drive block on the heap holding letters from its start (at most 32): exactly as large as the
// block, so that a read past it shows under the address sanitizer.
std::unique_ptr<DriveBlock> MakeDriveBlock(QStringView letters)
{
    // Places after the given letters stay zero: u"CD" gives C, D and 30 zeros, while 32 letters
    // leave no terminator at all. Letters beyond the block's size are dropped instead of being
    // written past its end.
    auto block = std::make_unique<DriveBlock>();
    block->fill(0);
    for (qsizetype index = 0; index < letters.size() && index < kDriveBlockSize; ++index)
        (*block)[index] = letters[index].unicode();
    return block;
}

// Copies of what an event carried, because Qt deletes a posted event once it has been delivered.
struct RecordedEvent
{
    int message;
    qint64 param;
    QString text;
    bool isStatus;
};

// A finding as "<SHA-1 part or 'bare'>:<GUBUN>\t<PRODUCT>", any other event as its text.
QString spelled(const InspectEvent &event)
{
    const auto *finding = dynamic_cast<const InspectEventFinding *>(&event);
    if (!finding)
        return event.Text();
    // A missing SHA-1 part and an empty one must stay distinguishable: std::nullopt gives
    // "bare:1\trow", an empty string gives ":1\trow".
    return finding->Sha1().value_or(u"bare"_s) + u':' + finding->Row().gubun + u'\t' + finding->Row().product;
}

FindingRow finding(const QString &gubun, const QString &product)
{
    FindingRow row;
    row.gubun = gubun;
    row.product = product;
    return row;
}

class EventRecorder : public QObject
{
public:
    QList<RecordedEvent> events;

protected:
    bool event(QEvent *e) override
    {
        // Qt's own events have types below QEvent::User and keep their normal handling. Whatever
        // lies above is cast without a check, so only InspectEvent objects may be posted to this
        // recorder as user events.
        if (e->type() < QEvent::User)
            return QObject::event(e);
        const auto *inspect = static_cast<InspectEvent *>(e);
        // The dynamic type is recorded too, since a status event is told from the others by its
        // class and not only by its message number.
        events.append({inspect->Message(), inspect->Param(), spelled(*inspect),
                       dynamic_cast<InspectEventStatus *>(e) != nullptr});
        return true;
    }
};

} // namespace

class TestScanState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initScan_data();
    void initScan();
    void selectedCompanies_data();
    void selectedCompanies();
    void selectiveEndKeepsTheChoice();
    void resetRunCounters();
    void messagesReachTheTargetInOrder();
    void noTargetPostsNothing();
};

void TestScanState::initScan_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("withDrives");
    QTest::addColumn<QString>("drives");
    QTest::addColumn<QString>("iptPath");
    QTest::addColumn<QString>("windowsFolder");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("documentsAndSettings");

    const QString path = u"C:\\Qmk\\CheckOut\\IPT\\pc01.ipt"_s;
    const QString windows = u"C:\\Windows"_s;
    const QString all32 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"_s;
    QTest::newRow("two drives") << true << true << u"CD"_s << path << windows << true << u"CD"_s
                                << u"C:\\Documents and Settings"_s;
    QTest::newRow("no drives: a document font search") << true << true << QString() << path << windows << true
                                                       << QString() << u"C:\\Documents and Settings"_s;
    QTest::newRow("exactly 32 letters, no terminator: all of them")
        << true << true << all32 << path << windows << true << all32 << u"C:\\Documents and Settings"_s;
    // The _s literal takes its length from the array, so the string keeps all five characters. The
    // block then holds C, D, 0, E, F, and reading it ends at the zero.
    QTest::newRow("letters after the first NUL are not drives")
        << true << true << u"CD\0EF"_s << path << windows << true << u"CD"_s
        << u"C:\\Documents and Settings"_s;
    QTest::newRow("Windows on another drive") << true << true << u"D"_s << path << u"D:\\WINNT"_s << true
                                              << u"D"_s << u"D:\\Documents and Settings"_s;
    QTest::newRow("no file") << false << true << u"CD"_s << path << windows << false << QString()
                             << QString();
    QTest::newRow("no drive block") << true << false << QString() << path << windows << false << QString()
                                    << QString();
    // One place that is no letter refuses the whole call; the valid C before it is not kept.
    QTest::newRow("a drive that is no letter")
        << true << true << u"C:"_s << path << windows << false << QString() << QString();
    QTest::newRow("no IPT path") << true << true << u"C"_s << QString() << windows << false << QString()
                                 << QString();
    // Without a drive in the Windows folder there is nothing to build the Documents and Settings
    // path from.
    QTest::newRow("relative Windows folder")
        << true << true << u"C"_s << path << u"Windows"_s << false << QString() << QString();
}

void TestScanState::initScan()
{
    QFETCH(bool, withFile);
    QFETCH(bool, withDrives);
    QFETCH(QString, drives);
    QFETCH(QString, iptPath);
    QFETCH(QString, windowsFolder);
    QFETCH(bool, accepted);

    // A state left by an earlier run, which a refused call must not change.
    ScanRunState state;
    CFileIPT earlierFile;
    QObject earlierWindow;
    // All true, against a mix in the second call, so that precise shows which set is in force:
    // true for the earlier one, false for the new one.
    const ScanOptions earlierOptions{true, true, true, true, true};
    const std::unique_ptr<DriveBlock> earlierDrives = MakeDriveBlock(u"XY");
    // The Windows folder lies on E while the drives are X and Y, which shows that the Documents
    // and Settings folder follows the Windows folder and not the drives to be scanned.
    QVERIFY(state.InitScan(&earlierWindow, &earlierFile, earlierOptions, earlierDrives.get(), u"old.ipt"_s,
                           u"E:\\Windows"_s));
    // The running flag is cleared first, so that finding it set after the second call can only
    // come from that call.
    state.StopRun();

    CFileIPT file;
    QObject window;
    const ScanOptions options{false, true, false, true, false};
    const std::unique_ptr<DriveBlock> block = MakeDriveBlock(drives);
    QCOMPARE(state.InitScan(&window, withFile ? &file : nullptr, options, withDrives ? block.get() : nullptr,
                            iptPath, windowsFolder),
             accepted);

    // The target is the exception to the rule above: the new window is taken over even when the
    // call is refused. The file, options, drives and folders keep their earlier values then.
    QCOMPARE(state.Target(), &window);
    QCOMPARE(state.IsRunning(), accepted);
    if (accepted) {
        QCOMPARE(state.File(), &file);
        QCOMPARE(state.Options().fontSearch, true);
        QCOMPARE(state.Options().precise, false);
        QTEST(state.DriveLetters(), "letters");
        QCOMPARE(state.IptPath(), iptPath);
        QCOMPARE(state.WindowsFolder(), windowsFolder);
        QTEST(state.DocumentsAndSettingsFolder(), "documentsAndSettings");
    } else {
        QCOMPARE(state.File(), &earlierFile);
        QCOMPARE(state.Options().precise, true);
        QCOMPARE(state.Options().hashCompare, true);
        QCOMPARE(state.DriveLetters(), u"XY"_s);
        QCOMPARE(state.IptPath(), u"old.ipt"_s);
        QCOMPARE(state.WindowsFolder(), u"E:\\Windows"_s);
        QCOMPARE(state.DocumentsAndSettingsFolder(), u"E:\\Documents and Settings"_s);
    }
}

void TestScanState::selectedCompanies_data()
{
    QTest::addColumn<bool>("selective");
    QTest::addColumn<ChosenMap>("chosen");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("isChosen");

    // The value decides, not the presence of the key: 1 means chosen, while 0 counts the same as
    // an absent holder.
    const ChosenMap chosen{{u"가람소프트"_s, 1}, {u"Orchid Labs"_s, 0}};
    QTest::newRow("chosen holder") << true << chosen << u"가람소프트"_s << true;
    QTest::newRow("holder in the map with 0") << true << chosen << u"Orchid Labs"_s << false;
    QTest::newRow("absent holder: not chosen") << true << chosen << u"Pebble Tools"_s << false;
    QTest::newRow("holder differing in case: absent") << true << chosen << u"orchid labs"_s << false;
    QTest::newRow("empty choice") << true << ChosenMap() << u"가람소프트"_s << false;
    // IsSelectedCompany looks only at the map, so a caller that wants to know whether the choice
    // applies has to ask IsSelective as well.
    QTest::newRow("not selective: the map is still copied") << false << chosen << u"가람소프트"_s << true;
}

void TestScanState::selectedCompanies()
{
    QFETCH(bool, selective);
    // The alias is needed here: the preprocessor would split QMap<QString, int> at its comma and
    // hand QFETCH one argument too many.
    QFETCH(ChosenMap, chosen);
    QFETCH(QString, holder);

    ScanRunState state;
    // A first choice that the second call must replace, not merge with; its holder is looked up
    // again below.
    state.SetSelectedCompanies(true, {{u"Earlier Holder"_s, 1}});
    state.SetSelectedCompanies(selective, chosen);

    QCOMPARE(state.IsSelective(), selective);
    QTEST(state.IsSelectedCompany(holder), "isChosen");
    QVERIFY(!state.IsSelectedCompany(u"Earlier Holder"_s));
    QCOMPARE(state.SelectedCompanies(), chosen);
}

void TestScanState::selectiveEndKeepsTheChoice()
{
    ScanRunState state;
    const ChosenMap chosen{{u"가람소프트"_s, 1}};
    state.SetSelectedCompanies(true, chosen);
    // Ends only the selective mode. The map stays, so the last choice can still be read after a
    // run.
    state.ClearSelective();
    QVERIFY(!state.IsSelective());
    QCOMPARE(state.SelectedCompanies(), chosen);
}

void TestScanState::resetRunCounters()
{
    ScanRunState state;
    state.Counters() = {1, 2, 3, 4};
    state.Clocks() = {};
    // Read before the reset, while the clocks are all zero, so a clock that is at least this value
    // must have been set by the reset itself.
    const qint64 before = ScanClock();
    state.ResetRunCounters();

    const RunCounters &counters = state.Counters();
    // The counters held 1, 2, 3 and 4 and are unsigned, so a sum of zero means that each was
    // cleared.
    QCOMPARE(counters.hwpDocuments + counters.pdfDocuments + counters.folders + counters.files, 0u);
    const RunClocks &clocks = state.Clocks();
    QVERIFY(clocks.end >= before);
    QVERIFY(clocks.folderStatus >= before);
    QVERIFY(clocks.fileStatus >= before);
    // Equal values are allowed because both clocks may be read within the same tick.
    QVERIFY(clocks.start >= clocks.end);
}

void TestScanState::messagesReachTheTargetInOrder()
{
    EventRecorder window;
    ScanRunState state;
    CFileIPT file;
    const std::unique_ptr<DriveBlock> drives = MakeDriveBlock(u"C");
    // Checked before the thread exists: a failing QVERIFY returns from the function, and
    // destroying a std::thread that was not joined would terminate the process.
    QVERIFY(state.InitScan(&window, &file, {}, drives.get(), u"C:\\Qmk\\pc01.ipt"_s, u"C:\\Windows"_s));
    state.SetErrorText(u"체크리스트 파일 오류"_s);

    // Posting from a second thread mirrors a real run, where the engine's worker posts and the
    // window's thread receives. The lambda may hold the state by reference because the thread is
    // joined within this function.
    std::thread worker([&state] {
        state.Post(kMsgScanStarted, 0, state.IptPath());
        state.PostFinding(finding(u"1"_s, u"OS row"_s), std::nullopt);
        state.PostStatus(u"파일 개수 분석 중."_s);
        state.Post(kMsgProgress, 1, u"C:\\Tools"_s);
        state.PostFinding(finding(u"1"_s, u"row"_s), u"ab12"_s);
        state.PostFinding(finding(u"2"_s, u"row"_s), QString());
        state.Post(kMsgSaveState, kSaveStateSaved);
        state.Post(kMsgChecklistError, kChecklistErrorShown, state.ErrorText());
    });
    // Everything is queued once the thread has ended, so the single delivery below sees the
    // complete sequence. Delivery has to happen here, in the thread the recorder belongs to.
    worker.join();
    QCoreApplication::sendPostedEvents(&window);

    const QList<RecordedEvent> expected = {
        {kMsgScanStarted, 0, u"C:\\Qmk\\pc01.ipt"_s, false},
        {kMsgFinding, 0, u"bare:1\tOS row"_s, false},
        {kMsgStatus, 0, u"파일 개수 분석 중."_s, true},
        {kMsgProgress, 1, u"C:\\Tools"_s, false},
        {kMsgFinding, 0, u"ab12:1\trow"_s, false},
        {kMsgFinding, 0, u":2\trow"_s, false},
        {kMsgSaveState, kSaveStateSaved, QString(), false},
        {kMsgChecklistError, kChecklistErrorShown, u"체크리스트 파일 오류"_s, false},
    };
    // Compared first, since the loop indexes both lists with the expected size.
    QCOMPARE(window.events.size(), expected.size());
    for (qsizetype index = 0; index < expected.size(); ++index) {
        QCOMPARE(window.events[index].message, expected[index].message);
        QCOMPARE(window.events[index].param, expected[index].param);
        QCOMPARE(window.events[index].text, expected[index].text);
        QCOMPARE(window.events[index].isStatus, expected[index].isStatus);
    }
}

void TestScanState::noTargetPostsNothing()
{
    // Qt warns of an event posted to no receiver; the leak checker would show one made and dropped.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    ScanRunState state;
    const std::unique_ptr<DriveBlock> drives = MakeDriveBlock(u"C");
    CFileIPT file;
    // A null target is accepted, unlike a null file or a null drive block, so a run can go without
    // a window.
    QVERIFY(state.InitScan(nullptr, &file, {}, drives.get(), u"pc01.ipt"_s, u"C:\\Windows"_s));
    QCOMPARE(state.Target(), nullptr);
    state.Post(kMsgWalkEnded);
    state.PostStatus(u"status"_s);
    state.PostFinding(finding(u"1"_s, u"row"_s), QString());
    // Delivers whatever is queued for any receiver in this thread, so that a stray event would not
    // stay unnoticed.
    QCoreApplication::sendPostedEvents();
}

QTEST_GUILESS_MAIN(TestScanState)
#include "test_scan_state.moc"
