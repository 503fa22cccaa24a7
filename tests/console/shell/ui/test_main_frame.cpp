/*
 * Exercises CMainFrame through its commands, titles, docks, looks, documents and dialogs, with
 * fakes answering for the user, the process runner and the documents. Tests build the frame with
 * makeFrame, which passes m_prompt and m_runner by reference: a test queues answers there before
 * an action and reads the recorded questions, messages and runs after it. The document factories
 * registered on the frame's registry make FakeDocument objects, so opening and closing follow the
 * frame's own path with no real file format involved. init renews settings, folders and fakes
 * before each test, and since the frames are locals of the tests, none outlives cleanup.
 */
#include "common/platform/module_folder.h"
#include "console/shell/core/folder_sharing.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/app/app_command_ids.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/frame_ids.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/panes/file_view.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Shared by FakeDocument and the test that compares the recorded questions, so both sides use the
// same text.
const QString kSaveQuestion = u"변경된 내용을 저장하시겠습니까?"_s;

// A document as the frame sees it: it opens any file, a new one is modified, and its view offers
// the save command. Closing a modified one asks kSaveQuestion: Yes saves (a never-saved one to the
// chosen file, after which it closes and that file opens again, as a result's first save does),
// No discards, Cancel keeps it open.
class FakeDocument final : public ConsoleDocument
{
public:
    // The registry is kept by reference because firstSave closes and reopens through it, so it has
    // to outlive the document.
    FakeDocument(DocumentType type, DocumentRegistry &registry) : m_type(type), m_registry(registry) {}

    DocumentType Type() const override { return m_type; }
    QString Path() const override { return m_path; }
    QString Title() const override { return m_path.isEmpty() ? u"new"_s : QFileInfo(m_path).fileName(); }
    // Being modified is derived from the path alone: a new document counts as modified until Open
    // or firstSave gives it a path, and triggering the view's save action changes nothing here.
    bool IsModified() const override { return m_path.isEmpty(); }
    // Succeeds for any path without reading the file, so whatever a test writes into it does not
    // matter.
    bool Open(const QString &path, UserPrompt &) override
    {
        m_path = path;
        return true;
    }
    // The label stands for a document view. Its one action carries the number of kFileSaveCommand
    // as object name, which is how a test can pair it with the frame's save command. Each trigger
    // only counts in saves. The document is the connection's context object, so the connection
    // ends when the document is destroyed.
    QWidget *CreateView(QWidget *parent) override
    {
        auto *view = new QLabel(Title(), parent);
        auto *save = new QAction(view);
        save->setObjectName(QString::number(kFileSaveCommand));
        connect(save, &QAction::triggered, this, [this] { ++saves; });
        view->addAction(save);
        return view;
    }
    // A document with a path closes without a question, so a test has to queue an answer only for
    // documents made by NewDocument.
    bool CanClose(UserPrompt &prompt) override
    {
        if (!IsModified())
            return true;
        switch (prompt.AskYesNoCancel(kSaveQuestion)) {
        case PromptAnswer::Yes:
            return firstSave(prompt);
        case PromptAnswer::No:
            return true;
        // Leaves the switch and reaches the false below, which keeps the document open.
        case PromptAnswer::Cancel:
            break;
        }
        return false;
    }

    int saves = 0;

private:
    // Runs inside CanClose, so the registry's documents change while a close is still in progress:
    // this one leaves and another one for the same file comes in. A caller that closes all
    // documents has to cope with both changes.
    bool firstSave(UserPrompt &prompt)
    {
        FileChoice choice;
        choice.mode = FileChoice::Save;
        const QString path = prompt.ChooseFile(choice);
        // An empty path means no file was chosen. The close is then refused, as after Cancel, and
        // nothing has been written.
        if (path.isEmpty())
            return false;
        WriteFixtureFile(path, "saved");
        // Set before Close, so that IsModified is already false and a further CanClose on this
        // document would not ask again.
        m_path = path;
        m_registry.Close(this);
        // Makes a second FakeDocument through the registered factory. Its path comes from Open, so
        // it is unmodified and can close without a question.
        m_registry.OpenDocumentFile(path);
        return true;
    }

    DocumentType m_type;
    DocumentRegistry &m_registry;
    QString m_path;
};

// Records what would run; "net" is found when netPath is set.
class FakeRunner final : public ProcessRunner
{
public:
    // While netPath is empty the answer for "net" is the same empty string as for any unknown
    // program, so a default FakeRunner acts as a system without it.
    QString FindProgram(const QString &name) const override { return name == u"net"_s ? netPath : QString(); }
    // Stores program and arguments as one flat list, the program first, and starts nothing. The
    // outcome is success with an empty text.
    ProcessOutcome Run(const QString &program, const QStringList &arguments) override
    {
        runs << QStringList{program} + arguments;
        return {true, {}};
    }
    // Fails every time and leaves no entry in runs, so runs holds calls of Run only.
    ProcessOutcome StartDetached(const QString &, const QStringList &, const QString &) override
    {
        return {false, u"not here"_s};
    }

    QString netPath;
    QList<QStringList> runs;
};

// Adds no separator of its own. Callers pass paths such as IPT/a.ipt, without a leading slash.
QString checkOut(const QString &path)
{
    return CheckOutFolder() + path;
}

// Gives the object names in toolbar order with "-" for a separator, so one comparison covers the
// buttons, their order and their grouping.
QStringList toolbarButtons(const QToolBar &toolbar)
{
    QStringList buttons;
    for (const QAction *action : toolbar.actions())
        buttons << (action->isSeparator() ? u"-"_s : action->objectName());
    return buttons;
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void barsCarryTheirNumbersAndTexts();
    void docksStandInOneColumnIptTlsRst();
    void titleCarriesTheServerMark();
    void chosenLookComesBackAtTheNextStart();
    void lookOutsideTheRangeGivesTheBlackStyle();
    void office2007LooksWithoutAStyleKeepTheLastOne();
    void documentThatRefusesKeepsTheFrameOpen();
    void closeWithANeverSavedDocumentAnsweredYesEnds();
    void exitCommandClosesTheFrame();
    void documentsClosedInEitherOrder_data();
    void documentsClosedInEitherOrder();
    void checklistDialogIsOneInstance();
    void shareCommandRunsNetOrNamesTheFolder();
    void modalDialogsGoThroughTheRunner();
    void documentCommandsGoToTheCurrentView();
    void droppedFilesOpen();
    void recentFilesOpenAgain();
    void fileServerCommandFollowsItsHook();
    void fileServerCommandWorksOnceItsHookIsSet();
    void frameWithFilledPanes();

private:
    std::unique_ptr<CMainFrame> makeFrame();
    void registerFakes(CMainFrame &frame);
    FakeDocument *openFake(CMainFrame &frame, const QString &path);

    // Lives as long as the test object, so the settings location stays the same for all tests.
    // Only the contents are cleared between them.
    QTemporaryDir m_settings;
    std::optional<ScopedProgramFolder> m_program;
    // The frame refers to this object and to m_runner directly, so a test may change either after
    // makeFrame and the frame sees the change.
    ScriptedPrompt m_prompt;
    FakeRunner m_runner;
};

// Runs once, before the first init. A default-constructed QSettings takes its location from these
// two names, so the tests and the frame reach the same store. setPath moves that store into the
// temporary folder on Unix. It has no effect on native settings under Windows and macOS, where the
// separate names keep the entries apart.
void TestMainFrame::initTestCase()
{
    QCoreApplication::setOrganizationName(u"QuillmarkTest"_s);
    QCoreApplication::setApplicationName(u"test_main_frame"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestMainFrame::init()
{
    m_program.emplace();
    // Without this a look or recent file stored by one test would reach the next:
    // chosenLookComesBackAtTheNextStart expects nothing stored, and recentFilesOpenAgain expects
    // its file in first place.
    QSettings().clear();
    for (const QString &folder : {u"IPT"_s, u"TLS"_s, u"RST"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
        QVERIFY(QDir().mkpath(checkOut(folder)));
    // Assigned in place rather than recreated elsewhere, so leftover answers, messages and runs go
    // away while the members keep the addresses that makeFrame passes on.
    m_prompt = ScriptedPrompt();
    m_runner = FakeRunner();
}

// Qt Test calls this after a failed test too. A failed QVERIFY returns from the test function, so
// its frame is already destroyed when the program folder goes.
void TestMainFrame::cleanup()
{
    m_program.reset();
}

// Registers the fakes before handing the frame out, so no test can open a document of a real type
// by accident. The caller owns the frame and drops it at the end of its scope.
std::unique_ptr<CMainFrame> TestMainFrame::makeFrame()
{
    auto frame = std::make_unique<CMainFrame>(m_prompt, m_runner);
    registerFakes(*frame);
    return frame;
}

// The factory copies type, since the loop variable is gone when it runs, but refers to the
// registry, which belongs to the same frame that keeps the factory.
void TestMainFrame::registerFakes(CMainFrame &frame)
{
    DocumentRegistry &registry = frame.Documents();
    for (const DocumentType type : {DocumentType::Ipt, DocumentType::Tls, DocumentType::Rst})
        registry.RegisterType(type,
                              [type, &registry] { return std::make_unique<FakeDocument>(type, registry); });
}

// The cast holds only because registerFakes makes FakeDocument for all three types. The path needs
// a suffix that leads to one of them, such as .ipt, .tls or .rst. The file is written first, so it
// exists when the registry is asked to open it.
FakeDocument *TestMainFrame::openFake(CMainFrame &frame, const QString &path)
{
    return static_cast<FakeDocument *>(frame.Documents().OpenDocumentFile(WriteFixtureFile(path, "file")));
}

void TestMainFrame::barsCarryTheirNumbersAndTexts()
{
    const auto frame = makeFrame();
    QCOMPARE(frame->menuBar()->objectName(), u"128"_s);
    QStringList menus;
    for (const QAction *menu : frame->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{u"파일(&F)"_s, u"보기(&V)"_s, u"도구(&T)"_s, u"도움말(&H)"_s}));

    QCOMPARE(frame->MainToolBar().objectName(), u"129"_s);
    QCOMPARE(frame->MainToolBar().windowTitle(), u"표준"_s);
    QCOMPARE(toolbarButtons(frame->MainToolBar()),
             (QStringList{u"57600"_s, u"57601"_s, u"32800"_s, u"57603"_s, u"-"_s, u"26816"_s, u"57607"_s,
                          u"-"_s, u"32806"_s, u"32810"_s, u"57664"_s}));
    QCOMPARE(frame->Command(kShareFolderCommand)->statusTip(), u"공유폴더를 설정합니다"_s);
    QCOMPARE(frame->Command(kFileServerCommand)->statusTip(), u"파일서버를 설정합니다"_s);
    // Texts are compared exactly, down to the two blanks after IPT.
    QCOMPARE(frame->Command(kAppMergeAllCommand)->statusTip(), u"IPT  문서를 전체 취합합니다."_s);

    // The caller owns the menu that createPopupMenu returns, hence the unique_ptr. The customize
    // entry is expected last, after the entries for the bars and docks.
    std::unique_ptr<QMenu> popup(frame->createPopupMenu());
    const QAction *customize = popup->actions().last();
    QCOMPARE(customize->objectName(), u"126"_s);
    QCOMPARE(customize->text(), u"사용자 지정..."_s);

    QCOMPARE(frame->statusBar()->objectName(), u"59393"_s);
    QStringList indicators;
    // Comparing the whole list also fails when a label is added to the status bar or the order
    // changes.
    for (const QLabel *label : frame->statusBar()->findChildren<QLabel *>())
        indicators << label->objectName();
    QCOMPARE(indicators, (QStringList{u"57682"_s, u"CAP"_s, u"NUM"_s, u"SCRL"_s}));
    frame->Command(kStatusBarCommand)->trigger();
    QVERIFY(frame->statusBar()->isHidden());
}

// Positions are read from the laid-out window, so the frame needs a size and must be exposed
// first. The dock numbers do not follow the screen order: from top to bottom they are 1000, 1002,
// 1001.
void TestMainFrame::docksStandInOneColumnIptTlsRst()
{
    const auto frame = makeFrame();
    frame->resize(900, 700);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

    QDockWidget *ipt = frame->findChild<QDockWidget *>(u"1000"_s);
    QDockWidget *tls = frame->findChild<QDockWidget *>(u"1002"_s);
    QDockWidget *rst = frame->findChild<QDockWidget *>(u"1001"_s);
    QCOMPARE(ipt->windowTitle(), u"IPT"_s);
    QCOMPARE(tls->windowTitle(), u"TLS"_s);
    QCOMPARE(rst->windowTitle(), u"RST"_s);
    for (QDockWidget *dock : {ipt, tls, rst}) {
        QCOMPARE(frame->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QCOMPARE(dock->x(), ipt->x());
    }
    // For a QRect, bottom() is y + height - 1: a dock at y 30 with height 200 ends at 229, and the
    // next one must start at 230 or lower. The strict comparison therefore rules out any overlap,
    // and with it docks stacked as tabs.
    QVERIFY(ipt->geometry().bottom() < tls->y());
    QVERIFY(tls->geometry().bottom() < rst->y());
    QCOMPARE(frame->Pane(PaneKind::Ipt).parentWidget(), ipt);
    QCOMPARE(frame->Pane(PaneKind::Rst).parentWidget(), rst);
}

// The mark is switched on and off again. The last comparison shows that the title returns to its
// plain form and is not merely appended to.
void TestMainFrame::titleCarriesTheServerMark()
{
    const auto frame = makeFrame();
    QCOMPARE(frame->windowTitle(), u"퀼마크2024 - 취합용(Lite)"_s);
    frame->SetServerRunning(true);
    QCOMPARE(frame->windowTitle(), u"퀼마크2024 - 취합용(Lite) [서버 실행중....]"_s);
    frame->SetServerRunning(false);
    QCOMPARE(frame->windowTitle(), u"퀼마크2024 - 취합용(Lite)"_s);
}

void TestMainFrame::chosenLookComesBackAtTheNextStart()
{
    {
        // This frame ends with the block, so the second one can learn the look only from the
        // settings.
        const auto frame = makeFrame();
        QCOMPARE(frame->CurrentLook(), kDefaultLook); // nothing stored yet
        frame->Command(217)->trigger();
        QCOMPARE(QSettings().value(u"ApplicationLook"_s).toInt(), 217);
    }
    // The palette belongs to the application and would survive the first frame. Replacing it here
    // means the colour check below passes only if the second frame applies the silver palette
    // itself.
    QApplication::setPalette(ApplicationLook::PaletteOf(LookPalette::Windows7));

    const auto next = makeFrame();
    QCOMPARE(next->CurrentLook(), 217);
    QVERIFY(next->Command(217)->isChecked());
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             ApplicationLook::PaletteOf(LookPalette::Office2007Silver).color(QPalette::Window));
}

// A stored 999 matches no look. The frame falls back to 216, checks that command, uses the black
// palette and writes 216 back, so the bad number does not stay in the settings.
void TestMainFrame::lookOutsideTheRangeGivesTheBlackStyle()
{
    QSettings().setValue(u"ApplicationLook"_s, 999);
    const auto frame = makeFrame();
    QCOMPARE(frame->CurrentLook(), 216);
    QVERIFY(frame->Command(216)->isChecked());
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             ApplicationLook::PaletteOf(LookPalette::Office2007Black).color(QPalette::Window));
    QCOMPARE(QSettings().value(u"ApplicationLook"_s).toInt(), 216);

    // Called directly instead of through a command. Look 205 changes the widget style itself, here
    // to "windows", and not just the palette.
    frame->OnApplicationLook(205);
    QCOMPARE(QApplication::style()->name(), u"windows"_s);
}

// Look 218 goes first so that a known palette is in place. Look 212 then becomes the current and
// stored one, yet the window colour is still that of Office2007Aqua, because 212 brings no palette
// of its own.
void TestMainFrame::office2007LooksWithoutAStyleKeepTheLastOne()
{
    const auto frame = makeFrame();
    frame->OnApplicationLook(218);
    frame->OnApplicationLook(212);
    QCOMPARE(frame->CurrentLook(), 212);
    QCOMPARE(QSettings().value(u"ApplicationLook"_s).toInt(), 212);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             ApplicationLook::PaletteOf(LookPalette::Office2007Aqua).color(QPalette::Window));
}

// The opened a.ipt has a path and closes silently; the new document asks and gets Cancel. The
// refusal has to stop everything that follows: the frame stays visible, the server is not stopped
// and Closed is not emitted. QWidget::close returns false when the close event is ignored.
void TestMainFrame::documentThatRefusesKeepsTheFrameOpen()
{
    const auto frame = makeFrame();
    int serverStops = 0;
    frame->SetServerStop([&serverStops] { ++serverStops; });
    QSignalSpy closed(frame.get(), &CMainFrame::Closed);
    frame->show();
    openFake(*frame, checkOut(u"IPT/a.ipt"_s));
    frame->Documents().NewDocument(DocumentType::Ipt);
    m_prompt.threeWayAnswers = {PromptAnswer::Cancel};

    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    QCOMPARE(m_prompt.questions, QStringList{kSaveQuestion});
    QCOMPARE(frame->Documents().Documents().size(), 1); // the saved one closed, the new one stays
    QCOMPARE(serverStops, 0);
    QCOMPARE(closed.count(), 0);
}

// Yes leads to firstSave, which writes first.rst, closes the new document and opens the file as
// another one. The frame therefore has to close a document that was not there when closing began,
// besides t.tls. One queued answer is enough, because both have a path. The server stop and Closed
// each happen exactly once, however many documents were closed.
void TestMainFrame::closeWithANeverSavedDocumentAnsweredYesEnds()
{
    const auto frame = makeFrame();
    int serverStops = 0;
    frame->SetServerStop([&serverStops] { ++serverStops; });
    QSignalSpy closed(frame.get(), &CMainFrame::Closed);
    frame->show();
    frame->Documents().NewDocument(DocumentType::Rst);
    openFake(*frame, checkOut(u"TLS/t.tls"_s));
    m_prompt.threeWayAnswers = {PromptAnswer::Yes};
    m_prompt.chosenFiles = {checkOut(u"RST/first.rst"_s)};

    QVERIFY(frame->close());
    QVERIFY(!frame->isVisible());
    QVERIFY(frame->Documents().Documents().isEmpty());
    QCOMPARE(ReadFileBytes(checkOut(u"RST/first.rst"_s)), QByteArray("saved"));
    QCOMPARE(m_prompt.questions.size(), 1); // the reopened result is asked nothing
    QCOMPARE(serverStops, 1);
    QCOMPARE(closed.count(), 1);
}

void TestMainFrame::exitCommandClosesTheFrame()
{
    const auto frame = makeFrame();
    QSignalSpy closed(frame.get(), &CMainFrame::Closed);
    frame->show();
    // Opened from a file and therefore unmodified, so the exit needs no queued answer.
    openFake(*frame, checkOut(u"IPT/a.ipt"_s));
    frame->Command(kAppExitCommand)->trigger();
    QVERIFY(!frame->isVisible());
    QCOMPARE(closed.count(), 1);
}

// Each row is a separate run with its own init, frame and cleanup, so the second order starts
// without documents.
void TestMainFrame::documentsClosedInEitherOrder_data()
{
    QTest::addColumn<bool>("firstOpenedClosesFirst");
    QTest::newRow("first opened closes first") << true;
    QTest::newRow("last opened closes first") << false;
}

// The enabler is called only when the number of open RST documents leaves or reaches zero. Opening
// a.rst gives true; i.ipt and b.rst add nothing. The first RST close goes from 2 to 1 and is
// silent, as is closing the inspection. The last goes from 1 to 0 and gives false, and c.rst gives
// true again.
void TestMainFrame::documentsClosedInEitherOrder()
{
    QFETCH(bool, firstOpenedClosesFirst);
    const auto frame = makeFrame();
    QList<bool> searchEnabled;
    // Setting the enabler with no document open makes no call, otherwise the first comparison
    // below would find more than one entry.
    frame->SetRstSearchEnabler([&searchEnabled](bool enabled) { searchEnabled << enabled; });

    FakeDocument *first = openFake(*frame, checkOut(u"RST/a.rst"_s));
    FakeDocument *inspection = openFake(*frame, checkOut(u"IPT/i.ipt"_s));
    FakeDocument *second = openFake(*frame, checkOut(u"RST/b.rst"_s));
    QCOMPARE(frame->RstDocumentCount(), 2);
    QCOMPARE(searchEnabled, QList<bool>{true});

    QVERIFY(frame->Documents().Close(firstOpenedClosesFirst ? first : second));
    QCOMPARE(frame->RstDocumentCount(), 1);
    QVERIFY(frame->Documents().Close(inspection));
    QCOMPARE(searchEnabled, QList<bool>{true});
    QVERIFY(frame->Documents().Close(firstOpenedClosesFirst ? second : first));
    QCOMPARE(frame->RstDocumentCount(), 0);
    QCOMPARE(searchEnabled, (QList<bool>{true, false}));

    openFake(*frame, checkOut(u"RST/c.rst"_s));
    QCOMPARE(searchEnabled, (QList<bool>{true, false, true}));
}

void TestMainFrame::checklistDialogIsOneInstance()
{
    const auto frame = makeFrame();
    frame->show();
    QVERIFY(!frame->ChecklistDlg());
    frame->Command(kChecklistCommand)->trigger();
    CChecklistDlg *dialog = frame->ChecklistDlg();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->objectName(), u"28909"_s);

    // Asking for the dialog while it is minimized must restore the existing one. The same pointer
    // and a single child of this class show that no second one was made.
    dialog->showMinimized();
    frame->ShowChecklistDlg();
    QCOMPARE(frame->ChecklistDlg(), dialog);
    QVERIFY(!dialog->isMinimized());
    QCOMPARE(frame->findChildren<CChecklistDlg *>().size(), 1);

    dialog->close();
    // The frame may let go of the dialog only once events are processed, so this waits with the
    // event loop running. The local pointer is not used after close().
    QTRY_VERIFY(!frame->ChecklistDlg());
    frame->ShowChecklistDlg();
    QVERIFY(frame->ChecklistDlg());
}

void TestMainFrame::shareCommandRunsNetOrNamesTheFolder()
{
    const auto frame = makeFrame();
    // cleanPath brings the folder into the normalized form that the messages and the share
    // arguments are expected to contain.
    const QString folder = QDir::cleanPath(checkOut(u"IPT"_s));

    // netPath is still empty, so "net" is not found. Nothing is run, and the user is told which
    // folder to share by hand.
    frame->Command(kShareFolderCommand)->trigger();
    QCOMPARE(m_prompt.messages, QStringList{kShareByHandMessage.arg(folder)});
    QVERIFY(m_runner.runs.isEmpty());

    // Messages accumulate, so the first one is removed before the second attempt is compared. With
    // netPath set and Yes queued, the same command now runs the program, and the runner's success
    // leads to the shared message.
    m_prompt.messages.clear();
    m_runner.netPath = u"/usr/bin/net"_s;
    m_prompt.threeWayAnswers = {PromptAnswer::Yes};
    frame->Command(kShareFolderCommand)->trigger();
    QCOMPARE(m_runner.runs,
             QList<QStringList>{QStringList{u"/usr/bin/net"_s} + UserShareAddArguments(folder)});
    QCOMPARE(m_prompt.messages, QStringList{kSharedMessage.arg(u"QuillmarkIPT"_s, folder)});
}

void TestMainFrame::modalDialogsGoThroughTheRunner()
{
    const auto frame = makeFrame();
    QStringList shown;
    // Takes the place of running the dialogs modally, which would block the test until somebody
    // closed them. Each dialog is noted by object name and answered as if cancelled, so the
    // expected list follows the order of the commands below.
    frame->SetDialogRunner([&shown](QDialog &dialog) {
        shown << dialog.objectName();
        return int(QDialog::Rejected);
    });
    for (const int command :
         {kSettingsCommand, kDbUpdateCommand, kToolbarCustomizeCommand, kWindowsDialogCommand})
        frame->Command(command)->trigger();
    QCOMPARE(shown, (QStringList{u"CSettingDlg"_s, u"310"_s, u"CToolbarCustomizeDlg"_s, u"CWindowsDlg"_s}));
}

void TestMainFrame::documentCommandsGoToTheCurrentView()
{
    const auto frame = makeFrame();
    frame->show();
    // States are refreshed explicitly, so the check does not depend on when the frame would do it
    // itself. With no view open, the save command has no target and must be disabled.
    frame->UpdateCommandStates();
    QVERIFY(!frame->Command(kFileSaveCommand)->isEnabled());

    FakeDocument *document = openFake(*frame, checkOut(u"IPT/a.ipt"_s));
    frame->UpdateCommandStates();
    QVERIFY(frame->Command(kFileSaveCommand)->isEnabled());
    QVERIFY(!frame->Command(kFilePrintCommand)->isEnabled()); // the view has no print command
    frame->Command(kFileSaveCommand)->trigger();
    QCOMPARE(document->saves, 1);
    // The subwindow's widget is the label made by CreateView, and its first action is the save
    // action.
    QAction *viewSave = frame->MdiArea().currentSubWindow()->widget()->actions().first();
    viewSave->setEnabled(false);
    // No UpdateCommandStates comes between the change and this check: a change on the current
    // view's action must reach the frame's command at once.
    QVERIFY(!frame->Command(kFileSaveCommand)->isEnabled());
    viewSave->setEnabled(true);
    QVERIFY(frame->Command(kFileSaveCommand)->isEnabled());

    QVERIFY(frame->Documents().Close(document));
    frame->UpdateCommandStates();
    QVERIFY(!frame->Command(kFileSaveCommand)->isEnabled());
}

void TestMainFrame::droppedFilesOpen()
{
    const auto frame = makeFrame();
    // The upper-case suffix shows that the file type is found regardless of case.
    const QString inspection = WriteFixtureFile(checkOut(u"IPT/dropped.IPT"_s), "file");
    const QString other = WriteFixtureFile(checkOut(u"notes.txt"_s), "file");
    // Events hold only a pointer to this data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(inspection), QUrl::fromLocalFile(other)});

    // The events are built by hand and sent directly, so they are handled before sendEvent
    // returns. The frame has to accept the entering drag, and the drop then delivers both files:
    // one opens, and the other gives a message naming it without stopping the first.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);

    QCOMPARE(frame->Documents().Documents().size(), 1);
    QCOMPARE(frame->Documents().Documents().first()->Path(), inspection);
    QCOMPARE(m_prompt.messages, QStringList{kUnknownDocumentTypeMessage.arg(other)});
}

void TestMainFrame::recentFilesOpenAgain()
{
    const auto frame = makeFrame();
    const QString path = checkOut(u"TLS/t.tls"_s);
    // Closed again before the recent entry is used, since IsOpen at the end would otherwise hold
    // without the command doing anything.
    QVERIFY(frame->Documents().Close(openFake(*frame, path)));

    QAction *recent = frame->findChild<QAction *>(QString::number(kFirstRecentFileCommand));
    QVERIFY(recent);
    // "&1 " makes 1 the mnemonic of the first entry, and the full path follows it.
    QCOMPARE(recent->text(), u"&1 "_s + path);
    recent->trigger();
    QVERIFY(frame->Documents().IsOpen(path));
}

// Without a hook the command is disabled, so it cannot be triggered into nothing. Once the hook is
// set, one trigger calls it exactly once.
void TestMainFrame::fileServerCommandFollowsItsHook()
{
    const auto frame = makeFrame();
    QVERIFY(!frame->Command(kFileServerCommand)->isEnabled());
    int toggles = 0;
    frame->SetFileServerToggle([&toggles] { ++toggles; });
    frame->UpdateCommandStates();
    QVERIFY(frame->Command(kFileServerCommand)->isEnabled());
    frame->Command(kFileServerCommand)->trigger();
    QCOMPARE(toggles, 1);
}

// The console sets the hook after making the frame: the toolbar button works from then on, before
// the frame was ever activated.
void TestMainFrame::fileServerCommandWorksOnceItsHookIsSet()
{
    const auto frame = makeFrame();
    int toggles = 0;
    // No UpdateCommandStates follows, so setting the hook has to enable the command by itself.
    frame->SetFileServerToggle([&toggles] { ++toggles; });
    QVERIFY(frame->Command(kFileServerCommand)->isEnabled());
    frame->Command(kFileServerCommand)->trigger();
    QCOMPARE(toggles, 1);
}

// Files are put in place before the panes are refreshed, and the row counts match them: three IPT,
// one TLS, one RST. Opening the TLS file writes the same name again, so its pane stays at one row.
void TestMainFrame::frameWithFilledPanes()
{
    for (const QString &name : {u"IPT/pc-a.ipt"_s, u"IPT/pc-b.ipt"_s, u"IPT/pc-c.ipt"_s,
                                u"TLS/20240603_100000.tls"_s, u"RST/ABC_20240603.rst"_s})
        WriteFixtureFile(checkOut(name), "file");
    const auto frame = makeFrame();
    frame->RefreshFileViews();
    openFake(*frame, checkOut(u"TLS/20240603_100000.tls"_s));
    frame->resize(1000, 700);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QCOMPARE(frame->Pane(PaneKind::Ipt).List().RowCount(), 3);
    QCOMPARE(frame->Pane(PaneKind::Tls).List().RowCount(), 1);
    QCOMPARE(frame->Pane(PaneKind::Rst).List().RowCount(), 1);
    // Checks only that the picture could be saved; its content is not compared. QMK_BINARY_DIR has
    // to be defined by the build as a string literal, because it is joined to the file name at
    // compile time.
    QVERIFY(frame->grab().save(QStringLiteral(QMK_BINARY_DIR "/console_main_frame.png")));
}

// Supplies main with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
