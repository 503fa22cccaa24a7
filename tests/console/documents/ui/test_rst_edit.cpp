/*
 * Tests editing in the cells of the result view: a double click opens a line edit, and Enter,
 * Escape or a loss of focus ends it. The licence count can be edited in the SW view and the user
 * name in the PC view; other cells must not open an editor. After an edit the tests compare the
 * list, the table behind it, the modified flag and the prompt's messages, so a refused value has
 * to leave all the data as it was. Each test gets its own active window from init(), since focus
 * is part of what is checked.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_cell_edit.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;
constexpr int kEditorId = 1004;
constexpr int kLicenceColumn = 6;
constexpr int kUserNameColumn = 2;
constexpr int kWindowsRow = 3; // Windows 10 Pro: 3 installed, 2 genuine (sorted by PRODUCT)

// Reads neighbouring cells of one row, so that a count and the figures worked out from it can be
// compared in one go.
QStringList cells(const CQmkListCtrl &list, int row, int from, int count)
{
    QStringList texts;
    for (int column = from; column < from + count; ++column)
        texts << list.GetItemText(row, column);
    return texts;
}

} // namespace

class TestRstEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void licenceCount_data();
    void licenceCount();
    void escapeRestores();
    void focusLoss_data();
    void focusLoss();
    void noEditorElsewhere_data();
    void noEditorElsewhere();
    void userName_data();
    void userName();
    void screenshot();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CQmkListCtrl &list(int id) const { return *view().findChild<CQmkListCtrl *>(QString::number(id)); }
    QLineEdit *editor(int listId) const
    {
        // Looked up anew on each call and null while the list has no such child, which
        // editorOpen() allows for. Tests check editorOpen() before they use the pointer, or rely
        // on a double click that opens it.
        return list(listId).findChild<QLineEdit *>(QString::number(kEditorId));
    }
    bool editorOpen(int listId) const { return editor(listId) && editor(listId)->isVisible(); }
    void doubleClick(int listId, int row, int column);
    void toPcView();

    std::unique_ptr<RstViewFixture> m_view;
};

// The window has to be active: in an inactive one the editor would not get the keyboard focus, and
// focusLoss() would have no focus to take away.
void TestRstEdit::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    m_view->frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view->frame.get()));
}

void TestRstEdit::cleanup()
{
    m_view.reset();
}

// Clicks the middle of the cell. visualRect() is relative to the viewport, so that is where the
// event is sent.
void TestRstEdit::doubleClick(int listId, int row, int column)
{
    CQmkListCtrl &target = list(listId);
    const QRect cell = target.visualRect(target.model()->index(row, column));
    QTest::mouseDClick(target.viewport(), Qt::LeftButton, {}, cell.center());
}

// A failed QCOMPARE returns from this helper alone; it is recorded as a failure, but the calling
// test goes on.
void TestRstEdit::toPcView()
{
    QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    QCOMPARE(view().ViewMode(), int(CRstView::kPcView));
}

void TestRstEdit::licenceCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown"); // cells 6 to 8 once Enter is pressed
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("messages"); // told while the editor is open
    QTest::addColumn<QStringList>("notices");  // told after it has closed
    QTest::addColumn<bool>("modified");

    // With 3 installed and 2 genuine, 1 is missing, which is 33.3 percent. Typing 1 leaves 2 of 3
    // missing, 66.7 percent; typing 5 is lowered to 3, so none is missing.
    const QStringList before{u"2"_qs, u"1"_qs, u"33.3"_qs};
    QTest::newRow("more than installed")
        << u"5"_qs << QStringList{u"3"_qs, u"0"_qs, u"0"_qs} << false << QStringList()
        << QStringList{kRstLicenceCountLoweredMessage} << true;
    QTest::newRow("trimmed") << u" 1 "_qs << QStringList{u"1"_qs, u"2"_qs, u"66.7"_qs} << false
                             << QStringList() << QStringList() << true;
    // Entering the same number closes the editor but must not mark the document as modified.
    QTest::newRow("unchanged") << u"2"_qs << before << false << QStringList() << QStringList() << false;
    // A refused value keeps the editor open and leaves the row as it was, so the user can correct
    // it.
    QTest::newRow("not a number") << u"abc"_qs << before << true
                                  << QStringList{kRstLicenceCountMissingMessage} << QStringList() << false;
    QTest::newRow("empty") << QString() << before << true << QStringList{kRstLicenceCountMissingMessage}
                           << QStringList() << false;
}

void TestRstEdit::licenceCount()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(bool, open);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, notices);
    QFETCH(bool, modified);

    doubleClick(kSwListId, kWindowsRow, kLicenceColumn);
    QVERIFY(editorOpen(kSwListId));
    QCOMPARE(editor(kSwListId)->text(), u"2"_qs);
    QVERIFY(editor(kSwListId)->alignment() & Qt::AlignRight);
    QVERIFY(editor(kSwListId)->hasFocus());
    editor(kSwListId)->setText(typed);
    QTest::keyClick(editor(kSwListId), Qt::Key_Return);
    QCOMPARE(editorOpen(kSwListId), open);
    // Compared straight after the key press, before events are processed again: a refusal has to
    // be told by now, but the notice about a lowered count must not be.
    QCOMPARE(m_view->prompt->messages, messages);
    QCOMPARE(cells(list(kSwListId), kWindowsRow, kLicenceColumn, 3), shown);
    QCOMPARE(m_view->document->IsModified(), modified);
    // Lets events run until the notice arrives. For cases without one it passes at once.
    QTRY_COMPARE(m_view->prompt->messages, messages + notices);
    // The list row isn't used as a table row; the item's data gives it. The stored count must be
    // the one shown, so 3 and not the typed 5.
    const int swRow = list(kSwListId).GetShownItem(kWindowsRow)->GetData();
    QCOMPARE(m_view->document->GetRst().SwList()->GetValue(swRow, u"RIGHT_CNT"_qs), shown.front());
}

// Escape drops what was typed: no message, no change, and the cell shows the old count again.
void TestRstEdit::escapeRestores()
{
    doubleClick(kSwListId, kWindowsRow, kLicenceColumn);
    QTest::keyClicks(editor(kSwListId), u"1"_qs);
    QTest::keyClick(editor(kSwListId), Qt::Key_Escape);
    QVERIFY(!editorOpen(kSwListId));
    QCOMPARE(list(kSwListId).GetItemText(kWindowsRow, kLicenceColumn), u"2"_qs);
    QVERIFY(!m_view->document->IsModified());
    QVERIFY(m_view->prompt->messages.isEmpty());
}

void TestRstEdit::focusLoss_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("modified");

    QTest::newRow("accepted") << u"1"_qs << u"1"_qs << true;
    // Unlike Enter, losing the focus closes the editor even on a refused value; the old count
    // stays and nothing is told.
    QTest::newRow("refused silently") << u"abc"_qs << u"2"_qs << false;
}

void TestRstEdit::focusLoss()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, modified);

    doubleClick(kSwListId, kWindowsRow, kLicenceColumn);
    editor(kSwListId)->setText(typed);
    // Moves the focus to another widget of the view, as a mouse click would.
    view().findChild<QWidget *>(u"46720"_qs)->setFocus(Qt::MouseFocusReason);
    QVERIFY(!editorOpen(kSwListId));
    QCOMPARE(list(kSwListId).GetItemText(kWindowsRow, kLicenceColumn), stored);
    QCOMPARE(m_view->document->IsModified(), modified);
    QVERIFY(m_view->prompt->messages.isEmpty());
}

// The same list behaves differently in the two views, so both lists are tried in both. The licence
// column is closed to editing in the PC view, as the user name is in the SW view.
void TestRstEdit::noEditorElsewhere_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<int>("listId");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("belowRows"); // in the column, below the last row

    QTest::newRow("SW view, other column") << false << kSwListId << kLicenceColumn - 1 << false;
    QTest::newRow("SW view, installations") << false << kPcListId << kUserNameColumn << false;
    QTest::newRow("SW view, below the last row") << false << kSwListId << kLicenceColumn << true;
    QTest::newRow("PC view, other column") << true << kPcListId << kUserNameColumn + 1 << false;
    QTest::newRow("PC view, programs") << true << kSwListId << kLicenceColumn << false;
    QTest::newRow("PC view, below the last row") << true << kPcListId << kUserNameColumn << true;
}

void TestRstEdit::noEditorElsewhere()
{
    QFETCH(bool, pcView);
    QFETCH(int, listId);
    QFETCH(int, column);
    QFETCH(bool, belowRows);

    if (pcView)
        toPcView();
    else
        view().OnInstallsToggle();
    // A row of whichever list is on top is selected, so that the lower list has something to show;
    // the next check makes sure that the double click has a row to hit.
    list(view().TopList()->objectName().toInt()).selectRow(0);
    QVERIFY(list(listId).ShownRowCount() > 0);
    if (belowRows) {
        CQmkListCtrl &target = list(listId);
        const QRect last = target.visualRect(target.model()->index(target.ShownRowCount() - 1, column));
        // Ten pixels below the last row but still inside the viewport; outside it, the click would
        // prove nothing.
        const QPoint below(last.center().x(), last.bottom() + 10);
        QVERIFY(target.viewport()->rect().contains(below));
        QTest::mouseDClick(target.viewport(), Qt::LeftButton, {}, below);
    } else {
        doubleClick(listId, 0, column);
    }
    QVERIFY(!editorOpen(listId));
}

void TestRstEdit::userName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("messages");

    // A tab inside the name becomes a single space.
    QTest::newRow("tab flattened") << u"홍\t길동"_qs << u"홍 길동"_qs << false << QStringList();
    // Two spaces count as empty, so the name is refused and the editor stays open; the list must
    // then show the earlier name.
    QTest::newRow("empty") << u"  "_qs << QString() << true << QStringList{kRstUserNameMissingMessage};
}

void TestRstEdit::userName()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, open);
    QFETCH(QStringList, messages);

    toPcView();
    const QString before = list(kPcListId).GetItemText(0, kUserNameColumn);
    doubleClick(kPcListId, 0, kUserNameColumn);
    QVERIFY(editorOpen(kPcListId));
    QVERIFY(editor(kPcListId)->alignment() & Qt::AlignLeft);
    editor(kPcListId)->setText(typed);
    // The keypad's Enter, where licenceCount() uses Return; both have to finish the edit.
    QTest::keyClick(editor(kPcListId), Qt::Key_Enter);
    QCOMPARE(editorOpen(kPcListId), open);
    QCOMPARE(m_view->prompt->messages, messages);
    const QString expected = open ? before : shown;
    QCOMPARE(list(kPcListId).GetItemText(0, kUserNameColumn), expected);
    // The item's data leads to the user's record, which must hold the same name as the cell.
    const int userRow = list(kPcListId).GetShownItem(0)->GetData();
    QCOMPARE(m_view->document->GetRst().UserInfo()->GetValue(userRow, u"USER_NAME"_qs), expected);
    QCOMPARE(m_view->document->IsModified(), !open);
}

// Saves a picture of the window with the editor open into the build folder. It checks that the
// picture could be written, not what it shows.
void TestRstEdit::screenshot()
{
    doubleClick(kSwListId, kWindowsRow, kLicenceColumn);
    QVERIFY(editorOpen(kSwListId));
    QVERIFY(m_view->frame->grab().save(QStringLiteral(QMK_BINARY_DIR "/rst_edit_open.png")));
}

QTEST_MAIN(TestRstEdit)
#include "test_rst_edit.moc"
