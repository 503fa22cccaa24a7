// Drops on the lists of the result view: the action a drag shows, and what a drop of checklist rows
// asks, tells and adds once the event loop runs again (never inside the drop itself).
//
// The checklist (ChecklistFixtureRows) has six rows; rows 0 ("가람 워드") and 2 are programs the
// result (RstFixture::ResultText: four programs, three PCs, eight installations) has not.
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_drop.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/core/checklist_payload.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/checklist_fixture.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Object name of the radio button that showPcView clicks. The controls are found by their number
// written as text.
constexpr int kPcViewRadioId = 26664;
// Row counts of the result before a drop. The tests add the expected number of new programs to
// both, so a changed fixture result needs new values here.
constexpr int kPrograms = 4;
constexpr int kInstallations = 8;
// Both actions are offered, so the action an event ends with is the choice of the list and not the
// only one open to it.
constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction;

const QString kCheck = QString::fromUtf16(kChecklistDragFormat);
const QString kRst = QString::fromUtf16(kRstDragFormat);

// Positions go to the encoder as given, with no range check here, so that tests can also ask for
// rows such as -1 or 6 that the checklist does not have.
QByteArray checklistRows(const QList<int> &positions)
{
    return EncodeChecklistPayload({ChecklistKind::Programs, positions});
}

// A payload with the right tag and kind whose count claims 10^9 rows while a single position
// follows. The reader has to notice the mismatch from the bytes at hand and must not trust the
// count.
QByteArray hugeCount()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << kFromChecklistTag << qint32(1'000'000'000) << qint32(ChecklistKind::Programs) << qint32(0);
    return bytes;
}

std::unique_ptr<QMimeData> mimeOf(const QString &format, const QByteArray &bytes)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(format, bytes);
    return mime;
}

} // namespace

class TestRstTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dragShowsCopyOrMove_data();
    void dragShowsCopyOrMove();
    void dropOfChecklistRows_data();
    void dropOfChecklistRows();
    void questionsComeAfterTheDrop();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    void showPcView(const QList<int> &selectedPcs) const;
    // Enters the viewport of list with mime and drops there, as a drag does: Qt hands the drop to the
    // widget that took the enter. True when both were accepted.
    static bool drop(CQmkListCtrl &list, const QMimeData &mime, Qt::KeyboardModifiers modifiers = {});
    int programCount() const { return m_view->document->GetRst().SwList()->GetRowCount(); }
    int installationCount() const { return m_view->document->GetRst().PcHistory()->GetRowCount(); }

    std::unique_ptr<RstViewFixture> m_view;
};

// The fixture comes first because ShowResult belongs to it, and the checklist and package files
// are written before the result is shown. A failed QVERIFY here makes Qt Test skip the test
// function.
void TestRstTarget::init()
{
    m_view = std::make_unique<RstViewFixture>();
    ReleaseDataFiles();
    QVERIFY(WriteChecklistFixture(ChecklistFixtureRows()));
    QVERIFY(WritePackageFixture());
    QVERIFY(m_view->ShowResult());
}

// The frame goes before the document it shows, and the data files are released while the rest of
// the fixture still stands.
void TestRstTarget::cleanup()
{
    m_view->frame.reset();
    m_view->document.reset();
    ReleaseDataFiles();
    m_view.reset();
}

// Switches to the PC view by a real click and then adds the rows to the selection one by one.
// Select without Clear keeps the earlier rows, so {0, 2} ends with two PCs selected. An empty list
// selects nothing, and the "no PC" case relies on the switch itself leaving no PC selected.
void TestRstTarget::showPcView(const QList<int> &selectedPcs) const
{
    QTest::mouseClick(view().findChild<QRadioButton *>(QString::number(kPcViewRadioId)), Qt::LeftButton);
    QItemSelectionModel &selection = *view().TopList()->selectionModel();
    for (const int row : selectedPcs)
        selection.select(view().TopList()->model()->index(row, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool TestRstTarget::drop(CQmkListCtrl &list, const QMimeData &mime, Qt::KeyboardModifiers modifiers)
{
    QWidget &viewport = *list.viewport();
    const QPoint place = viewport.rect().center();
    QDragEnterEvent enter(place, kOffered, &mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&viewport, &enter);
    // A refused enter ends the drag, so no drop is sent.
    if (!enter.isAccepted())
        return false;
    QDropEvent event(place, kOffered, &mime, Qt::LeftButton, modifiers);
    // Cleared before sending, so that a true result can come only from a handler that accepted the
    // drop.
    event.setAccepted(false);
    QApplication::sendEvent(&viewport, &event);
    return event.isAccepted();
}

void TestRstTarget::dragShowsCopyOrMove_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lowerList");
    QTest::addColumn<bool>("acceptsDrops");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::DropAction>("action"); // IgnoreAction: refused

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // This row and the next differ in the modifier alone: with the same rows and the same offer,
    // Ctrl gives a copy and no key gives a move.
    QTest::newRow("checklist rows with Ctrl: copy") << kCheck << false << true << ctrl << Qt::CopyAction;
    QTest::newRow("checklist rows without Ctrl: move")
        << kCheck << false << true << Qt::KeyboardModifiers() << Qt::MoveAction;
    QTest::newRow("the lower list too") << kCheck << true << true << ctrl << Qt::CopyAction;
    QTest::newRow("a result: move") << kRst << false << true << Qt::KeyboardModifiers() << Qt::MoveAction;
    QTest::newRow("text: refused") << u"text/plain"_s << false << true << ctrl << Qt::IgnoreAction;
    QTest::newRow("a list that takes no drops: refused")
        << kCheck << false << false << ctrl << Qt::IgnoreAction;
}

void TestRstTarget::dragShowsCopyOrMove()
{
    QFETCH(QString, format);
    QFETCH(bool, lowerList);
    QFETCH(bool, acceptsDrops);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::DropAction, action);

    // The result opens with the lower list hidden. This shows it, so that the lower-list case has
    // a visible target.
    view().OnInstallsToggle();
    CQmkListCtrl &list = *(lowerList ? view().BottomList() : view().TopList());
    // Set on the list although the events go to its viewport: the refusal has to follow the
    // setting of the list.
    list.setAcceptDrops(acceptsDrops);
    QWidget &viewport = *list.viewport();
    // The bytes are checklist rows whatever the format, even for the result and text cases. What
    // the drag shows therefore depends on the format and not on the content.
    const std::unique_ptr<QMimeData> mime = mimeOf(format, checklistRows({0}));
    const QPoint place = viewport.rect().center();
    QDragEnterEvent enter(place, kOffered, mime.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(&viewport, &enter);
    QCOMPARE(enter.isAccepted(), action != Qt::IgnoreAction);
    // After a refused enter there is no action to compare, and no move or leave follows.
    if (action == Qt::IgnoreAction)
        return;
    QCOMPARE(enter.dropAction(), action);
    QDragMoveEvent move(place, kOffered, mime.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(&viewport, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(move.dropAction(), action);
    // Ends the drag without a drop, as the counterpart of the accepted enter.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&viewport, &leave);
}

// The column answer is the scripted reply to the question, and asked tells whether the question is
// expected at all. An empty message means that nothing is told.
void TestRstTarget::dropOfChecklistRows_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QList<int>>("selectedPcs");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("addedPrograms");

    const QList<int> onePc{1};
    const QByteArray newProgram = checklistRows({0});
    QTest::newRow("PC view, one PC: the program added")
        << true << onePc << kCheck << newProgram << true << true << QString() << 1;
    // The number of selected PCs is judged after the question: the user is asked, says Yes and
    // only then learns that nothing was added.
    QTest::newRow("PC view, two PCs: told, nothing added")
        << true << QList<int>{0, 2} << kCheck << newProgram << true << true << kRstDropManyPcsMessage << 0;
    QTest::newRow("PC view, no PC: told, nothing added")
        << true << QList<int>() << kCheck << newProgram << true << true << kRstDropNoPcMessage << 0;
    QTest::newRow("answering No adds nothing")
        << true << onePc << kCheck << newProgram << false << true << QString() << 0;
    QTest::newRow("SW view, answering No adds nothing")
        << false << QList<int>() << kCheck << newProgram << false << true << QString() << 0;
    // The checklist has rows 0 to 5, so of these four positions only 2 is left and one program is
    // added. A bad position costs that row and not the whole drop.
    QTest::newRow("negative and too-large rows skipped")
        << true << onePc << kCheck << checklistRows({-1, 2, 6, 1'000'000}) << true << true << QString() << 1;
    // The payload can be read, so the question still comes. With -1 and 6 skipped no row is left,
    // and the failure message follows.
    QTest::newRow("only rows outside the checklist: nothing to add")
        << true << onePc << kCheck << checklistRows({-1, 6}) << true << true << kRstDropFailedMessage << 0;
    // Without its last byte the only position is incomplete. The payload is judged before the
    // question, so the user is not asked about rows that cannot be read.
    QTest::newRow("truncated payload: told, nothing asked")
        << true << onePc << kCheck << newProgram.chopped(1) << true << false << kRstDropUnreadableMessage
        << 0;
    QTest::newRow("count 10^9: told, nothing asked")
        << true << onePc << kCheck << hugeCount() << true << false << kRstDropUnreadableMessage << 0;
    // The list accepts this format on enter and on drop, yet no question follows, only the failure
    // message.
    QTest::newRow("a result alone: ignored")
        << true << onePc << kRst << QByteArray("rst") << true << false << kRstDropFailedMessage << 0;
}

void TestRstTarget::dropOfChecklistRows()
{
    QFETCH(bool, pcView);
    QFETCH(QList<int>, selectedPcs);
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QFETCH(int, addedPrograms);

    if (pcView)
        showPcView(selectedPcs);
    m_view->prompt->answers = {answer};
    // The mime data is a temporary that is gone when this statement ends, before the event loop
    // runs. Whatever the later work needs must have been taken from it during the drop.
    QVERIFY(drop(*view().TopList(), *mimeOf(format, bytes), Qt::ControlModifier));
    // Runs the work that the drop put off; the question, the message and the new rows appear only
    // here.
    QCoreApplication::processEvents();

    QCOMPARE(m_view->prompt->questions, asked ? QStringList{kRstDropQuestion} : QStringList());
    QCOMPARE(m_view->prompt->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(programCount(), kPrograms + addedPrograms);
    // One PC is selected in the cases that add something, so each new program brings exactly one
    // installation.
    QCOMPARE(installationCount(), kInstallations + addedPrograms);
    // A drop that adds nothing must leave the document unmodified, or closing it would ask about
    // changes nobody made.
    QCOMPARE(m_view->document->IsModified(), addedPrograms > 0);
}

// Checks the state on both sides of the event loop. Right after the drop nothing is asked and the
// result still has four programs; afterwards there is one question for both rows and 4 + 2 = 6
// programs.
void TestRstTarget::questionsComeAfterTheDrop()
{
    showPcView({1});
    m_view->prompt->answers = {true};
    QVERIFY(drop(*view().BottomList(), *mimeOf(kCheck, checklistRows({0, 2}))));
    QVERIFY2(m_view->prompt->questions.isEmpty(), "nothing is asked inside the source's drag");
    QCOMPARE(programCount(), kPrograms);

    QCoreApplication::processEvents();
    QCOMPARE(m_view->prompt->questions, QStringList{kRstDropQuestion});
    QCOMPARE(programCount(), kPrograms + 2);
    // Adding the programs must not lose the selected PC, which the user needs for the next drop.
    QCOMPARE(view().TopList()->SelectedRows(), QList<int>{1});
}

QTEST_MAIN(TestRstTarget)
#include "test_rst_target.moc"
