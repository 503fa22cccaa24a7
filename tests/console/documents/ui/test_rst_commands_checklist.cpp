/*
 * Checks that programs picked in the checklist are added to an open result, and that the search
 * button hands the view over as the checklist's target. Each test gets a fresh fixture with its
 * own data files and a shown result; the table-driven test then picks a view mode, selects PCs,
 * calls AddFromChecklist and compares both lists, the result's tables and the modified flag. A
 * dialog runner set on the view stands in for the user in the PC chooser.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "console/documents/ui/rst/pc_select_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

constexpr int kSearchButtonId = 26642;
constexpr int kNewProgramPosition = 0; // "가람 워드", which the result has not

} // namespace

class TestRstCommandsChecklist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addFromChecklist_data();
    void addFromChecklist();
    void searchOpensTheBoundDialog();

private:
    // Valid only while the fixture's frame exists, so not after cleanup() has reset it.
    CRstView &view() const { return *m_view->frame->View(); }

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstCommandsChecklist::init()
{
    m_view = std::make_unique<RstViewFixture>();
    ReleaseDataFiles();
    QVERIFY(WriteChecklistFixture(ChecklistFixtureRows()));
    QVERIFY(WritePackageFixture());
    QVERIFY(m_view->ShowResult());
}

// The frame goes before the document its view works on, and the fixture itself goes last, after
// the data files are released.
void TestRstCommandsChecklist::cleanup()
{
    m_view->frame.reset();
    m_view->document.reset();
    ReleaseDataFiles();
    m_view.reset();
}

void TestRstCommandsChecklist::addFromChecklist_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<QList<int>>("selectedPcs");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<int>>("selectedAfter"); // upper rows
    QTest::addColumn<int>("bottomRows");
    QTest::addColumn<QString>("gubun"); // of the added program; empty: none added
    QTest::addColumn<int>("historyRows");

    // The counts start from 4 programs and 8 history rows. In the SW view the program goes to all
    // three PCs, giving 8 + 3 = 11 history rows and 3 lower rows; in the PC view only the selected
    // PC gets it, giving 8 + 1 = 9.
    const QList<int> program{kNewProgramPosition};
    QTest::newRow("SW view: every PC")
        << false << QList<int>() << program << QList<int>{4} << 3 << u"1"_qs << 11;
    QTest::newRow("PC view: the PC") << true << QList<int>{2} << program << QList<int>{2} << 5 << u"3"_qs
                                     << 9;
    QTest::newRow("PC view: no PC") << true << QList<int>() << program << QList<int>() << 0 << QString() << 8;
    // The PC view needs exactly one selected PC: with none or two, nothing is added and the
    // selection stays as it was.
    QTest::newRow("PC view: two PCs")
        << true << QList<int>{0, 1} << program << QList<int>{0, 1} << 0 << QString() << 8;
    QTest::newRow("nothing to add") << false << QList<int>() << QList<int>() << QList<int>() << 0 << QString()
                                    << 8;
}

void TestRstCommandsChecklist::addFromChecklist()
{
    QFETCH(bool, pcView);
    QFETCH(QList<int>, selectedPcs);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, bottomRows);
    QFETCH(QString, gubun);
    QFETCH(int, historyRows);

    if (pcView)
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
    else
        view().OnInstallsToggle();
    for (const int row : selectedPcs)
        view().TopList()->selectionModel()->select(view().TopList()->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // SW view: every PC chosen in the PC chooser.
    view().SetDialogRunner([](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QString::number(CPcSelectDlg::kCheckAllId))->click();
        // accept() stores the result without an event loop, so the view gets an accepted dialog
        // back at once.
        dialog.accept();
        return dialog.result();
    });
    view().AddFromChecklist(ChecklistKind::Programs, positions);
    QCOMPARE(view().TopList()->SelectedRows(), selectedAfter);
    QCOMPARE(view().BottomList()->ShownRowCount(), bottomRows);
    const CTableMulti &swList = *m_view->document->GetRst().SwList();
    // The open result holds programs 0 to 3, so an added one is the row at index 4.
    QCOMPARE(swList.GetRowCount(), gubun.isEmpty() ? 4 : 5);
    if (!gubun.isEmpty())
        QCOMPARE(swList.GetValue(4, u"GUBUN"_qs), gubun);
    QCOMPARE(m_view->document->GetRst().PcHistory()->GetRowCount(), historyRows);
    QCOMPARE(m_view->document->IsModified(), !gubun.isEmpty());
}

void TestRstCommandsChecklist::searchOpensTheBoundDialog()
{
    QList<ChecklistTarget *> targets;
    // The opener only records its target, so no checklist window opens and the single entry must
    // be the view itself.
    m_view->document->SetChecklistOpener(
        [&targets](ChecklistTarget *target, QObject *) { targets << target; });
    QTest::mouseClick(view().findChild<QPushButton *>(QString::number(kSearchButtonId)), Qt::LeftButton);
    QCOMPARE(targets, QList<ChecklistTarget *>{&view()});
}

QTEST_MAIN(TestRstCommandsChecklist)
#include "test_rst_commands_checklist.moc"
