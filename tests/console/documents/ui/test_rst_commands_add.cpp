/*
 * Checks the commands that add to a result: programs from a checklist, new PCs, a program on a
 * further PC, and programs typed by hand. prepare() gives the view a runner that passes each
 * dialog to m_user, which fills it in, records it and returns its outcome. The tests then compare
 * the recorded dialogs and prompt messages with the document's tables and the selections in the
 * lists. The fixture holds 3 PCs, 4 programs and 8 history rows, so a new PC gets id 3, a new
 * program gets id 4, and added history starts at index 8.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/core/rst_manual_add.h"
#include "console/documents/ui/rst/pc_select_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/documents/ui/rst/sw_input_dlg.h"
#include "console/documents/ui/rst/user_dlg.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/rst_views.h"
#include "widgets/list/qmk_list_ctrl.h"
#include "widgets/user/user_data_form.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using RstFixture::Words;

namespace {

constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;
const QString kPcSelectDlg = QString::number(CPcSelectDlg::kDialogId);
const QString kSwInputDlg = QString::number(CSwInputDlg::kDialogId);

// The user of the add dialogs: checks the PCs at the given places of CPcSelectDlg's list (or
// cancels it), types the fields of CUserDlg and CSwInputDlg, and presses OK, so each dialog's own
// checks run. Records the dialogs it was shown and the PC names CPcSelectDlg offered.
struct AddDialogsUser
{
    // Stands in for running the dialog, so the return value is what the view takes as the user's
    // decision.
    int operator()(QDialog &dialog)
    {
        shown << dialog.objectName();
        if (qobject_cast<CPcSelectDlg *>(&dialog)) {
            // Cancelling returns before the PC names are noted, so offered stays empty in that
            // case.
            if (!choosePcs)
                return QDialog::Rejected;
            auto *list = dialog.findChild<QTreeWidget *>(QString::number(CPcSelectDlg::kPcListId));
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                offered << list->topLevelItem(i)->text(3);
            // Places count within the offered list, which can leave out PCs that have the program,
            // so place 0 may be user row 1.
            for (const int place : checkedPcs)
                list->topLevelItem(place)->setCheckState(0, Qt::Checked);
        } else if (qobject_cast<CUserDlg *>(&dialog)) {
            type(dialog, kIdcUserGroup, pc.groupName);
            type(dialog, kIdcUserPcName, pc.pcName);
            type(dialog, kIdcUserName, pc.userName);
            type(dialog, kIdcUserInternalIp, pc.internalIp);
            type(dialog, kIdcUserCpu, pc.cpu);
            auto *kind = dialog.findChild<QComboBox *>(QString::number(kIdcUserPcKind));
            // Chosen by the stored kind and not by position; a kind the combo box lacks gives
            // index -1, that is, no choice.
            kind->setCurrentIndex(kind->findData(pc.pcKind));
        } else if (qobject_cast<CSwInputDlg *>(&dialog)) {
            type(dialog, CSwInputDlg::kCompanyId, program.company);
            type(dialog, CSwInputDlg::kProductId, program.product);
            type(dialog, CSwInputDlg::kRemarkId, program.remark);
        }
        // accept() is virtual, so the call through QDialog reaches the dialog class's own version.
        // A dialog that refuses keeps its initial result of 0, which equals QDialog::Rejected.
        dialog.accept();
        return dialog.result();
    }

    static void type(QDialog &dialog, int id, const QString &text)
    {
        dialog.findChild<QLineEdit *>(QString::number(id))->setText(text);
    }

    QList<int> checkedPcs;
    bool choosePcs = true;
    UserData pc;
    RstManualProgram program{u"Acme"_qs, u"Acme Draw"_qs, QString()};
    QStringList shown;
    QStringList offered;
};

void selectRows(CQmkListCtrl &list, const QList<int> &rows)
{
    list.clearSelection();
    for (const int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QStringList historyAfterFixture(const CFileRST &result)
{
    // Skips the fixture's own 8 pairs; when nothing was added the rest is an empty list.
    return RstFixture::HistoryPairs(result).mid(8);
}

} // namespace

class TestRstCommandsAdd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menuStates_data();
    void menuStates();
    void checklistAddAsksForPcs_data();
    void checklistAddAsksForPcs();
    void addPcInPcView();
    void addInSwViewRefused_data();
    void addInSwViewRefused();
    void addInSwView_data();
    void addInSwView();
    void directInput_data();
    void directInput();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CQmkListCtrl &list(int id) const { return *view().findChild<CQmkListCtrl *>(QString::number(id)); }
    // Shows both lists in the mode, selects the upper rows given and lets m_user answer the dialogs.
    void prepare(bool pcView, const QList<int> &upper);
    // The command's action in the menu over the list; null when the menu has none.
    QAction *menuAction(const QMenu &menu, int command) const;
    std::unique_ptr<QMenu> menuOver(int listId) const;
    const QStringList &messages() const { return m_view->prompt->messages; }

    std::unique_ptr<RstViewFixture> m_view;
    AddDialogsUser m_user;
};

void TestRstCommandsAdd::init()
{
    m_view = std::make_unique<RstViewFixture>();
    // shown and offered only ever grow, so each data row needs a fresh user.
    m_user = AddDialogsUser();
    // Data files are released on both sides of a test, since some rows write a checklist and
    // another expects none.
    ReleaseDataFiles();
    QVERIFY(m_view->ShowResult());
}

void TestRstCommandsAdd::cleanup()
{
    // The frame goes first because its view works on the document. The data files are released
    // only when both are gone, and the last reset finds these two pointers already empty.
    m_view->frame.reset();
    m_view->document.reset();
    ReleaseDataFiles();
    m_view.reset();
}

void TestRstCommandsAdd::prepare(bool pcView, const QList<int> &upper)
{
    if (pcView)
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    else
        view().OnInstallsToggle();
    selectRows(*view().TopList(), upper);
    // The runner reads m_user when a dialog comes up, so a test may still set its fields after
    // prepare(). It captures this, which outlives the view.
    view().SetDialogRunner([this](QDialog &dialog) { return m_user(dialog); });
}

std::unique_ptr<QMenu> TestRstCommandsAdd::menuOver(int listId) const
{
    return view().CreateContextMenu(list(listId).geometry().center());
}

QAction *TestRstCommandsAdd::menuAction(const QMenu &menu, int command) const
{
    return menu.findChild<QAction *>(QString::number(command));
}

void TestRstCommandsAdd::menuStates_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<bool>("add");         // 26811 over the PC list
    QTest::addColumn<bool>("directInput"); // 26807 over the SW list

    // In the SW view the one selected program is what gets added to a PC, so none or two disable
    // the add command; typing in a new program needs no selection there.
    QTest::newRow("SW view, no program") << false << QList<int>() << false << true;
    QTest::newRow("SW view, one program") << false << QList<int>{1} << true << true;
    QTest::newRow("SW view, two programs") << false << QList<int>{1, 2} << false << true;
    // The PC view works the other way round: a new PC depends on no selection, but a typed program
    // needs the PC it goes on.
    QTest::newRow("PC view, no PC") << true << QList<int>() << true << false;
    QTest::newRow("PC view, one PC") << true << QList<int>{2} << true << true;
}

void TestRstCommandsAdd::menuStates()
{
    QFETCH(bool, pcView);
    QFETCH(QList<int>, upper);

    prepare(pcView, upper);
    const std::unique_ptr<QMenu> pcMenu = menuOver(kPcListId);
    const std::unique_ptr<QMenu> swMenu = menuOver(kSwListId);
    // QTEST compares with the column of that name in the current data row, so add and directInput
    // are not fetched above.
    QTEST(menuAction(*pcMenu, CRstView::kAddCommand)->isEnabled(), "add");
    QTEST(menuAction(*swMenu, CRstView::kDirectInputCommand)->isEnabled(), "directInput");
    QVERIFY(!menuAction(*swMenu, CRstView::kAddCommand));
    QVERIFY(!menuAction(*pcMenu, CRstView::kDirectInputCommand));
}

void TestRstCommandsAdd::checklistAddAsksForPcs_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QStringList>("history"); // added after the fixture's, as USER_ID/SW_ID
    QTest::addColumn<QStringList>("messages");

    // USER_ID 0 and 2 are the first and third PC; SW_ID 4 is the next after the fixture's 0 to 3.
    QTest::newRow("two of three PCs") << true << QList<int>{0, 2} << Words("0/4 2/4") << QStringList();
    QTest::newRow("none checked: nothing")
        << true << QList<int>() << QStringList() << QStringList{kRstExactPcMessage};
    // A cancel stays silent, unlike an OK with nothing checked, which gives a message.
    QTest::newRow("cancelled: nothing") << false << QList<int>{0} << QStringList() << QStringList();
}

void TestRstCommandsAdd::checklistAddAsksForPcs()
{
    QFETCH(bool, choose);
    QFETCH(QList<int>, checked);
    QFETCH(QStringList, history);

    QVERIFY(WriteChecklistFixture(ChecklistFixtureRows()));
    prepare(false, {});
    m_user.choosePcs = choose;
    m_user.checkedPcs = checked;
    view().AddFromChecklist(ChecklistKind::Programs, {0});
    QCOMPARE(m_user.shown, QStringList{kPcSelectDlg});
    QCOMPARE(m_user.offered, choose ? Words("GA-01 GA-02 DEV-01") : QStringList());
    const CFileRST &result = m_view->document->GetRst();
    QCOMPARE(historyAfterFixture(result), history);
    QCOMPARE(result.SwList()->GetRowCount(), history.isEmpty() ? 4 : 5);
    if (!history.isEmpty()) {
        QCOMPARE(RstFixture::ProgramCounts(result).last(), u"4:2:0"_qs);
        QCOMPARE(view().TopList()->SelectedRows(), QList<int>{4});
    }
    QTEST(messages(), "messages");
    QCOMPARE(m_view->document->IsModified(), !history.isEmpty());
}

void TestRstCommandsAdd::addPcInPcView()
{
    QList<ChecklistTarget *> opened;
    // A recorder replaces the checklist window: adding a PC must ask for the checklist, with the
    // view as the target.
    m_view->document->SetChecklistOpener([&opened](ChecklistTarget *target, QObject *) { opened << target; });
    prepare(true, {0});
    m_user.pc.groupName = u"개발팀"_qs;
    m_user.pc.pcName = u"DEV-09"_qs;
    // A tab separates the fields of a row text, so one inside the name must arrive as a blank;
    // otherwise the later fields would shift.
    m_user.pc.userName = u"홍\t길동"_qs;
    m_user.pc.pcKind = kPcKindAssembled;
    m_user.pc.internalIp = u"10.0.0.9"_qs;
    m_user.pc.cpu = u"Ryzen 9"_qs;
    // The temporary menu lives to the end of the full expression, so its action still exists while
    // trigger() runs.
    menuAction(*menuOver(kPcListId), CRstView::kAddCommand)->trigger();

    const CFileRST &result = m_view->document->GetRst();
    // Id 3 follows the fixture's 0 to 2, and fields left blank in the dialog appear as '-'.
    QCOMPARE(result.UserInfo()->GetRowText(3), u"3\t개발팀\tDEV-09\t홍 길동\t-\t-\t1\t10.0.0.9\tRyzen 9"_qs);
    QCOMPARE(view().findChild<QLineEdit *>(QString::number(kCorpPcCountId))->text(), u"4"_qs);
    QCOMPARE(result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"4"_qs);
    QCOMPARE(messages(), QStringList{kRstAddOsMessage});
    QCOMPARE(opened, QList<ChecklistTarget *>{&view()});
    QCOMPARE(view().TopList()->SelectedRows(), QList<int>{3});
    QVERIFY(m_view->document->IsModified());
}

void TestRstCommandsAdd::addInSwViewRefused_data()
{
    QTest::addColumn<QList<int>>("programs");
    QTest::addColumn<QString>("message");

    QTest::newRow("no program") << QList<int>() << kRstExactProgramMessage;
    QTest::newRow("two programs") << QList<int>{1, 2} << kRstOneProgramOnlyMessage;
}

void TestRstCommandsAdd::addInSwViewRefused()
{
    QFETCH(QList<int>, programs);
    QFETCH(QString, message);

    prepare(false, programs);
    // Called directly, as the menu item is disabled for both of these selections.
    view().OnAdd();
    QCOMPARE(messages(), QStringList{message});
    QVERIFY(m_user.shown.isEmpty());
    QCOMPARE(m_view->document->GetRst().PcHistory()->GetRowCount(), 8);
    QVERIFY(!m_view->document->IsModified());
}

void TestRstCommandsAdd::addInSwView_data()
{
    QTest::addColumn<bool>("checklist");
    QTest::addColumn<QString>("exeFile");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("EXE_FILE from the checklist") << true << u"a.exe"_qs << QStringList();
    QTest::newRow("no checklist: '-', told") << false << u"-"_qs << QStringList{kRstNoChecklistMessage};
}

void TestRstCommandsAdd::addInSwView()
{
    QFETCH(bool, checklist);
    QFETCH(QString, exeFile);

    // The checklist entry has the same product name as the selected program, so its EXE_FILE can
    // be taken over; without a checklist the new history row gets '-' and a message is given.
    if (checklist)
        QVERIFY(WriteChecklistFixture(
            {ChecklistFixtureRow(u"40"_qs, u"Hanbit"_qs, u"Hanbit Word 2022"_qs, u"1"_qs)}));
    prepare(false, {1}); // Hanbit Word 2022, on GA-01 and DEV-01
    m_user.checkedPcs = {0};
    menuAction(*menuOver(kPcListId), CRstView::kAddCommand)->trigger();

    // The two PCs that have the program are not offered. Place 0 is therefore GA-02, which is user
    // row 1, and so the new history row starts with 1.
    QCOMPARE(m_user.offered, QStringList{u"GA-02"_qs});
    const CFileRST &result = m_view->document->GetRst();
    QCOMPARE(result.PcHistory()->GetRowText(8), u"1\t1\t"_qs + exeFile + u"\t-\t-\t-\t-"_qs);
    QCOMPARE(result.SwList()->GetValue(1, u"INSTALL_CNT"_qs), u"3"_qs);
    QTEST(messages(), "messages");
    QCOMPARE(view().TopList()->SelectedRows(), QList<int>{1});
    // The installations rise from 2 to 3, and the added one is selected as the last lower row.
    QCOMPARE(view().BottomList()->ShownRowCount(), 3);
    QCOMPARE(view().BottomList()->SelectedRows(), QList<int>{2});
    QVERIFY(m_view->document->IsModified());
}

void TestRstCommandsAdd::directInput_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("program"); // the new "#SWLIST" row; empty: nothing added
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("upperAfter");
    QTest::addColumn<QList<int>>("lowerAfter");

    const QStringList bothDialogs{kSwInputDlg, kPcSelectDlg};
    // Acme Draw would sort before Bluefin PDF Pro, yet upperAfter is 4: a new program goes to the
    // end of the list. The seventh field of its row is 2, one for each checked PC.
    QTest::newRow("SW view: on two of three PCs")
        << false << QList<int>() << u"Acme Draw"_qs << QList<int>{0, 2} << bothDialogs
        << u"4\t3\t0\tAcme\tAcme Draw\t0\t2\t-\t0\t-\t-\t-\t0"_qs << Words("0/4 2/4") << QStringList()
        << QList<int>{4} << QList<int>{0, 1};
    // The selected PC is the target, so no PC dialog appears. The tab in the product becomes a
    // blank, the count is 1, and lower row 4 follows the PC's four existing programs.
    QTest::newRow("PC view: on the selected PC")
        << true << QList<int>{2} << u"Acme\tDraw"_qs << QList<int>() << QStringList{kSwInputDlg}
        << u"4\t3\t0\tAcme\tAcme Draw\t0\t1\t-\t0\t-\t-\t-\t0"_qs << Words("2/4") << QStringList()
        << QList<int>{2} << QList<int>{4};
    // Product names match regardless of case, the message repeats the typed spelling, and the
    // refusal comes before the PCs are asked for.
    QTest::newRow("a product the result has: refused")
        << false << QList<int>() << u"hanbit word 2022"_qs << QList<int>{0} << QStringList{kSwInputDlg}
        << QString() << QStringList() << QStringList{u"hanbit word 2022는 이미 존재합니다."_qs}
        << QList<int>() << QList<int>();
    // With no PC checked, the program already typed is dropped as well.
    QTest::newRow("SW view, no PC checked")
        << false << QList<int>() << u"Acme Draw"_qs << QList<int>() << bothDialogs << QString()
        << QStringList() << QStringList{kRstExactPcMessage} << QList<int>() << QList<int>();
    // Without a selected PC the command stops before its first dialog.
    QTest::newRow("PC view, no PC selected")
        << true << QList<int>() << u"Acme Draw"_qs << QList<int>() << QStringList() << QString()
        << QStringList() << QStringList{kRstExactPcMessage} << QList<int>() << QList<int>();
}

void TestRstCommandsAdd::directInput()
{
    QFETCH(bool, pcView);
    QFETCH(QList<int>, upper);
    QFETCH(QString, product);
    QFETCH(QList<int>, checked);
    QFETCH(QString, program);

    prepare(pcView, upper);
    m_user.program.product = product;
    m_user.checkedPcs = checked;
    view().OnDirectInput();

    QTEST(m_user.shown, "dialogs");
    const CFileRST &result = m_view->document->GetRst();
    // Rows 0 to 3 belong to the fixture. When nothing was added there is no row 4 and its text is
    // empty, which matches an empty program column.
    QCOMPARE(result.SwList()->GetRowText(4), program);
    QTEST(historyAfterFixture(result), "history");
    QTEST(messages(), "messages");
    QTEST(view().TopList()->SelectedRows(), "upperAfter");
    QTEST(view().BottomList()->SelectedRows(), "lowerAfter");
    QCOMPARE(m_view->document->IsModified(), !program.isEmpty());
}

QTEST_MAIN(TestRstCommandsAdd)
#include "test_rst_commands_add.moc"
