/*
 * Checks the delete commands of the result view, and when its menu items and search button are
 * enabled, in both view modes. In the SW view the upper list holds programs and the lower one the
 * installations of the selected program; in the PC view the upper list holds PCs and the lower one
 * the programs of the selected PC. A data row gives the mode and the selections, prepare() puts
 * the view into that state, and the lists, prompt and document are compared after the command.
 * init() builds a new fixture for each data row, so no deletion reaches the next one.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/ui/rst/rst_delete_messages.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The widgets and menu actions carry these numbers as object names, so lookups turn them into text
// first.
constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;
constexpr int kDeleteSw = 26809;
constexpr int kDeletePc = 26810;
constexpr int kSearchButtonId = 26642;
constexpr int kCorpNameId = 46720;
constexpr int kPcCountId = 46724;

void selectRows(CQmkListCtrl &list, const QList<int> &rows)
{
    // The loop only adds rows, so an earlier selection has to go first; clearing inside the loop
    // would keep just the last row.
    list.clearSelection();
    for (const int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QList<int> selectedRows(const CQmkListCtrl &list)
{
    return list.SelectedRows();
}

} // namespace

class TestRstCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void enabledStates_data();
    void enabledStates();
    void deletes_data();
    void deletes();
    void deletingPcsKeepsTypedForm();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CQmkListCtrl &list(int id) const { return *view().findChild<CQmkListCtrl *>(QString::number(id)); }
    // Shows both lists in the mode and selects the rows given in each.
    void prepare(bool pcView, const QList<int> &upper, const QList<int> &lower);
    bool menuEnabled(int listId, int command);

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstCommands::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
}

void TestRstCommands::cleanup()
{
    m_view.reset();
}

void TestRstCommands::prepare(bool pcView, const QList<int> &upper, const QList<int> &lower)
{
    if (pcView)
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    else
        view().OnInstallsToggle();
    // The upper selection decides what the lower list holds, so the lower rows can be selected
    // only after it.
    selectRows(*view().TopList(), upper);
    selectRows(*view().BottomList(), lower);
}

bool TestRstCommands::menuEnabled(int listId, int command)
{
    // The view picks the menu by position, so the centre of the list acts as a right click on it.
    // An absent action and a disabled one both give false.
    const std::unique_ptr<QMenu> menu = view().CreateContextMenu(list(listId).geometry().center());
    const QAction *action = menu->findChild<QAction *>(QString::number(command));
    return action && action->isEnabled();
}

void TestRstCommands::enabledStates_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<QList<int>>("lower");
    QTest::addColumn<bool>("deleteSw");
    QTest::addColumn<bool>("deletePc");
    QTest::addColumn<bool>("search");

    // Search needs no selection in the SW view; in the PC view one selected PC enables it, while
    // none or two do not.
    QTest::newRow("SW view, nothing") << false << QList<int>() << QList<int>() << false << false << true;
    // Deleting an installation takes one program above and a row below, while deleting programs
    // accepts several, as the next row shows.
    QTest::newRow("SW view, program and installation")
        << false << QList<int>{3} << QList<int>{0} << true << true << true;
    QTest::newRow("SW view, two programs")
        << false << QList<int>{0, 1} << QList<int>() << true << false << true;
    QTest::newRow("PC view, nothing") << true << QList<int>() << QList<int>() << false << false << false;
    QTest::newRow("PC view, PC and program")
        << true << QList<int>{2} << QList<int>{1} << true << true << true;
    QTest::newRow("PC view, two PCs") << true << QList<int>{0, 1} << QList<int>() << false << true << false;
}

void TestRstCommands::enabledStates()
{
    QFETCH(bool, pcView);
    QFETCH(QList<int>, upper);
    QFETCH(QList<int>, lower);
    QFETCH(bool, deleteSw);
    QFETCH(bool, deletePc);
    QFETCH(bool, search);

    prepare(pcView, upper, lower);
    QCOMPARE(menuEnabled(kSwListId, kDeleteSw), deleteSw);
    QCOMPARE(menuEnabled(kPcListId, kDeletePc), deletePc);
    QCOMPARE(view().findChild<QPushButton *>(QString::number(kSearchButtonId))->isEnabled(), search);
}

void TestRstCommands::deletes_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<QList<int>>("lower");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("shown"); // rows of the upper list, then of the lower, afterwards
    QTest::addColumn<QList<int>>("upperSelected");
    // Expected values start from the fixture's 8 installations: 2, 2, 1 and 3 for the programs in
    // the sorted order given below, and 2, 2 and 4 for the three PCs.
    QTest::addColumn<int>("historyRows");

    const QStringList none;
    const QStringList ask{kRstDeleteQuestion};
    // Sorted by PRODUCT: 0 Bluefin PDF Pro, 1 Hanbit Word 2022, 2 Northwind Viewer, 3 Windows 10 Pro.
    QTest::newRow("SW view, no program")
        << false << kDeleteSw << QList<int>() << QList<int>() << true << none
        << QStringList{kRstNoProgramToDeleteMessage} << QList<int>{4, 0} << QList<int>() << 8;
    QTest::newRow("SW view, programs, no") << false << kDeleteSw << QList<int>{0, 2} << QList<int>() << false
                                           << ask << none << QList<int>{4, 0} << QList<int>{0, 2} << 8;
    // Bluefin PDF Pro has 2 installations and Northwind Viewer 1, so 8 - 3 = 5 remain. No program
    // is selected afterwards, which empties the lower list.
    QTest::newRow("SW view, programs") << false << kDeleteSw << QList<int>{0, 2} << QList<int>() << true
                                       << ask << none << QList<int>{2, 0} << QList<int>() << 5;
    QTest::newRow("SW view, installations of none")
        << false << kDeletePc << QList<int>() << QList<int>() << true << none
        << QStringList{kRstNoTargetProgramMessage} << QList<int>{4, 0} << QList<int>() << 8;
    QTest::newRow("SW view, installations of two")
        << false << kDeletePc << QList<int>{0, 1} << QList<int>() << true << none
        << QStringList{kRstOneTargetProgramMessage} << QList<int>{4, 0} << QList<int>{0, 1} << 8;
    QTest::newRow("SW view, no installation")
        << false << kDeletePc << QList<int>{3} << QList<int>() << true << none
        << QStringList{kRstNoInstallationToDeleteMessage} << QList<int>{4, 3} << QList<int>{3} << 8;
    // Windows 10 Pro goes from 3 installations to 2 and stays selected.
    QTest::newRow("SW view, an installation")
        << false << kDeletePc << QList<int>{3} << QList<int>{0} << true
        << QStringList{kRstDeleteInstallationsQuestion} << none << QList<int>{4, 2} << QList<int>{3} << 7;
    // Northwind Viewer loses its only installation, so the program leaves the upper list too (4 to
    // 3) and its selection goes with it.
    QTest::newRow("SW view, the last installation")
        << false << kDeletePc << QList<int>{2} << QList<int>{0} << true
        << QStringList{kRstDeleteInstallationsQuestion} << none << QList<int>{3, 0} << QList<int>() << 7;
    QTest::newRow("PC view, no program")
        << true << kDeleteSw << QList<int>{2} << QList<int>() << true << none
        << QStringList{kRstNoProgramOfPcToDeleteMessage} << QList<int>{3, 4} << QList<int>{2} << 8;
    // This PC has all four programs; removing two leaves 2 in the lower list and 8 - 2 = 6 in the
    // history.
    QTest::newRow("PC view, programs") << true << kDeleteSw << QList<int>{2} << QList<int>{0, 1} << true
                                       << ask << none << QList<int>{3, 2} << QList<int>{2} << 6;
    QTest::newRow("PC view, PC, no") << true << kDeletePc << QList<int>{0} << QList<int>() << false
                                     << QStringList{kRstDeletePcQuestion} << none << QList<int>{3, 2}
                                     << QList<int>{0} << 8;
    // The PC's 2 installations go with it, so 8 - 2 = 6.
    QTest::newRow("PC view, PC") << true << kDeletePc << QList<int>{0} << QList<int>() << true
                                 << QStringList{kRstDeletePcQuestion} << none << QList<int>{2, 0}
                                 << QList<int>() << 6;
    // The question comes before the test for a selected PC, so only a yes leads to the failure
    // message.
    QTest::newRow("PC view, no PC") << true << kDeletePc << QList<int>() << QList<int>() << true
                                    << QStringList{kRstDeletePcQuestion}
                                    << QStringList{kRstDeleteFailedMessage} << QList<int>{3, 0}
                                    << QList<int>() << 8;
}

void TestRstCommands::deletes()
{
    QFETCH(bool, pcView);
    QFETCH(int, command);
    QFETCH(QList<int>, upper);
    QFETCH(QList<int>, lower);
    QFETCH(bool, answer);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, upperSelected);
    QFETCH(int, historyRows);

    prepare(pcView, upper, lower);
    // Rows that expect no question carry an answer as well; it stays unused there, and an
    // unexpected question would show up in the comparison below.
    m_view->prompt->answers = {answer};
    // Called directly, since several rows use selections for which the menu item is disabled.
    if (command == kDeleteSw)
        view().OnDeleteSw();
    else
        view().OnDeletePc();
    QCOMPARE(m_view->prompt->questions, questions);
    QCOMPARE(m_view->prompt->messages, messages);
    QCOMPARE(QList<int>({view().TopList()->ShownRowCount(), view().BottomList()->ShownRowCount()}), shown);
    QCOMPARE(selectedRows(*view().TopList()), upperSelected);
    QCOMPARE(m_view->document->GetRst().PcHistory()->GetRowCount(), historyRows);
    // Only a real removal may mark the document as modified; a refusal or a no must leave it
    // unmodified.
    QCOMPARE(m_view->document->IsModified(), historyRows < 8);
}

void TestRstCommands::deletingPcsKeepsTypedForm()
{
    auto *corpName = view().findChild<QLineEdit *>(QString::number(kCorpNameId));
    // Typed before the deletion, which updates the PC count in the same form; the unsaved name
    // must survive that update.
    corpName->setText(u"typed name"_qs);
    prepare(true, {0, 1}, {});
    m_view->prompt->answers = {true};
    view().OnDeletePc();
    QCOMPARE(view().findChild<QLineEdit *>(QString::number(kPcCountId))->text(), u"1"_qs);
    QCOMPARE(corpName->text(), u"typed name"_qs);
    QCOMPARE(m_view->document->GetRst().UserInfo()->GetRowCount(), 1);
}

QTEST_MAIN(TestRstCommands)
#include "test_rst_commands.moc"
