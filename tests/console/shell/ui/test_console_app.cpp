/*
 * Starts the console application object inside the test process and checks its start, its commands
 * and its end. makeApp replaces what would reach outside: questions go to a scripted prompt,
 * programs to a recording runner, and dialogs to a function that logs their names and returns an
 * answer without waiting. What the start reads, such as settings, property.ini or the agent's
 * file, has to be in place before InitInstance. After that the tests trigger the frame's commands
 * by id and compare what the recorders collected. Each test has its own program folder and lock
 * folder.
 */
#include "common/datafile/data_file_key.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_package.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/platform/single_instance_lock.h"
#include "console/shell/core/agent_program.h"
#include "console/shell/core/console_version.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/app/app_command_ids.h"
#include "console/shell/ui/app/quillmark_app.h"
#include "console/shell/ui/dialogs/about_dlg.h"
#include "console/shell/ui/dialogs/new_type_dlg.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/frame/frame_ids.h"
#include "console/shell/ui/frame/main_frame.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The usual arguments of makeApp. Tests about the update step pass an empty list instead, so that
// the step is not skipped.
const QStringList kSkipUpdate = {u"skip-auto-update"_s};

// Records the programs started; fails them with failure when it is set.
class RecordingRunner final : public ProcessRunner
{
public:
    // Finds no program and lets every run fail, so only detached starts can succeed in these
    // tests.
    QString FindProgram(const QString &) const override { return {}; }
    ProcessOutcome Run(const QString &, const QStringList &) override { return {false, {}}; }
    ProcessOutcome StartDetached(const QString &program, const QStringList &, const QString &folder) override
    {
        // Logged before the outcome is chosen, so a start that fails is counted as well. The
        // arguments are not kept, only the program and its working folder.
        starts << QStringList{program, folder};
        return failure.isEmpty() ? ProcessOutcome{true, {}} : ProcessOutcome{false, failure};
    }

    // Empty means that starts succeed; otherwise this text is the error each start reports.
    QString failure;
    QList<QStringList> starts;
};

// A new result as the result documents will be: modified until saved, asks nothing here.
class NewResultDocument final : public ConsoleDocument
{
public:
    DocumentType Type() const override { return DocumentType::Rst; }
    QString Path() const override { return {}; }
    QString Title() const override { return u"새 RST 문서"_s; }
    bool IsModified() const override { return false; }
    bool Open(const QString &, UserPrompt &) override { return false; }
    // The label belongs to the parent it is given, which deletes it.
    QWidget *CreateView(QWidget *parent) override { return new QLabel(Title(), parent); }
    bool CanClose(UserPrompt &) override { return true; }
};

// Joined without a separator, so CheckOutFolder has to end in one. It is asked on each call,
// because every test has another program folder.
QString checkOut(const QString &path)
{
    return CheckOutFolder() + path;
}

// Permissions are set after writing, since the file must be writable while it is filled. The
// script is never run, as the runner only records. QVERIFY returns from this helper alone, so a
// test would go on after a failure here.
void writeAgent(QFile::Permissions permissions)
{
    const QString path = GetModuleFolder() + QString::fromUtf16(kAgentProgramName);
    WriteFixtureFile(path, "#!/bin/true\n");
    QVERIFY(QFile::setPermissions(path, permissions));
}

} // namespace

// The app is a local of each test and goes before cleanup runs; prompt, runner and dialog log are
// members, because the app uses them for as long as it lives.
class TestConsoleApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startShowsTheSplashThenTheFrame();
    void secondInstanceWritesAndStartsNothing();
    void lockIsFreeAgainWhenTheAppGoes();
    void updaterStartedEndsBeforeTheFolders();
    void missingDataFileKeyIsToldAndTheConsoleStarts();
    void pageSetupComesFromPropertyIni_data();
    void pageSetupComesFromPropertyIni();
    void printSetupEditsTheAppsPrinter();
    void aboutDialogsShowTheirContents();
    void agentCommand_data();
    void agentCommand();
    void newDocumentOffersTheTypesWithANewFileName();
    void openCommandOpensTheChosenFile();
    void mergeAllAsksFirst_data();
    void mergeAllAsksFirst();
    void confirmedQuitEndsTheEventLoop();

private:
    std::unique_ptr<CQuillmarkApp> makeApp(const QStringList &arguments = kSkipUpdate);
    // The raw bytes of the settings file, so that even a rewrite with equal values in another
    // layout would show.
    QByteArray settingsBytes() const { return ReadFileBytes(QmkSettingFile().Path()); }

    // Lives for the whole run, unlike the folders below, because the settings path is set only
    // once.
    QTemporaryDir m_settings;
    std::optional<ScopedProgramFolder> m_program;
    std::optional<QTemporaryDir> m_locks;
    ScriptedPrompt m_prompt;
    RecordingRunner m_runner;
    QStringList m_dialogs;                        // objectNames of the dialogs run, in order
    // When empty, makeApp's dialog runner answers Rejected. A test sets it after InitInstance, so
    // the splash has already had the default answer.
    std::function<int(QDialog &)> m_dialogAnswer; // how each is answered (default: rejected)
};

// Where native settings are plain files, this sends them to the temporary folder. QSettings
// objects that already exist are not affected, so it has to come before the first one is made.
void TestConsoleApp::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

// The key and the loaded files belong to the process, not to a test, so a key left by an earlier
// test is cleared first. The settings file lies in the program folder, so the key can be written
// only after that folder exists.
void TestConsoleApp::init()
{
    ClearDataFileKey();
    m_program.emplace();
    m_locks.emplace();
    m_prompt = ScriptedPrompt();
    m_runner = RecordingRunner();
    m_dialogs.clear();
    m_dialogAnswer = {};
    QVERIFY(
        QmkSettingFile().Write(kSettingSection, kDataFileKeySetting, QString::fromLatin1(kTestDataFileKey)));
}

// Key and data files are let go while the program folder is still there; the folders follow in the
// reverse order of init.
void TestConsoleApp::cleanup()
{
    ClearDataFileKey();
    ReleaseDataFiles();
    m_locks.reset();
    m_program.reset();
}

// Everything is replaced before InitInstance is called, because the start already takes the lock
// and shows a dialog.
std::unique_ptr<CQuillmarkApp> TestConsoleApp::makeApp(const QStringList &arguments)
{
    auto app = std::make_unique<CQuillmarkApp>(arguments, m_prompt);
    app->SetLockFolder(m_locks->path());
    app->SetProcessRunner(m_runner);
    // No dialog is executed: it is logged and answered at once, so no test waits for a user. The
    // lambda refers to this object, which must outlive the app.
    app->SetDialogRunner([this](QDialog &dialog) {
        m_dialogs << dialog.objectName();
        return m_dialogAnswer ? m_dialogAnswer(dialog) : int(QDialog::Rejected);
    });
    // Drops what an earlier test's app may have stored. A default QSettings uses the application
    // names in force at this moment.
    QSettings().clear();
    return app;
}

void TestConsoleApp::startShowsTheSplashThenTheFrame()
{
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    // The frame is looked at after ExitInstance, which leaves it alive and visible; it goes with
    // the app.
    QCOMPARE(app->ExitInstance(), 0);
    QCOMPARE(m_dialogs, QStringList{u"314"_s});
    QVERIFY(app->MainFrame() && app->MainFrame()->isVisible());
    QCOMPARE(app->MainFrame()->windowTitle(), u"퀼마크2024 - 취합용(Lite)"_s);
    QVERIFY(app->MainFrame()->Documents().Documents().isEmpty());
    // The loop names the folder in its failure message, since a bare QVERIFY would not tell which
    // of the six is missing.
    for (const QString &folder : {u"IPT"_s, u"TLS"_s, u"RST"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
        QVERIFY2(QFileInfo(checkOut(folder)).isDir(), qPrintable(folder));
    QCOMPARE(QmkSettingFile().Read(kSettingSection, u"IsClose"), u"0"_s);
    QCOMPARE(m_prompt.messages, QStringList());
    QCOMPARE(QCoreApplication::applicationName(), u"Qmk2024"_s);
    QVERIFY(app->MainFrame()->Documents().HasType(DocumentType::Ipt));
    QVERIFY(app->MainFrame()->Documents().HasType(DocumentType::Tls));
    // No result type is known after a plain start; the test of the New command relies on this and
    // adds one itself.
    QVERIFY(!app->MainFrame()->Documents().HasType(DocumentType::Rst));
}

void TestConsoleApp::secondInstanceWritesAndStartsNothing()
{
    // Takes the console's own lock name in the test's lock folder, which makes the app below the
    // second instance within one process.
    SingleInstanceLock first(QString::fromUtf16(kConsoleMutexName), m_locks->path());
    QVERIFY(first.TryLock());
    // Updating is switched on and makeApp gets no skip argument, so the version check would run if
    // the start got past the lock.
    QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", u"Y"_s));
    // Read after the setting above is written, so the comparison at the end shows only what the
    // second instance did.
    const QByteArray before = settingsBytes();
    bool versionChecked = false;

    const auto second = makeApp({});
    // The assignment is also the return value, so a check that did run would report true and leave
    // its mark.
    second->SetVersionCheck([&versionChecked] { return versionChecked = true; });
    QCOMPARE(second->InitInstance(), ConsoleStartResult::AlreadyRunning);
    QCOMPARE(second->ExitInstance(), 0);
    QCOMPARE(m_prompt.messages, QStringList{u"이미 실행되고 있습니다."_s});
    QVERIFY(!versionChecked);
    QCOMPARE(m_dialogs, QStringList());
    QVERIFY(!second->MainFrame());
    QCOMPARE(settingsBytes(), before);
    // The settings file alone is left in the folder: the check-out folders were not made either.
    QCOMPARE(QDir(m_program->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"QmkSetting.ini"_s});
}

void TestConsoleApp::lockIsFreeAgainWhenTheAppGoes()
{
    {
        const auto app = makeApp();
        QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
        SingleInstanceLock meanwhile(QString::fromUtf16(kConsoleMutexName), m_locks->path());
        // A second lock object is refused even within the same process while the app lives.
        QVERIFY(!meanwhile.TryLock());
    }
    // The app went at the closing brace without ExitInstance, so it is its destruction that frees
    // the lock.
    SingleInstanceLock next(QString::fromUtf16(kConsoleMutexName), m_locks->path());
    QVERIFY(next.TryLock());
}

// The update step comes ahead of the rest: when an updater is started there is no splash, no
// folder and no frame. It needs the setting, the missing skip argument and a version check that
// answers true.
void TestConsoleApp::updaterStartedEndsBeforeTheFolders()
{
    QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", u"Y"_s));
    const auto app = makeApp({});
    app->SetVersionCheck([] { return true; });
    QCOMPARE(app->InitInstance(), ConsoleStartResult::UpdaterStarted);
    QVERIFY(!app->MainFrame());
    QVERIFY(!QFileInfo::exists(CheckOutFolder()));
    QCOMPARE(m_dialogs, QStringList());
}

void TestConsoleApp::missingDataFileKeyIsToldAndTheConsoleStarts()
{
    // Takes out the key that init wrote. The start reports it once and still ends as Started.
    QVERIFY(QmkSettingFile().RemoveKey(kSettingSection, kDataFileKeySetting));
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    // The text is asked for while the key is still missing, so it describes the same problem the
    // app met.
    QCOMPARE(m_prompt.messages, QStringList{DataFileKeyProblemText()});
}

void TestConsoleApp::pageSetupComesFromPropertyIni_data()
{
    QTest::addColumn<QByteArray>("property"); // empty: no property.ini
    QTest::addColumn<QString>("top");         // empty: no page setup
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("header");

    QTest::newRow("no property.ini: the printer keeps its own")
        << QByteArray() << QString() << QString() << QString();
    // Margins are given in millimetres and kept as text in inches: 25 / 25.4 = 0.98425. The
    // missing bottom margin becomes 0.74803, which is 19 mm. The header code passes through
    // unchanged.
    QTest::newRow("25 mm on top, the others missing")
        << QByteArray("[Print]\r\nmargin_top=25\r\nheader=&w\r\n") << u"0.98425"_s << u"0.74803"_s << u"&w"_s;
}

void TestConsoleApp::pageSetupComesFromPropertyIni()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(QString, header);
    // Written before the app is made, since the page setup is read during the start.
    if (!property.isEmpty())
        WriteFixtureFile(m_program->path() + u"property.ini"_s, property);

    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    // An empty top doubles as the mark for no page setup at all, so the margins are compared only
    // when there is one.
    QCOMPARE(app->ConsolePageSetup().has_value(), !top.isEmpty());
    if (top.isEmpty())
        return;
    QCOMPARE(app->ConsolePageSetup()->marginTop, top);
    QCOMPARE(app->ConsolePageSetup()->marginBottom, bottom);
    QCOMPARE(app->ConsolePageSetup()->header, header);
    const QMarginsF margins = app->Printer().pageLayout().margins(QPageLayout::Inch);
    // Compares thousandths of an inch, so digits beyond the third decimal do not matter: 0.98425
    // becomes 984 and 0.74803 becomes 748.
    QCOMPARE(qRound(margins.top() * 1000), 984);
    QCOMPARE(qRound(margins.bottom() * 1000), 748);
}

void TestConsoleApp::printSetupEditsTheAppsPrinter()
{
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    const QPrinter *edited = nullptr;
    m_dialogAnswer = [&edited](QDialog &dialog) {
        // Other dialogs leave the pointer null, so a value proves that a page setup dialog was
        // run.
        if (auto *setup = qobject_cast<QPageSetupDialog *>(&dialog))
            edited = setup->printer();
        return int(QDialog::Rejected);
    };
    app->MainFrame()->Command(kFilePrintSetupCommand)->trigger();
    // QPrinter has the native format only where the system offers a printer, so the test has two
    // valid outcomes, depending on the machine it runs on.
    if (app->Printer().outputFormat() == QPrinter::NativeFormat) {
        // Addresses are compared: the dialog must edit the app's own printer, because changes to a
        // copy would be lost.
        QCOMPARE(edited, &app->Printer());
        return;
    }
    // The system has no printer: the page setup cannot be shown, and the user is told so.
    QVERIFY(!edited);
    QCOMPARE(m_prompt.messages, QStringList{CQuillmarkApp::kNoPrinterMessage});
}

void TestConsoleApp::aboutDialogsShowTheirContents()
{
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    QString version;
    m_dialogAnswer = [&version](QDialog &dialog) {
        // Only a dialog with the version label sets the text; the other one leaves it alone, so
        // the order of the two commands does not matter for it.
        if (const auto *label = dialog.findChild<QLabel *>(QString::number(CAboutDlg::kVersionLabelId)))
            version = label->text();
        return int(QDialog::Accepted);
    };
    app->MainFrame()->Command(kAppAboutCommand)->trigger();
    app->MainFrame()->Command(kAboutQuillmarkCommand)->trigger();
    // 314 is the splash of the start; the two commands add 100 and 163.
    QCOMPARE(m_dialogs, (QStringList{u"314"_s, u"100"_s, u"163"_s}));
    QCOMPARE(version, AboutVersionText(kProgramVersion));
}

// Enabled depends on the agent's file, started on the runner too. That is why the last row is
// enabled and yet not started.
void TestConsoleApp::agentCommand_data()
{
    QTest::addColumn<int>("permissions"); // of the agent's file; 0: no file
    QTest::addColumn<QString>("failure"); // of the start; empty: it starts
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("started");

    const int executable = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int plain = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("agent present: enabled, started") << executable << QString() << true << true;
    QTest::newRow("agent missing: disabled") << 0 << QString() << false << false;
    QTest::newRow("agent not executable: disabled") << plain << QString() << false << false;
    QTest::newRow("agent that fails to start: told why")
        << executable << u"Permission denied"_s << true << false;
}

void TestConsoleApp::agentCommand()
{
    QFETCH(int, permissions);
    QFETCH(QString, failure);
    QFETCH(bool, enabled);
    QFETCH(bool, started);
    // With 0 no file is written, which is the missing agent. Otherwise the file has to exist
    // before the start.
    if (permissions != 0)
        writeAgent(QFile::Permissions(permissions));
    m_runner.failure = failure;

    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    QAction *command = app->MainFrame()->Command(kStartAgentCommand);
    // Called by hand, as no event loop is running here to bring the command states up to date.
    app->MainFrame()->UpdateCommandStates();
    QCOMPARE(command->isEnabled(), enabled);
    QCOMPARE(command->text(), u"QuillmarkAgent 실행"_s);

    // The command as the toolbar runs it, and as a caller that skips the enabled state would.
    command->trigger();
    // A disabled action ignores trigger, so the handler is called directly for these rows; it has
    // to refuse by itself and tell the user.
    if (!enabled)
        app->OnStartAgent();
    const QString agent = GetModuleFolder() + QString::fromUtf16(kAgentProgramName);
    // One start is expected whenever the command is enabled, the failing row included, with the
    // agent's own folder as working folder.
    if (enabled)
        QCOMPARE(m_runner.starts, QList<QStringList>{(QStringList{agent, GetModuleFolder()})});
    // Either the agent started or there is a message, never both and never neither.
    QCOMPARE(m_prompt.messages.isEmpty(), started);
    if (!started)
        QVERIFY(m_prompt.messages.value(0).startsWith(u"QuillmarkAgent를 실행할 수 없습니다."_s));
    // The reason reported by the runner has to close the message, as with "Permission denied".
    if (!failure.isEmpty())
        QVERIFY(m_prompt.messages.value(0).endsWith(failure));
}

void TestConsoleApp::newDocumentOffersTheTypesWithANewFileName()
{
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    DocumentRegistry &documents = app->MainFrame()->Documents();

    app->MainFrame()->Command(kFileNewCommand)->trigger(); // IPT alone: made at once
    // Only the splash is in the log, so no type dialog was shown while there was a single type to
    // choose from.
    QCOMPARE(m_dialogs, QStringList{u"314"_s});
    QCOMPARE(documents.Documents().size(), 1);
    QCOMPARE(documents.Documents().first()->Type(), DocumentType::Ipt);

    // Registered after the start; the next New command already takes it into account and now has
    // to ask.
    app->SetDocumentFactory(DocumentType::Rst, [] { return std::make_unique<NewResultDocument>(); });
    QStringList offered;
    m_dialogAnswer = [&offered](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(CNewTypeDlg::kTypeListName);
        for (int row = 0; row < list->count(); ++row)
            offered << list->item(row)->text();
        // Row 1 is the second type offered, RST. Choosing the first one would not tell a real
        // choice from a default.
        list->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    app->MainFrame()->Command(kFileNewCommand)->trigger();
    QCOMPARE(offered, (QStringList{u"IPT 만들기"_s, u"RST 만들기"_s}));
    QCOMPARE(documents.Documents().size(), 2);
    QCOMPARE(documents.Documents().last()->Type(), DocumentType::Rst);
    QCOMPARE(app->MainFrame()->RstDocumentCount(), 1);
}

void TestConsoleApp::openCommandOpensTheChosenFile()
{
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    const InspectionFixture pc = ThreeInspections().front();
    const QString path = checkOut(u"IPT/"_s + pc.name);
    // Written after InitInstance, because it is the start that makes the IPT folder.
    QVERIFY(WriteInspectionFile(path, pc));
    // One answer for the file dialog. The first Open uses it up, so the second finds none and
    // counts as cancelled.
    m_prompt.chosenFiles = {path};

    app->MainFrame()->Command(kFileOpenCommand)->trigger();
    QCOMPARE(m_prompt.choices.size(), 1);
    // The file dialog is expected to open in the check-out folder with the filter of
    // OpenDocumentChoice.
    QCOMPARE(m_prompt.choices.first().start, CheckOutFolder());
    QCOMPARE(m_prompt.choices.first().filter, OpenDocumentChoice().filter);
    QVERIFY(app->MainFrame()->Documents().IsOpen(path));
    QCOMPARE(m_prompt.messages, QStringList());

    app->MainFrame()->Command(kFileOpenCommand)->trigger(); // cancelled: nothing more
    QCOMPARE(app->MainFrame()->Documents().Documents().size(), 1);
}

void TestConsoleApp::mergeAllAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No: nothing is merged") << false;
    QTest::newRow("Yes: every inspection file, opened as totals") << true;
}

void TestConsoleApp::mergeAllAsksFirst()
{
    QFETCH(bool, yes);
    // A package file with empty lists is put in place before the app is made, scrambled like the
    // other data files.
    QVERIFY(WriteScrambledFixture(m_program->path() + CFilePackage::kFileName, PackageListText({}, {})));
    const auto app = makeApp();
    QCOMPARE(app->InitInstance(), ConsoleStartResult::Started);
    // The three inspection files go into the IPT folder that the start has just made; they are the
    // input of the merge.
    for (const InspectionFixture &pc : ThreeInspections())
        QVERIFY(WriteInspectionFile(checkOut(u"IPT/"_s + pc.name), pc));
    const QString totals = checkOut(u"TLS/all.tls"_s);
    // The file name is scripted in both rows, so with No it is the answer, not a missing name,
    // that stops the merge.
    m_prompt.answers = {yes};
    m_prompt.chosenFiles = {totals};

    app->MainFrame()->Command(kAppMergeAllCommand)->trigger();
    QCOMPARE(m_prompt.questions, QStringList{CQuillmarkApp::kMergeAllQuestion});
    // With No the file dialog must not even appear; with Yes it appears once and the totals are
    // then open as a document.
    QCOMPARE(m_prompt.choices.size(), yes ? 1 : 0);
    QCOMPARE(app->MainFrame()->Documents().IsOpen(totals), yes);
    QCOMPARE(m_prompt.messages, QStringList());
}

void TestConsoleApp::confirmedQuitEndsTheEventLoop()
{
    const auto app = makeApp();
    // A timer of 0 fires once events are processed, which here happens inside Run. Triggering the
    // command right away would fail, as there is no frame before the start. The reference to app
    // stays valid because Run does not return until the loop ends.
    QTimer::singleShot(0, app.get(), [&app] { app->MainFrame()->Command(kAppExitCommand)->trigger(); });
    // Run does the start itself, so InitInstance is not called here. If the command did not end
    // the loop, this line would not return.
    QCOMPARE(app->Run(), 0);
    QVERIFY(!app->MainFrame()->isVisible());
}

// One QApplication serves all tests, while each test makes its own CQuillmarkApp beside it.
QTEST_MAIN(TestConsoleApp)
#include "test_console_app.moc"
