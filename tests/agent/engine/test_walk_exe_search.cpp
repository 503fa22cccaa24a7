/*
 * Runs the executable search over small temporary Wine prefixes and checks what it visits, counts
 * and reports. A fixture builds the folder tree, opens it as a target system and prepares a run
 * state that posts its messages to a receiver object. WalkDrive() then runs the search and
 * collects the paths handed to the check callback, while the counters and the posted progress are
 * read afterwards from the state and the receiver. The last test stands apart and compares the two
 * name tests for executables, one on text and one on stored bytes.
 */
#include "agent/engine/scan/exe_file_name.h"
#include "agent/engine/scan/font_exe_search.h"
#include "agent/engine/scan/inspect_event_status.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/memory_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A copy of an event's contents, needed because Qt deletes a posted event once it has been
// delivered.
struct Posted
{
    int message;
    qint64 param;
    QString text;
};

class Receiver : public QObject
{
public:
    QList<Posted> posted;

    // The progress messages (kMsgProgress) delivered so far.
    QList<Posted> Progress()
    {
        // No event loop runs in these tests, so posted events stay queued until this call delivers
        // them to event(). The list keeps growing over repeated calls, so a second call returns
        // the earlier messages too.
        QCoreApplication::sendPostedEvents(this);
        QList<Posted> progress;
        for (const Posted &p : std::as_const(posted)) {
            if (p.message == kMsgProgress)
                progress.append(p);
        }
        return progress;
    }

protected:
    bool event(QEvent *e) override
    {
        // Qt's own event types lie below QEvent::User and go to the base class. Whatever lies at
        // or above it is cast to InspectEvent unchecked, so no other kind of custom event may be
        // posted to this object.
        if (e->type() < QEvent::User)
            return QObject::event(e);
        const auto *inspect = static_cast<InspectEvent *>(e);
        posted.append({inspect->Message(), inspect->Param(), inspect->Text()});
        return true;
    }
};

// A prefix whose drive C: is drive_c holding the given files ("/" at the end: a folder), and a run
// state prepared for it with a receiver.
class ExeSearchFixture
{
public:
    explicit ExeSearchFixture(const QStringList &paths)
    {
        const QDir drive(m_dir.filePath(u"drive_c"_s));
        for (const QString &path : paths) {
            // A folder path is created itself, a file path has its parent created: "a/1.exe" makes
            // drive_c/a, and "setup.EXE", whose parent is ".", makes drive_c.
            QDir().mkpath(drive.filePath(path.endsWith(u'/') ? path : QFileInfo(path).path()));
            if (!path.endsWith(u'/')) {
                QFile file(drive.filePath(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        // The tree is complete before the prefix is opened. The empty registry in memory stands in
        // for registry files, so the folder needs none.
        m_system = WinePrefixSystem::Open(m_dir.path(), std::make_unique<MemoryRegistry>());
        DriveBlock drives{u'C'};
        QVERIFY(state.InitScan(&receiver, &m_file, ScanOptions(), &drives, m_dir.filePath(u"pc.ipt"_s),
                               u"C:\\Windows"_s));
        state.ResetRunCounters();
    }

    // Walks drive C: with a FontExeSearch; returns the Windows paths handed to the check.
    QStringList WalkDrive(const std::function<void(const FolderEntry &)> &alsoOnFile = nullptr)
    {
        QStringList checked;
        FontExeSearch search(
            state,
            [&checked, &alsoOnFile](const FolderEntry &file) {
                // The path is recorded before the extra callback runs, so a file whose callback
                // stops the run is still in the result.
                checked.append(file.windowsPath);
                if (alsoOnFile)
                    alsoOnFile(file);
            },
            m_system.get());
        search.Search(u"C:\\"_s);
        return checked;
    }

    Receiver receiver;
    ScanRunState state;

private:
    // Declared before m_system, so the system is destroyed before the folder it was opened on is
    // removed.
    QTemporaryDir m_dir;
    CFileIPT m_file;
    std::unique_ptr<WinePrefixSystem> m_system;
};

} // namespace

class TestWalkExeSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFileIsCheckedAndCounted();
    void foldersKeptOut_data();
    void foldersKeptOut();
    void progressStepsForFirstAndSecondLevel();
    void stopEndsTheWalkAtTheNextFile();
    void fileStatusesAreThrottled_data();
    void fileStatusesAreThrottled();
    void folderStatusesAreThrottled_data();
    void folderStatusesAreThrottled();
    void exeFileNames_data();
    void exeFileNames();
};

void TestWalkExeSearch::everyFileIsCheckedAndCounted()
{
    // The three folders counted are Program Files, App and the empty one; the drive's root is not
    // counted. readme.txt shows that the search hands over files of other types as well and leaves
    // the choice to the callback.
    ExeSearchFixture fixture(
        {u"Program Files/App/app.exe"_s, u"Program Files/App/readme.txt"_s, u"setup.EXE"_s, u"Empty/"_s});
    QCOMPARE(fixture.WalkDrive(), (QStringList{u"C:\\Program Files\\App\\app.exe"_s,
                                               u"C:\\Program Files\\App\\readme.txt"_s, u"C:\\setup.EXE"_s}));
    QCOMPARE(fixture.state.Counters().files, 3u);
    QCOMPARE(fixture.state.Counters().folders, 3u);
}

void TestWalkExeSearch::foldersKeptOut_data()
{
    QTest::addColumn<QString>("folder");

    // Differs in case from the C:\Windows that the fixture passes to InitScan.
    QTest::newRow("the Windows folder, in another case") << u"WINDOWS/"_s;
    QTest::newRow("onedrive in any case") << u"Users/kim/OneDrive - Company/"_s;
    QTest::newRow("google anywhere in a name") << u"Program Files/MyGoogleSync/"_s;
    QTest::newRow("$windows folder of an update") << u"$Windows.~BT/"_s;
    QTest::newRow("google in a Korean path") << u"\uC0AC\uC6A9\uC790/Google \uB4DC\uB77C\uC774\uBE0C/"_s;
    // U+017F folds to "s" under Unicode case folding, so this name matches "$windows" although
    // lowering its ASCII letters would not make them equal.
    QTest::newRow("a long s folded to s") << u"$Window\u017F.~BT/"_s;
}

void TestWalkExeSearch::foldersKeptOut()
{
    QFETCH(QString, folder);
    // The file in the root shows that the walk went on and that just the folder was skipped;
    // without it, a walk that did nothing could not be told from a correct one.
    ExeSearchFixture fixture({folder + u"inside.exe"_s, u"outside.exe"_s});
    QCOMPARE(fixture.WalkDrive(), QStringList{u"C:\\outside.exe"_s});
}

void TestWalkExeSearch::progressStepsForFirstAndSecondLevel()
{
    ExeSearchFixture fixture({u"one/two/three/four/"_s, u"one/two b/"_s, u"single/"_s});
    fixture.WalkDrive();
    qint64 steps = 0;
    // The params are summed rather than the messages counted, because status texts arrive as
    // kMsgProgress too; those for files carry 0 and do not change the sum.
    for (const Posted &p : fixture.receiver.Progress())
        steps += p.param;
    QCOMPARE(steps, 4); // one, one\two, one\two b, single; not the root, not three or four
    // The counter has no depth limit, unlike the steps: one, two, three, four, two b and single
    // make six.
    QCOMPARE(fixture.state.Counters().folders, 6u);
}

void TestWalkExeSearch::stopEndsTheWalkAtTheNextFile()
{
    ExeSearchFixture fixture({u"a/1.exe"_s, u"a/2.exe"_s, u"b/c/d/"_s, u"e/3.exe"_s});
    const QStringList checked =
        fixture.WalkDrive([&fixture](const FolderEntry &) { fixture.state.StopRun(); });
    QCOMPARE(checked, QStringList{u"C:\\a\\1.exe"_s});
    QCOMPARE(fixture.state.Counters().files, 1u);
    QCOMPARE(fixture.state.Counters().folders, 1u);
}

void TestWalkExeSearch::fileStatusesAreThrottled_data()
{
    QTest::addColumn<qint64>("sinceLastMs");
    QTest::addColumn<QStringList>("texts");

    // The two rows enclose the limit between two file statuses. With the last one 3000 ms ago,
    // first.exe is reported and restarts the wait, so second.exe, reached moments later, is not.
    QTest::newRow("3000 ms since the last: the first of two files")
        << qint64(3000) << QStringList{u"first.exe"_s};
    QTest::newRow("2500 ms since the last: none") << qint64(2500) << QStringList();
}

void TestWalkExeSearch::fileStatusesAreThrottled()
{
    QFETCH(qint64, sinceLastMs);
    QFETCH(QStringList, texts);
    ExeSearchFixture fixture({u"first.exe"_s, u"second.exe"_s});
    // Moving the last status into the past replaces a real wait. It is set after the fixture has
    // reset its counters and before the walk reads it. The 2500 ms row leaves spare time for the
    // walk itself.
    fixture.state.Clocks().fileStatus = ScanClock() - sinceLastMs;
    fixture.WalkDrive();
    QStringList posted;
    for (const Posted &p : fixture.receiver.Progress()) {
        // Both files lie in the root, so no folder steps are mixed in, and a file status must not
        // move the progress.
        QCOMPARE(p.param, 0);
        posted.append(p.text);
    }
    QCOMPARE(posted, texts);
}

void TestWalkExeSearch::folderStatusesAreThrottled_data()
{
    QTest::addColumn<qint64>("sinceLastMs");
    QTest::addColumn<QStringList>("texts");

    // The walk meets a, a\b, a\b\c and a\b\d; reporting the first restarts the wait for the other
    // three.
    QTest::newRow("2000 ms since the last: the first of four folders")
        << qint64(2000) << QStringList{u"C:\\a"_s};
    QTest::newRow("1500 ms since the last: none") << qint64(1500) << QStringList();
}

void TestWalkExeSearch::folderStatusesAreThrottled()
{
    QFETCH(qint64, sinceLastMs);
    QFETCH(QStringList, texts);
    ExeSearchFixture fixture({u"a/b/c/"_s, u"a/b/d/"_s});
    fixture.state.Clocks().folderStatus = ScanClock() - sinceLastMs;
    fixture.WalkDrive();
    QStringList posted;
    for (const Posted &p : fixture.receiver.Progress()) {
        // Steps for first and second level folders are posted even when the status is held back,
        // and they carry no text, so they are left out here.
        if (!p.text.isEmpty())
            posted.append(p.text);
    }
    QCOMPARE(posted, texts);
}

void TestWalkExeSearch::exeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exe");

    QTest::newRow("plain") << u"app.exe"_s << true;
    QTest::newRow("upper case") << u"SETUP.EXE"_s << true;
    QTest::newRow("mixed case") << u"Hwp.Exe"_s << true;
    // Four characters are enough: nothing is required before the dot.
    QTest::newRow("the extension alone") << u".exe"_s << true;
    QTest::newRow("too short") << u"exe"_s << false;
    QTest::newRow("no dot") << u"appexe"_s << false;
    QTest::newRow("another extension after it") << u"app.exe.txt"_s << false;
    QTest::newRow("a library") << u"app.dll"_s << false;
    // The name must end in the extension exactly; a trailing blank is not trimmed.
    QTest::newRow("trailing blank") << u"app.exe "_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("Korean name") << u"한글.exe"_s << true;
    QTest::newRow("Korean name, upper case") << u"설치.EXE"_s << true;
    QTest::newRow("Korean extension") << u"app.실행"_s << false;
}

void TestWalkExeSearch::exeFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, exe);
    // The Korean rows matter for the second check: in UTF-8, "한글.exe" takes 10 bytes but 6 UTF-16
    // units, so both tests must work from the end of the name.
    QCOMPARE(IsExeFileName(name), exe);
    // The listing's test on the stored bytes agrees with the test on the text.
    QCOMPARE(IsExeStoredName(QFile::encodeName(name)), exe);
}

QTEST_GUILESS_MAIN(TestWalkExeSearch)
#include "test_walk_exe_search.moc"
