/*
 * Drives the result view through its widgets and checks what its lists, form, buttons and menus
 * show in return. Before each test init builds a frame with the fixture's result already open, and
 * the tests find controls by object name, which is their number as text. The view has a program
 * list and a PC list: the selection in the top one decides what the bottom one shows, and the two
 * radio buttons swap their places and rebuild their columns. Expected rows therefore depend on the
 * current view, sort order and selection.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;

QStringList headings(const CQmkListCtrl &list)
{
    QStringList texts;
    for (int column = 0; column < list.ColumnCount(); ++column)
        texts << list.GetColumnHeading(column);
    return texts;
}

// Reads the rows as shown, top to bottom, so one comparison covers both which rows are there and
// their order.
QStringList column(const CQmkListCtrl &list, int cell)
{
    QStringList texts;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        texts << list.GetItemText(row, cell);
    return texts;
}

// Clears first, so that the row is the whole selection and does not add to an earlier one.
void selectRow(CQmkListCtrl &list, int row)
{
    list.clearSelection();
    list.selectRow(row);
}

} // namespace

class TestRstView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsAndInitialState();
    void openedResultStaysUnmodified();
    void swViewFillsBothLists();
    void pcViewRebuildsColumns();
    void syncRowOrderFollowsSort();
    void togglesAndLayout();
    void keysAndMenus();
    void screenshots();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    // Finds a list by its number, so it stays the same list when the views swap top and bottom.
    // The id must be that of an existing list, since the result is dereferenced unchecked.
    CQmkListCtrl &list(int id) const { return *view().findChild<CQmkListCtrl *>(QString::number(id)); }

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstView::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
}

void TestRstView::cleanup()
{
    m_view.reset();
}

void TestRstView::controlsAndInitialState()
{
    for (const int id : {26641, 26692, 26693, 26640, 26638, 26635, 26639, 26642})
        QVERIFY2(view().findChild<QPushButton *>(QString::number(id))->isVisible(),
                 qPrintable(QString::number(id)));
    // Hidden while nothing is selected in the fresh view; keysAndMenus sees 26705 appear once rows
    // are selected.
    for (const int id : {26705, 26706, 1018})
        QVERIFY(!view().findChild<QPushButton *>(QString::number(id))->isVisible());
    QVERIFY(view().findChild<QRadioButton *>(u"26663"_qs)->isChecked());
    QVERIFY(view().findChild<CCorpDlg *>(u"28908"_qs)->isVisible());
    QVERIFY(!list(kPcListId).isVisible());
    QVERIFY(m_view->frame->minimumWidth() >= 400 && m_view->frame->minimumHeight() >= 300);
    QCOMPARE(view().minimumSize(), QSize(960, 600));
    // Sorted by PRODUCT: Bluefin PDF Pro, Hanbit Word 2022, Northwind Viewer, Windows 10 Pro.
    QCOMPARE(column(list(kSwListId), 4), QStringList({u"Bluefin PDF Pro"_qs, u"Hanbit Word 2022"_qs,
                                                      u"Northwind Viewer"_qs, u"Windows 10 Pro"_qs}));
    // The running number follows the shown order, not the order of the table, so it reads 001 to
    // 004 after a sort too.
    QCOMPARE(column(list(kSwListId), 0), QStringList({u"001"_qs, u"002"_qs, u"003"_qs, u"004"_qs}));
    QCOMPARE(headings(list(kSwListId)).at(8), u"복제율(%)"_qs);
    // This is the width on opening. After a trip to the PC view the same column is 100 wide, see
    // pcViewRebuildsColumns.
    QCOMPARE(list(kSwListId).columnWidth(8), 70);
}

// Filling the form from an opened result must not count as an edit, so closing asks nothing. One
// typed letter is enough to modify the document.
void TestRstView::openedResultStaysUnmodified()
{
    QVERIFY(!m_view->document->IsModified());
    QVERIFY(m_view->document->CanClose(*m_view->prompt));
    QVERIFY(m_view->prompt->questions.isEmpty());
    QTest::keyClicks(view().findChild<QWidget *>(u"46720"_qs), u"x"_qs);
    QVERIFY(m_view->document->IsModified());
}

void TestRstView::swViewFillsBothLists()
{
    view().OnInstallsToggle();
    QVERIFY(list(kPcListId).isVisible());
    // Row 3 is the last one in the sort by product. Another default sort would pick another
    // program here.
    selectRow(list(kSwListId), 3); // Windows 10 Pro
    QCOMPARE(column(list(kPcListId), 3), QStringList({u"GA-01"_qs, u"GA-02"_qs, u"DEV-01"_qs}));
    QCOMPARE(column(list(kPcListId), 9), QStringList({u"브랜드"_qs, u"브랜드"_qs, u"조립"_qs}));
    // The PC list belongs to a single selected program; with all four selected it is empty.
    list(kSwListId).selectAll();
    QCOMPARE(list(kPcListId).ShownRowCount(), 0);
}

void TestRstView::pcViewRebuildsColumns()
{
    QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    QCOMPARE(view().ViewMode(), int(CRstView::kPcView));
    QCOMPARE(headings(list(kPcListId)), QStringList({u"순번"_qs, u"회사(부서)명"_qs, u"사용자명"_qs,
                                                     u"컴퓨터명"_qs, u"IP"_qs, u"PC종류"_qs}));
    // Compares from column 5 on, where the program list differs between the views: column 8 is the
    // serial number here and the copy rate in the SW view.
    QCOMPARE(headings(list(kSwListId)).mid(5),
             QStringList({u"실행파일명"_qs, u"파일경로"_qs, u"설치일"_qs, u"제품시리얼"_qs}));
    QVERIFY(view().TopList() == &list(kPcListId));
    QVERIFY(list(kSwListId).isVisible());
    selectRow(list(kPcListId), 2);
    QCOMPARE(list(kSwListId).ShownRowCount(), 4);

    // Going back must rebuild the columns of both lists and show the four programs again, no
    // longer just those of the selected PC.
    QTest::mouseClick(view().findChild<QRadioButton *>(u"26663"_qs), Qt::LeftButton);
    QCOMPARE(list(kSwListId).columnWidth(8), 100);
    QCOMPARE(list(kSwListId).GetColumnAlignment(8) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(list(kPcListId).columnWidth(5), 80);
    QCOMPARE(list(kSwListId).ShownRowCount(), 4);
}

void TestRstView::syncRowOrderFollowsSort()
{
    // Sorting by company swaps the last two rows of the product order: Northwind Viewer came
    // before Windows 10 Pro, but Microsoft comes before Northwind. SyncRowOrder then carries the
    // shown order into the table, which the next lines read directly.
    list(kSwListId).SortColumn(3); // 저작권사: Bluefin, Hanbit, Microsoft, Northwind
    view().SyncRowOrder();
    const CTableMulti &swList = *m_view->document->GetRst().SwList();
    QCOMPARE(swList.GetValue(2, u"COMPANY"_qs), u"Microsoft"_qs);
    QCOMPARE(swList.GetValue(3, u"COMPANY"_qs), u"Northwind"_qs);
    QCOMPARE(column(list(kSwListId), 0), QStringList({u"001"_qs, u"002"_qs, u"003"_qs, u"004"_qs}));
}

void TestRstView::togglesAndLayout()
{
    // The heights below hold for a view of exactly 960 × 600, its minimum size.
    m_view->frame->resize(1000, 600 + 2);
    view().resize(960, 600);
    view().OnInstallsToggle();
    QCOMPARE(list(kSwListId).height(), 132);
    // QRect::bottom() is y + height - 1, so the 1 leads to the first pixel below the list and the
    // 10 is the gap.
    QCOMPARE(list(kPcListId).y(), list(kSwListId).geometry().bottom() + 1 + 10);
    view().OnCorpInfoToggle();
    QVERIFY(!view().CorpForm()->isVisible());
    // With the form hidden the lists share 542 pixels: less the gap of 10, each gets 266 instead
    // of 132.
    QCOMPARE(list(kSwListId).height(), (542 - 10) / 2);
    // A failed check has to bring the hidden form back along with its message, so that the user
    // sees what the message is about.
    QVERIFY(view().ValidateBaseInfo() == false);
    QVERIFY(view().CorpForm()->isVisible());
    QVERIFY(!m_view->prompt->messages.isEmpty());
}

void TestRstView::keysAndMenus()
{
    QSignalSpy search(&view(), &CRstView::RstSearchRequested);
    QWidget *name = view().findChild<QWidget *>(u"46720"_qs);
    // The keys go to a field of the form, not to a list: Ctrl+F must still ask for a search, and
    // Ctrl+A must select the programs rather than the text of the field.
    QTest::keyClick(name, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(search.count(), 1);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list(kSwListId).SelectedRows().size(), 4);
    QVERIFY(view().findChild<QPushButton *>(u"26705"_qs)->isVisible());

    // The menu depends on the place: over the program list it is RSTSW, elsewhere CORPINFO. The
    // caller owns the menu.
    const std::unique_ptr<QMenu> overSw = view().CreateContextMenu(list(kSwListId).geometry().center());
    QCOMPARE(overSw->objectName(), u"RSTSW"_qs);
    const std::unique_ptr<QMenu> elsewhere = view().CreateContextMenu(QPoint(1, 1));
    QCOMPARE(elsewhere->objectName(), u"CORPINFO"_qs);
    QStringList enabled;
    for (QAction *action : overSw->actions()) {
        if (action->isEnabled())
            enabled << action->objectName();
    }
    // The order is that of the menu, with four programs selected. The empty name is an enabled
    // action without an object name.
    QCOMPARE(enabled, QStringList({u"26638"_qs, u"26635"_qs, u""_qs, u"26809"_qs, u"26641"_qs, u"57604"_qs,
                                   u"26820"_qs}));
}

// Saves a picture of each view to the build folder for people to look at. Only the saving is
// checked, not the picture.
void TestRstView::screenshots()
{
    view().OnInstallsToggle();
    selectRow(list(kSwListId), 3);
    QVERIFY(m_view->frame->grab().save(QStringLiteral(QMK_BINARY_DIR "/rst_view_sw.png")));
    QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    selectRow(list(kPcListId), 2);
    QVERIFY(m_view->frame->grab().save(QStringLiteral(QMK_BINARY_DIR "/rst_view_pc.png")));
}

QTEST_MAIN(TestRstView)
#include "test_rst_view.moc"
