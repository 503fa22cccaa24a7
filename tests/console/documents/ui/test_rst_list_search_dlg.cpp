// The "RST 검색" dialog of the main frame over result documents: the search in the upper list of the
// current result, its keys, its case box in QmkSetting.ini, and its controls following the current
// document.
//
// The result (RstFixture::ResultText) as the lists show it:
//   SW view (cells 3, 4)                     PC view (cells 1, 2, 3; cell 4 the address)
//   0  Bluefin    Bluefin PDF Pro             0  총무팀  김철수  GA-01   10.0.0.11
//   1  Hanbit     Hanbit Word 2022            1  총무팀  이영희  GA-02   10.0.0.12
//   2  Northwind  Northwind Viewer            2  개발팀  박민수  DEV-01  10.0.0.21
//   3  Microsoft  Windows 10 Pro

#include "common/platform/profile_file.h"
#include "console/documents/core/rst_search.h"
#include "console/documents/core/rst_search_setting.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_list_search_dlg.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/main_frame.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Stands for no row both as the selection before a search and as its expected result; real rows
// count from 0.
constexpr int kNone = -1;
constexpr int kPcViewRadioId = 26664;

// The ways to start a search. Two go through the buttons and two through keys sent to the text
// field.
enum class Trigger { PreviousButton, NextButton, Enter, ShiftEnter };

// Process runner for the main frame that starts nothing: a program lookup gives an empty path and
// a run reports an outcome built from false.
class NoProcesses final : public ProcessRunner
{
public:
    QString FindProgram(const QString &) const override { return {}; }
    ProcessOutcome Run(const QString &, const QStringList &) override { return {false, {}}; }
    ProcessOutcome StartDetached(const QString &, const QStringList &, const QString &) override
    {
        return {false, {}};
    }
};

// A totals document as the frame sees it: it opens any file and shows a label.
class TotalsDocument final : public ConsoleDocument
{
public:
    DocumentType Type() const override { return DocumentType::Tls; }
    QString Path() const override { return m_path; }
    QString Title() const override { return m_path; }
    // Together with CanClose below, this lets a totals document be closed without asking about
    // unsaved changes.
    bool IsModified() const override { return false; }
    bool Open(const QString &path, UserPrompt &) override
    {
        // The file itself is not read, so a path to a file that was never written opens too.
        m_path = path;
        return true;
    }
    // A plain label instead of a CRstFrame, which is why currentView() gives null while totals are
    // current.
    QWidget *CreateView(QWidget *parent) override { return new QLabel(m_path, parent); }
    bool CanClose(UserPrompt &) override { return true; }

private:
    QString m_path;
};

// Controls are looked up by object name, which is their numeric id in decimal.
QString id(int number)
{
    return QString::number(number);
}

} // namespace

// Lets Trigger be a column type in the test data. The macro specialises a Qt template and so has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class TestRstListSearchDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void searchInTheUpperList_data();
    void searchInTheUpperList();
    void emptyTextIsTold();
    void caseBoxIsStoredAtOnce();
    void oneDialogUntilClosed();
    void controlsFollowTheCurrentDocument();

private:
    // Opens name as a result (written first) or, for a .tls name, as totals; null when it fails.
    ConsoleDocument *open(const QString &name);
    CRstView *currentView() const;
    // Ctrl+F in the current result view; the frame's dialog.
    CRstListSearchDlg *requestSearch();
    // The state of the search text and the two buttons, which move together; nullopt when they differ.
    std::optional<bool> searchEnabled(const CRstListSearchDlg &dialog) const;
    void search(CRstListSearchDlg &dialog, const QString &text, Trigger trigger) const;

    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<ScopedProgramFolder> m_folder;
    ScriptedPrompt m_prompt;
    NoProcesses m_processes;
    // Declared last and therefore destroyed first, before the prompt and the process runner handed
    // to its constructor.
    std::unique_ptr<CMainFrame> m_frame;
};

void TestRstListSearchDlg::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_folder = std::make_unique<ScopedProgramFolder>();
    // Clears the messages of the previous test row, since the tests compare the whole message
    // list. Assigning keeps the object in place for the frame and the document factory below,
    // which use this same member.
    m_prompt = ScriptedPrompt();
    m_frame = std::make_unique<CMainFrame>(m_prompt, m_processes);
    DocumentRegistry &documents = m_frame->Documents();
    // Documents made by this factory share the prompt with the frame, so whatever either of them
    // reports ends up in one list.
    documents.RegisterType(DocumentType::Rst, [this] { return std::make_unique<CRstDoc>(m_prompt); });
    documents.RegisterType(DocumentType::Tls, [] { return std::make_unique<TotalsDocument>(); });
    m_frame->SetRstSearchDlgFactory(&MakeRstListSearchDlg);
    m_frame->resize(1200, 900);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void TestRstListSearchDlg::cleanup()
{
    // Released in the reverse order of init(), so the frame and its documents go while the folder
    // and the key still exist.
    m_frame.reset();
    m_folder.reset();
    m_key.reset();
}

ConsoleDocument *TestRstListSearchDlg::open(const QString &name)
{
    const QString path = m_folder->path() + name;
    // A .rst file is written anew on every call, even if that document is already open; the
    // content is the same each time. For other names nothing is written.
    if (name.endsWith(u".rst"_s) && !WriteScrambledFixture(path, RstFixture::ResultText()))
        return nullptr;
    return m_frame->Documents().OpenDocumentFile(path);
}

CRstView *TestRstListSearchDlg::currentView() const
{
    const QMdiSubWindow *window = m_frame->MdiArea().currentSubWindow();
    // Null when no window is current or when its widget is not a result frame. Tests that
    // dereference the view open a result first.
    const auto *frame = window ? qobject_cast<const CRstFrame *>(window->widget()) : nullptr;
    return frame ? frame->View() : nullptr;
}

CRstListSearchDlg *TestRstListSearchDlg::requestSearch()
{
    // The key goes to the current view, so a result has to be the current document when this is
    // called.
    QTest::keyClick(currentView(), Qt::Key_F, Qt::ControlModifier);
    // Returns the dialog the frame holds after the key, whether it was just made or already open;
    // no dialog gives null.
    return qobject_cast<CRstListSearchDlg *>(m_frame->RstSearchDlg());
}

std::optional<bool> TestRstListSearchDlg::searchEnabled(const CRstListSearchDlg &dialog) const
{
    const bool text = dialog.findChild<QLineEdit *>(id(CRstListSearchDlg::kTextId))->isEnabled();
    const bool previous = dialog.findChild<QPushButton *>(id(CRstListSearchDlg::kPreviousId))->isEnabled();
    const bool next = dialog.findChild<QPushButton *>(id(CRstListSearchDlg::kNextId))->isEnabled();
    // A mixed state, such as an enabled text field with a disabled button, becomes nullopt. That
    // equals neither true nor false, so a comparison with either one fails.
    return text == previous && text == next ? std::optional(text) : std::nullopt;
}

void TestRstListSearchDlg::search(CRstListSearchDlg &dialog, const QString &text, Trigger trigger) const
{
    auto *edit = dialog.findChild<QLineEdit *>(id(CRstListSearchDlg::kTextId));
    // Replaces the text of an earlier search. The button click below has an effect only while the
    // button is enabled.
    edit->setText(text);
    switch (trigger) {
    case Trigger::PreviousButton:
    case Trigger::NextButton:
        QTest::mouseClick(dialog.findChild<QPushButton *>(id(trigger == Trigger::PreviousButton
                                                                 ? CRstListSearchDlg::kPreviousId
                                                                 : CRstListSearchDlg::kNextId)),
                          Qt::LeftButton);
        break;
    case Trigger::Enter:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case Trigger::ShiftEnter:
        // Key_Enter is the keypad key, while the case above sends Key_Return, so both Enter keys
        // are exercised.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::ShiftModifier);
        break;
    }
}

void TestRstListSearchDlg::searchInTheUpperList_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<int>("found"); // the selected row afterwards
    QTest::addColumn<QString>("message");

    // The expected message is this fixed part followed directly by the search text.
    const QString notFound = QString::fromUtf16(kSearchNotFoundMessage);
    const Trigger next = Trigger::NextButton;
    const Trigger previous = Trigger::PreviousButton;
    QTest::newRow("lower-case text finds capitals")
        << false << kNone << u"hanbit"_s << false << next << 1 << QString();
    QTest::newRow("case-sensitive: lower case finds nothing")
        << false << kNone << u"hanbit"_s << true << next << kNone << notFound + u"hanbit"_s;
    QTest::newRow("case-sensitive: the same spelling")
        << false << kNone << u"Hanbit W"_s << true << next << 1 << QString();
    // The semicolon stands for the border between cells: the text matches the end of cell 3 and
    // the start of cell 4 in row 0.
    QTest::newRow("; across two cells")
        << false << kNone << u"bluefin;bluefin pdf"_s << false << next << 0 << QString();
    // Rows 0 and 3 contain "pro". The search starts after the selected row, so from row 0 it
    // passes 1 and 2 and stops at 3.
    QTest::newRow("next from a selection") << false << 0 << u"pro"_s << false << next << 3 << QString();
    // No wrapping round: row 0 would match, yet the search ends at the last row. The typed "PRO"
    // comes back in lower case in the message, because the search ignores case; the case-sensitive
    // row above gets its text back as typed.
    QTest::newRow("next on the last row keeps the selection and says not found")
        << false << 3 << u"PRO"_s << false << next << 3 << notFound + u"pro"_s;
    QTest::newRow("backward with none selected starts at the last row")
        << false << kNone << u"pro"_s << false << previous << 3 << QString();
    QTest::newRow("backward from a selection")
        << false << 3 << u"pro"_s << false << previous << 0 << QString();
    QTest::newRow("Enter runs 다음") << false << 0 << u"pro"_s << false << Trigger::Enter << 3 << QString();
    QTest::newRow("Shift+Enter runs 이전")
        << false << 3 << u"pro"_s << false << Trigger::ShiftEnter << 0 << QString();
    QTest::newRow("PC view: the computer name, other case")
        << true << kNone << u"dev-01"_s << false << next << 2 << QString();
    // Row 0 has the same group but another user, so the group alone would stop there; both parts
    // together match row 1 only.
    QTest::newRow("PC view: group and user name across cells")
        << true << kNone << u"총무팀;이영희"_s << false << next << 1 << QString();
    // Row 1 is in this group as well, but the selected row itself is not searched, so the result
    // is row 0.
    QTest::newRow("PC view: backward to the group")
        << true << 1 << u"총무팀"_s << false << previous << 0 << QString();
    // The address is in cell 4, and the search covers cells 1 to 3 of this view, although all
    // three rows would match.
    QTest::newRow("PC view: the address is not searched")
        << true << kNone << u"10.0.0"_s << false << next << kNone << notFound + u"10.0.0"_s;
}

void TestRstListSearchDlg::searchInTheUpperList()
{
    QFETCH(bool, pcView);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(Trigger, trigger);
    QFETCH(int, found);
    QFETCH(QString, message);

    QVERIFY(open(u"audit.rst"_s));
    CRstView &view = *currentView();
    if (pcView)
        QTest::mouseClick(view.findChild<QRadioButton *>(id(kPcViewRadioId)), Qt::LeftButton);
    // Selected after the switch of view, because the row numbers refer to the list of the view now
    // shown.
    if (selected != kNone)
        view.TopList()->selectRow(selected);
    CRstListSearchDlg *dialog = requestSearch();
    QVERIFY(dialog);
    // Set for both values, so the outcome does not depend on what the settings file holds.
    dialog->findChild<QCheckBox *>(id(CRstListSearchDlg::kCaseSensitiveId))->setChecked(caseSensitive);

    search(*dialog, text, trigger);
    // The complete list is compared, so a hit must replace the old selection instead of adding to
    // it.
    QCOMPARE(view.TopList()->SelectedRows(), found == kNone ? QList<int>() : QList<int>{found});
    // The current row has to move with the selection; a selection change alone could leave the
    // keyboard position behind.
    if (found != kNone)
        QCOMPARE(view.TopList()->currentIndex().row(), found);
    // A hit must produce no message at all, and a miss exactly one.
    QCOMPARE(m_prompt.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestRstListSearchDlg::emptyTextIsTold()
{
    QVERIFY(open(u"audit.rst"_s));
    // A selection to lose: the check at the end shows that an empty search leaves row 2 selected.
    currentView()->TopList()->selectRow(2);
    CRstListSearchDlg *dialog = requestSearch();
    QVERIFY(dialog);
    search(*dialog, QString(), Trigger::Enter);
    QCOMPARE(m_prompt.messages, QStringList{QString::fromUtf16(kSearchTextMissingMessage)});
    QCOMPARE(currentView()->TopList()->SelectedRows(), QList<int>{2});
}

void TestRstListSearchDlg::caseBoxIsStoredAtOnce()
{
    ProfileFile settings = QmkSettingFile();
    // Stored before the dialog exists, because the box takes its state from the file when the
    // dialog is made.
    QVERIFY(WriteSearchCaseSensitive(settings, true));
    QVERIFY(open(u"audit.rst"_s));
    CRstListSearchDlg *dialog = requestSearch();
    QVERIFY(dialog);
    auto *box = dialog->findChild<QCheckBox *>(id(CRstListSearchDlg::kCaseSensitiveId));
    QVERIFY2(box->isChecked(), "the box starts as stored");

    QTest::mouseClick(box, Qt::LeftButton);
    // Read from the file while the dialog is still open, so the value must have been written by
    // the click itself and not on closing.
    QCOMPARE(settings.Read(kRstSection, kSearchCaseSensitiveKey), u"0"_s);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(settings.Read(kRstSection, kSearchCaseSensitiveKey), u"1"_s);
}

void TestRstListSearchDlg::oneDialogUntilClosed()
{
    QVERIFY(open(u"audit.rst"_s));
    // A QPointer turns null when the dialog is destroyed, which makes the check after Esc possible
    // without touching a deleted object.
    const QPointer<CRstListSearchDlg> dialog = requestSearch();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->objectName(), id(CRstListSearchDlg::kDialogId));
    QCOMPARE(dialog->pos(), CRstListSearchDlg::kPlace);
    // A second request while the dialog is open must return the same object.
    QCOMPARE(requestSearch(), dialog.data());

    QTest::keyClick(dialog, Qt::Key_Escape);
    // The dialog is deleted through a posted event that the test has to deliver itself, as no
    // event loop runs between these lines.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(dialog.isNull(), "Esc destroys the dialog");
    // The frame must forget the destroyed dialog; otherwise the request below would be given the
    // old pointer instead of a new dialog.
    QVERIFY(!m_frame->RstSearchDlg());
    QVERIFY(requestSearch());
}

void TestRstListSearchDlg::controlsFollowTheCurrentDocument()
{
    ConsoleDocument *first = open(u"first.rst"_s);
    QVERIFY(first);
    CRstListSearchDlg *dialog = requestSearch();
    QVERIFY(dialog);
    QCOMPARE(searchEnabled(*dialog), true);

    ConsoleDocument *totals = open(u"totals.tls"_s);
    QVERIFY(totals);
    QCOMPARE(searchEnabled(*dialog), false);
    QVERIFY2(dialog->findChild<QCheckBox *>(id(CRstListSearchDlg::kCaseSensitiveId))->isEnabled(),
             "the case box stays enabled");
    // Setting the text from code works on a disabled field. OnNext() is then called directly,
    // because a disabled button ignores clicks. With text present, a missing-text message cannot
    // be what is being tested.
    dialog->findChild<QLineEdit *>(id(CRstListSearchDlg::kTextId))->setText(u"pro"_s);
    dialog->OnNext();
    QVERIFY2(m_prompt.messages.isEmpty(), "with totals current, 다음 does nothing");

    // Opening a path that is already open returns the existing document and makes it current,
    // which enables the controls again.
    QCOMPARE(open(u"first.rst"_s), first); // brought forward
    QCOMPARE(searchEnabled(*dialog), true);
    ConsoleDocument *second = open(u"second.rst"_s);
    QVERIFY(second);
    QCOMPARE(searchEnabled(*dialog), true);
    // Three documents are open, but the totals do not count as results.
    QCOMPARE(m_frame->RstDocumentCount(), 2);

    // Once both results are closed, the totals become current and the controls go off while the
    // dialog stays open.
    QVERIFY(m_frame->Documents().Close(first));
    QVERIFY(m_frame->Documents().Close(second));
    QCOMPARE(m_frame->RstDocumentCount(), 0);
    QCOMPARE(m_frame->Documents().CurrentDocument(), totals);
    QCOMPARE(searchEnabled(*dialog), false);
    QVERIFY(m_frame->Documents().Close(totals));
    // With no document left at all, the controls have to stay disabled too.
    QCOMPARE(searchEnabled(*dialog), false);
}

QTEST_MAIN(TestRstListSearchDlg)
#include "test_rst_list_search_dlg.moc"
