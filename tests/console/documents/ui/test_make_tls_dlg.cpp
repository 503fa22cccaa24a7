/*
 * Runs the totals-file merge dialog offscreen against a temporary program folder and checks its
 * steps, its result and the totals file it leaves. Each test builds a dialog over a list of
 * inspection file names, opens it without blocking and lets the event loop run until the dialog
 * finishes or is deleted. The dialog's worker puts its questions to a shared scripted prompt,
 * whose hook lets a test press Cancel or delete the dialog in the middle of a question. The
 * fixture files must be in place before a dialog opens, and the prompt must outlive each dialog
 * that refers to it.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/make_tls.h"
#include "common/datafile/merge_prompt.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "console/documents/ui/merge/make_tls_dlg.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Upper limit for one whole merge. It is reached only when a dialog fails to end, so a passing
// test does not wait this long.
constexpr int kRunTimeoutMs = 20000;

const QString kPcA = u"pc-a.ipt"_s;
const QString kPcB = u"pc-b.ipt"_s;
const QString kPcC = u"pc-c.ipt"_s;
const QString kUnreadable = u"damaged.ipt"_s;
const QString kWithoutPc = u"without-pc.ipt"_s;

// An inspection file whose "#USERINFO" has no row: it loads, but AddIPT refuses it.
const QString kWithoutPcText = u"#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n"
                               "#SWLIST_START\n#SWLIST_END\n"_s;

// The application object lives on the thread that created it, so comparing with its thread
// identifies the GUI thread. This needs a living QCoreApplication, which QTEST_MAIN provides.
bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Answers as the script says, notes every call made off the GUI thread, and runs onAsk (on the
// GUI thread, while the worker waits) before each answer, as a message box would run the event
// loop while it is up.
class GuiCheckingPrompt final : public UserPrompt
{
public:
    bool AskYesNo(const QString &text) override
    {
        noteCall();
        return script.AskYesNo(text);
    }
    // Goes through AskYesNo, so the call is noted once and takes its answer from the same script.
    bool AskYesNoWithoutIcon(const QString &text) override { return AskYesNo(text); }
    PromptAnswer AskYesNoCancel(const QString &text) override
    {
        noteCall();
        return script.AskYesNoCancel(text);
    }
    void ShowMessage(const QString &text) override
    {
        noteCall();
        script.ShowMessage(text);
    }
    void ShowWarning(const QString &text) override
    {
        noteCall();
        script.ShowWarning(text);
    }
    QString ChooseFile(const FileChoice &choice) override
    {
        noteCall();
        return script.ChooseFile(choice);
    }

    ScriptedPrompt script;
    // Runs for plain messages and file choices as well as for questions. While it is empty the
    // prompt answers at once.
    std::function<void()> onAsk;
    int callsOffGuiThread = 0;

private:
    // The thread is counted before onAsk runs, and the script is used only after it returns. A
    // message is therefore recorded even when onAsk has deleted the dialog that sent it.
    void noteCall()
    {
        callsOffGuiThread += onGuiThread() ? 0 : 1;
        if (onAsk)
            onAsk();
    }
};

} // namespace

class TestMakeTlsDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mergesThreeFilesShowingEachStep();
    void emptyListWritesOnlyTheHeader();
    void stopsWithoutATotalsFile_data();
    void stopsWithoutATotalsFile();
    void firstClosingMessageDecides_data();
    void firstClosingMessageDecides();
    void enterAndEscapeDoNotClose();
    void deletingTheDialogWhileItsWorkerWaitsOnAQuestion();

private:
    // Lies in a folder made anew for each test, so a file found here can only come from the
    // present test.
    QString totalsPath() const { return m_output->filePath(u"audit.tls"_s); }
    std::unique_ptr<CMakeTlsDlg> makeDialog(const QStringList &names);
    // Opens dialog and waits until it has ended; its result.
    int run(CMakeTlsDlg &dialog);
    // Finds a child by its object name, which is the control number in decimal. The result is null
    // when no child of that type has the number, and the callers use it unchecked.
    template <typename Widget> static Widget *control(const QDialog &dialog, int id)
    {
        return dialog.findChild<Widget *>(QString::number(id));
    }
    static void clickCancel(const QDialog &dialog);

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_output;
    std::unique_ptr<GuiCheckingPrompt> m_prompt;
};

// Qt Test runs this before each test function and again for each data row, so no row sees the
// files or prompt calls of another. A check that fails here keeps the test itself from running.
void TestMakeTlsDlg::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_output = std::make_unique<QTemporaryDir>();
    m_prompt = std::make_unique<GuiCheckingPrompt>();
    ReleaseDataFiles();
    const QString folder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
    QVERIFY(CreateFolder(folder));
    for (const InspectionFixture &pc : ThreeInspections())
        QVERIFY(WriteInspectionFile(folder + pc.name, pc));
    // The file exists and can be opened, but its content is no inspection data. That makes it fail
    // on reading rather than on being absent.
    QFile damaged(folder + kUnreadable);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not an inspection file");
    damaged.close();
    QVERIFY(!WriteCheckOutFixture(kIptFolder, kWithoutPc, kWithoutPcText).isEmpty());
}

void TestMakeTlsDlg::cleanup()
{
    // Checked here rather than in each test, so every test and data row also proves that the
    // worker's questions reached the GUI thread. It must come before the prompt is reset.
    QCOMPARE(m_prompt->callsOffGuiThread, 0);
    m_prompt.reset();
    ReleaseDataFiles();
    // The folders and the key go in the reverse of the order in which init made them, after the
    // data files are released.
    m_output.reset();
    m_key.reset();
    m_program.reset();
}

std::unique_ptr<CMakeTlsDlg> TestMakeTlsDlg::makeDialog(const QStringList &names)
{
    return std::make_unique<CMakeTlsDlg>(names, totalsPath(), *m_prompt);
}

// The spy is connected before the dialog opens, so an end during open() is caught too. In that
// case wait() may time out although the signal is already recorded, hence the second condition. A
// result of -1 matches neither Accepted (1) nor Rejected (0), so a timeout fails the caller's
// comparison.
int TestMakeTlsDlg::run(CMakeTlsDlg &dialog)
{
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    if (!finished.wait(kRunTimeoutMs) && finished.isEmpty())
        return -1;
    return finished.first().first().toInt();
}

// Handles the pending events after the click, so the caller can read the dialog's changed status
// while the worker is still waiting.
void TestMakeTlsDlg::clickCancel(const QDialog &dialog)
{
    QTest::mouseClick(control<QPushButton>(dialog, CMakeTlsDlg::kCancelId), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestMakeTlsDlg::mergesThreeFilesShowingEachStep()
{
    const auto dialog = makeDialog({kPcA, kPcB, kPcC});
    QCOMPARE(control<QLabel>(*dialog, CMakeTlsDlg::kCounterId)->text(), u"0/3"_s);
    QCOMPARE(control<QLabel>(*dialog, CMakeTlsDlg::kPercentId)->text(), u"0.00%"_s);
    QCOMPARE(control<QLabel>(*dialog, CMakeTlsDlg::kStatusId)->text(), CMakeTlsDlg::kStartText);
    auto *bar = control<CProgressCtrlWithText>(*dialog, CMakeTlsDlg::kProgressId);
    // The bar counts files, not percent, so its upper end equals the length of the list.
    QCOMPARE(bar->GetUpper(), 3);

    QStringList steps;
    int stepsOffGuiThread = 0;
    // A direct connection runs the lambda on whichever thread moves the bar, which is what makes
    // the thread count meaningful. A queued one would run on the test's own thread and count
    // nothing. It also reads the labels at the very moment of the step, so the dialog has to set
    // all three before it moves the bar.
    connect(
        bar, &QProgressBar::valueChanged, this,
        [&](int position) {
            stepsOffGuiThread += onGuiThread() ? 0 : 1;
            steps << control<QLabel>(*dialog, CMakeTlsDlg::kStatusId)->text() + u' '
                         + control<QLabel>(*dialog, CMakeTlsDlg::kCounterId)->text() + u' '
                         + control<QLabel>(*dialog, CMakeTlsDlg::kPercentId)->text();
            // Takes the picture at the middle step, with the merge visibly under way. A failed
            // check leaves only the lambda, but the test is still marked as failed.
            if (position == 2)
                QVERIFY(dialog->grab().save(QStringLiteral(QMK_BINARY_DIR "/make_tls_dlg.png")));
        },
        Qt::DirectConnection);

    QCOMPARE(run(*dialog), int(QDialog::Accepted));
    // The percentage is position / count with two decimals: 1/3 gives 33.33%, 2/3 gives 66.67%.
    // The list also proves that each file makes exactly one step, in the order given.
    QCOMPARE(steps,
             (QStringList{u"pc-a.ipt 1/3 33.33%"_s, u"pc-b.ipt 2/3 66.67%"_s, u"pc-c.ipt 3/3 100.00%"_s}));
    QCOMPARE(stepsOffGuiThread, 0);
    QCOMPARE(control<QLabel>(*dialog, CMakeTlsDlg::kStatusId)->text(), MakeTlsWorker::kDoneText);
    // Reads the file back from disk, so the check covers what was saved and not what the worker
    // held in memory.
    CFileTLS totals;
    QVERIFY(totals.Open(totalsPath(), true));
    QCOMPARE(totals.UserInfo()->GetRowCount(), 3);
    QCOMPARE(m_prompt->script.messages, QStringList());
}

// With no files there is no step to report, yet the merge still ends as accepted and writes a
// totals file that has one header row and no other rows.
void TestMakeTlsDlg::emptyListWritesOnlyTheHeader()
{
    const auto dialog = makeDialog({});
    QCOMPARE(control<QLabel>(*dialog, CMakeTlsDlg::kCounterId)->text(), u"0/0"_s);
    QCOMPARE(run(*dialog), int(QDialog::Accepted));
    CFileTLS totals;
    QVERIFY(totals.Open(totalsPath(), true));
    QCOMPARE(totals.Header()->GetRowCount(), 1);
    QCOMPARE(totals.Header()->GetValue(0, u"QuillmarkVer"_s), kTotalsHeaderVersion);
    QCOMPARE(totals.UserInfo()->GetRowCount(), 0);
    QCOMPARE(totals.SwList()->GetRowCount(), 0);
    QCOMPARE(totals.PcHistory()->GetRowCount(), 0);
}

void TestMakeTlsDlg::stopsWithoutATotalsFile_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("cancelWhileAsked");
    QTest::addColumn<QString>("asked");
    // The bar's position when the run stops. A file's step is counted before its failure is told,
    // so a failure in file 1 leaves 1, and reading file 2 would have moved it to 2.
    QTest::addColumn<int>("lastPosition");

    QTest::newRow("cancel while file 1 is told unreadable: file 2 is never read")
        << QStringList{kUnreadable, kPcB, kPcC} << true << kIptUnreadableMessage.arg(kUnreadable) << 1;
    QTest::newRow("cancel while the last file is told unreadable: nothing is saved")
        << QStringList{kPcA, kPcB, kUnreadable} << true << kIptUnreadableMessage.arg(kUnreadable) << 3;
    QTest::newRow("a file that cannot be added, answered Yes: stops")
        << QStringList{kPcA, kWithoutPc, kPcC} << false << AddFailureQuestion(kWithoutPc) << 2;
}

void TestMakeTlsDlg::stopsWithoutATotalsFile()
{
    QFETCH(QStringList, names);
    QFETCH(bool, cancelWhileAsked);
    QFETCH(QString, asked);
    QFETCH(int, lastPosition);

    const auto dialog = makeDialog(names);
    // One Yes for the row that asks about a file that cannot be added. The unreadable rows only
    // show a message and take no answer.
    m_prompt->script.answers = {true};
    QString statusAfterCancel;
    if (cancelWhileAsked)
        m_prompt->onAsk = [&] {
            clickCancel(*dialog);
            // Read while the message is still up, since the stopping text is a passing state
            // between the click and the end of the worker.
            statusAfterCancel = control<QLabel>(*dialog, CMakeTlsDlg::kStatusId)->text();
        };

    QCOMPARE(run(*dialog), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(totalsPath()));
    // The two lists are joined so that one comparison covers both kinds of row. Exactly one text
    // may appear in all, which also shows that no later file was reported.
    QCOMPARE(m_prompt->script.messages + m_prompt->script.questions, QStringList{asked});
    QCOMPARE(control<CProgressCtrlWithText>(*dialog, CMakeTlsDlg::kProgressId)->GetPos(), lastPosition);
    if (cancelWhileAsked)
        QCOMPARE(statusAfterCancel, CMakeTlsDlg::kStoppingText);
}

void TestMakeTlsDlg::firstClosingMessageDecides_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("result");

    QTest::newRow("done, then cancel: OK")
        << CMakeTlsDlg::kMsgMergeDone << CMakeTlsDlg::kMsgMergeStop << int(QDialog::Accepted);
    QTest::newRow("cancel, then done: Cancel")
        << CMakeTlsDlg::kMsgMergeStop << CMakeTlsDlg::kMsgMergeDone << int(QDialog::Rejected);
}

void TestMakeTlsDlg::firstClosingMessageDecides()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, result);

    const auto dialog = makeDialog({kPcA, kPcB, kPcC});
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->open();
    // Events of equal priority are delivered in the order they were posted, so the first one here
    // is the first the dialog sees. Qt takes ownership of posted events and deletes them, hence
    // the plain new.
    QCoreApplication::postEvent(dialog.get(), new QEvent(static_cast<QEvent::Type>(first)));
    QCoreApplication::postEvent(dialog.get(), new QEvent(static_cast<QEvent::Type>(second)));
    QVERIFY(finished.wait(kRunTimeoutMs));
    QCOMPARE(finished.first().first().toInt(), result);
    // The worker was stopped before its first file and has ended; the dialog ended once.
    QVERIFY(!QFile::exists(totalsPath()));
    // Leaves time for the second message to be handled. A dialog that ended again would bring the
    // count to 2.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
}

// A plain QDialog rejects on Escape and presses its default button on Enter, either of which would
// break off the merge. The keys go to the dialog first and then to the Cancel button itself. The
// accepted result and the totals file show that the merge ran to its end.
void TestMakeTlsDlg::enterAndEscapeDoNotClose()
{
    const auto dialog = makeDialog({kPcA, kPcB, kPcC});
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->open();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dialog.get(), key);
    QTest::keyClick(control<QPushButton>(*dialog, CMakeTlsDlg::kCancelId), Qt::Key_Return);
    QVERIFY(finished.wait(kRunTimeoutMs));
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(totalsPath()));
}

void TestMakeTlsDlg::deletingTheDialogWhileItsWorkerWaitsOnAQuestion()
{
    // Ownership leaves the unique_ptr because the hook deletes the dialog itself. The QPointer
    // turns null at that moment, which is what the wait below looks for.
    QPointer<CMakeTlsDlg> dialog = makeDialog({kPcA, kUnreadable, kPcC}).release();
    // Deletes the dialog while its worker is blocked on the message about the second file. The
    // deletion must not wait for an answer that can only come after this hook returns.
    m_prompt->onAsk = [&] { delete dialog.data(); };
    dialog->open();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kRunTimeoutMs);
    // Handles what was still queued when the dialog went, so that a late event to a deleted object
    // would show up within this test.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(totalsPath()));
    QCOMPARE(m_prompt->script.messages, QStringList{kIptUnreadableMessage.arg(kUnreadable)});
}

QTEST_MAIN(TestMakeTlsDlg)
#include "test_make_tls_dlg.moc"
