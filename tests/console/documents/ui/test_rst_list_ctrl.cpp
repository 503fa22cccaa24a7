#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_list_base.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;
constexpr int kEditorId = 1004;
constexpr int kLicenceColumn = 6;
constexpr int kNameFieldId = 46720; // a field of the company form: the focus outside the lists

} // namespace

// The two lists of the result view over the fixture result. Sorted by PRODUCT the programs are
// 0 Bluefin PDF Pro (GA-02, DEV-01), 1 Hanbit Word 2022 (GA-01, DEV-01), 2 Northwind Viewer
// (DEV-01), 3 Windows 10 Pro (GA-01, GA-02, DEV-01); the PCs 0 GA-01, 1 GA-02, 2 DEV-01.
class TestRstListCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lowerListFollowsUpperList_data();
    void lowerListFollowsUpperList();
    void scrollingTakesFocus_data();
    void scrollingTakesFocus();
    void editorKeepsListFocused();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CRstListBase &list(int id) const { return *view().findChild<CRstListBase *>(QString::number(id)); }
    QWidget &nameField() const { return *view().findChild<QWidget *>(QString::number(kNameFieldId)); }
    QLineEdit *editor() const { return list(kSwListId).findChild<QLineEdit *>(QString::number(kEditorId)); }
    void click(CQmkListCtrl &target, const QPoint &at, Qt::KeyboardModifiers modifiers = {});
    void runStep(const QString &step);
    // What the lower list shows: the PC names of the installations (SW view), the program names
    // of the PC's programs (PC view).
    QStringList lowerList() const;

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstListCtrl::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    m_view->frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view->frame.get()));
}

void TestRstListCtrl::cleanup()
{
    m_view.reset();
}

void TestRstListCtrl::click(CQmkListCtrl &target, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    QVERIFY(target.viewport()->rect().contains(at));
    QTest::mouseClick(target.viewport(), Qt::LeftButton, modifiers, at);
}

// A step is "<what> [row]" on the upper list unless said otherwise: click, ctrl (click with Ctrl),
// shift (click with Shift), right (click right of the last column), below (click below the last
// row), ctrl-below (the same with Ctrl, which keeps the selection), down (the down arrow key), select
// (FillTopList with that row selected), lower-below (click below the last row of the lower list).
void TestRstListCtrl::runStep(const QString &step)
{
    const QStringList words = step.split(u' ');
    const QString &what = words.front();
    const int row = words.value(1).toInt();
    CQmkListCtrl &upper = *view().TopList();
    CQmkListCtrl &target = what == u"lower-below"_qs ? *view().BottomList() : upper;
    const QRect cell = target.visualRect(target.model()->index(row, 1));
    const QRect last = target.visualRect(target.model()->index(target.ShownRowCount() - 1, 1));
    const int lastColumn = target.ColumnCount() - 1;
    const int rightOfColumns = target.columnViewportPosition(lastColumn) + target.columnWidth(lastColumn);
    if (what == u"click"_qs)
        click(target, cell.center());
    else if (what == u"ctrl"_qs)
        click(target, cell.center(), Qt::ControlModifier);
    else if (what == u"shift"_qs)
        click(target, cell.center(), Qt::ShiftModifier);
    else if (what == u"right"_qs)
        click(target, QPoint(rightOfColumns + 10, cell.center().y()));
    else if (what == u"below"_qs || what == u"lower-below"_qs)
        click(target, QPoint(last.center().x(), last.bottom() + 10));
    else if (what == u"ctrl-below"_qs)
        click(target, QPoint(last.center().x(), last.bottom() + 10), Qt::ControlModifier);
    else if (what == u"down"_qs)
        QTest::keyClick(&upper, Qt::Key_Down);
    else if (what == u"select"_qs)
        view().FillTopList({row});
    else
        QFAIL(qPrintable(u"unknown step "_qs + step));
}

QStringList TestRstListCtrl::lowerList() const
{
    const CQmkListCtrl &lower = *view().BottomList();
    const int column = view().ViewMode() == CRstView::kPcView ? 4 : 3;
    QStringList texts;
    for (int row = 0; row < lower.ShownRowCount(); ++row)
        texts << lower.GetItemText(row, column);
    return texts;
}

void TestRstListCtrl::lowerListFollowsUpperList_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lower");

    const QStringList windows{u"GA-01"_qs, u"GA-02"_qs, u"DEV-01"_qs};
    const QStringList hanbit{u"GA-01"_qs, u"DEV-01"_qs};
    QTest::newRow("one row clicked") << false << QStringList{u"click 3"_qs} << windows;
    QTest::newRow("down arrow to the next row") << false << QStringList{u"click 0"_qs, u"down"_qs} << hanbit;
    QTest::newRow("selected by a command")
        << false << QStringList{u"select 2"_qs} << QStringList{u"DEV-01"_qs};
    QTest::newRow("click below the last row")
        << false << QStringList{u"click 3"_qs, u"below"_qs} << QStringList();
    QTest::newRow("Ctrl-click below the last row")
        << false << QStringList{u"click 3"_qs, u"ctrl-below"_qs} << QStringList();
    QTest::newRow("click right of the last column")
        << false << QStringList{u"click 3"_qs, u"right 3"_qs} << QStringList();
    QTest::newRow("second row added with Ctrl")
        << false << QStringList{u"click 3"_qs, u"ctrl 0"_qs} << QStringList();
    QTest::newRow("range with Shift") << false << QStringList{u"click 0"_qs, u"shift 2"_qs} << QStringList();
    QTest::newRow("click on one of several selected rows")
        << false << QStringList{u"click 0"_qs, u"shift 2"_qs, u"click 1"_qs} << hanbit;
    QTest::newRow("click below the rows of the lower list")
        << false << QStringList{u"click 3"_qs, u"lower-below"_qs} << windows;
    QTest::newRow("PC view: one PC clicked")
        << true << QStringList{u"click 0"_qs} << QStringList{u"Windows 10 Pro"_qs, u"Hanbit Word 2022"_qs};
    QTest::newRow("PC view: click below the last PC")
        << true << QStringList{u"click 0"_qs, u"below"_qs} << QStringList();
    QTest::newRow("PC view: two PCs selected")
        << true << QStringList{u"click 0"_qs, u"shift 1"_qs} << QStringList();
}

void TestRstListCtrl::lowerListFollowsUpperList()
{
    QFETCH(bool, pcView);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lower);

    if (pcView)
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    else
        view().OnInstallsToggle();
    QVERIFY(view().BottomList()->isVisible());
    for (const QString &step : steps) {
        runStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(lowerList(), lower);
}

void TestRstListCtrl::scrollingTakesFocus_data()
{
    QTest::addColumn<int>("listId");
    QTest::addColumn<QString>("how");

    QTest::newRow("wheel over the rows") << kSwListId << u"wheel"_qs;
    QTest::newRow("vertical scroll bar") << kSwListId << u"vertical"_qs;
    QTest::newRow("horizontal scroll bar of the lower list") << kPcListId << u"horizontal"_qs;
}

void TestRstListCtrl::scrollingTakesFocus()
{
    QFETCH(int, listId);
    QFETCH(QString, how);

    view().OnInstallsToggle();
    CRstListBase &target = list(listId);
    nameField().setFocus(Qt::MouseFocusReason);
    QVERIFY(!target.IsFocused());
    if (how == u"wheel"_qs) {
        const QPointF at = target.viewport()->rect().center();
        QWheelEvent wheel(at, target.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target.viewport(), &wheel);
    } else {
        QScrollBar *bar = how == u"vertical"_qs ? target.verticalScrollBar() : target.horizontalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    QVERIFY(target.hasFocus());
    QVERIFY(target.IsFocused());
}

void TestRstListCtrl::editorKeepsListFocused()
{
    CRstListBase &programs = list(kSwListId);
    const QRect cell = programs.visualRect(programs.model()->index(3, kLicenceColumn));
    QTest::mouseDClick(programs.viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(editor() && editor()->hasFocus());
    QVERIFY(programs.IsFocused());

    QTest::keyClick(editor(), Qt::Key_Escape);
    QVERIFY(programs.hasFocus());
    QVERIFY(programs.IsFocused());

    // From the editor straight to a field outside the list: the list is no longer focused.
    QTest::mouseDClick(programs.viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(editor()->hasFocus());
    nameField().setFocus(Qt::MouseFocusReason);
    QVERIFY(!editor()->isVisible());
    QVERIFY(!programs.IsFocused());

    // Scrolling while the editor is open takes the focus back and so ends the edit.
    QTest::mouseDClick(programs.viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(editor()->isVisible());
    programs.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(!editor()->isVisible());
    QVERIFY(programs.hasFocus());
}

QTEST_MAIN(TestRstListCtrl)
#include "test_rst_list_ctrl.moc"
