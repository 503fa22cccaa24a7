/*
 * Drives the result view through selections, mouse clicks and command calls, then checks the
 * tables of the document behind it. A test starts on a freshly shown result from init(), which
 * cleanup() drops again, so edits to the tables don't reach the next one. The checks run in two
 * directions: the lists must show and select the right rows, and the program and history tables
 * must hold the matching records. List items carry a table row as their data, which is how the
 * tests get from a shown row to its record.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_paste.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

constexpr int kSwListId = 26636;
constexpr int kPcViewRadioId = 26664;
constexpr int kMoveUpId = 26705;
constexpr int kMoveDownId = 26706;
constexpr int kCompanyColumn = 3;
constexpr int kInstallsColumn = 5;
// Row in the history table, not in a list; copyAndPaste() marks this installation so that its
// pasted copy can be recognised.
constexpr int kHanbitHistoryRow = 3; // PC 0's Hanbit Word 2022, its second program
const QString kSerial = QStringLiteral("SN-4711");
const QString kInstallDate = QStringLiteral("2023-05-05");

// Clears first and then adds row by row with Select, so the rows end up selected together;
// ClearAndSelect in the loop would leave just the last one. An empty list means no selection,
// which the copy and paste cases rely on.
void selectRows(CQmkListCtrl &list, const QList<int> &rows)
{
    list.clearSelection();
    for (const int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Gives the first row whose ID matches, or -1 when there is none. Tests look a program up by ID
// because its row depends on the sorting.
int rowWithId(const CTableMulti &table, const QString &id)
{
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetValue(row, u"ID"_qs) == id)
            return row;
    }
    return -1;
}

} // namespace

class TestRstCommandsRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void copyAndPaste_data();
    void copyAndPaste();
    void moves_data();
    void moves();
    void headerSortKeepsProgram_data();
    void headerSortKeepsProgram();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CFileRST &result() const { return m_view->document->GetRst(); }
    bool menuEnabled(int command);
    void clickHeader(CQmkListCtrl &list, int column);

    std::unique_ptr<RstViewFixture> m_view;
};

// A failed QVERIFY here makes Qt Test skip the test function, so tests can take a shown result for
// granted.
void TestRstCommandsRows::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
}

void TestRstCommandsRows::cleanup()
{
    m_view.reset();
}

// Builds the context menu afresh on each call, so the answer reflects the current selection and
// clipboard state. A command that isn't in the menu counts as disabled. The menu owns the action,
// so it has to live until isEnabled() has been read.
bool TestRstCommandsRows::menuEnabled(int command)
{
    const auto *list = view().findChild<CQmkListCtrl *>(QString::number(kSwListId));
    const std::unique_ptr<QMenu> menu = view().CreateContextMenu(list->geometry().center());
    const QAction *action = menu->findChild<QAction *>(QString::number(command));
    return action && action->isEnabled();
}

// Clicks the middle of a header section. The section position is relative to the header's
// viewport, which is also the widget that receives the mouse events. A section at 120 that is 80
// wide is clicked at x = 160.
void TestRstCommandsRows::clickHeader(CQmkListCtrl &list, int column)
{
    QHeaderView &header = *list.horizontalHeader();
    const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, centre);
}

void TestRstCommandsRows::copyAndPaste_data()
{
    QTest::addColumn<QList<int>>("copied"); // rows of PC 0's programs
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<QStringList>("messages");
    // Rows in the history table after the paste; the fixture starts with 8, so 9 means one
    // installation was added.
    QTest::addColumn<int>("historyRows");

    QTest::newRow("Hanbit onto GA-02") << QList<int>{1} << QList<int>{1} << QStringList() << 9;
    QTest::newRow("no program copied")
        << QList<int>() << QList<int>{1} << QStringList{kRstNothingToCopyMessage} << 8;
    // Pasting with no PC selected is expected to do nothing and to tell nothing, unlike copying
    // with no program selected.
    QTest::newRow("no PC to paste onto") << QList<int>{1} << QList<int>() << QStringList() << 8;
}

void TestRstCommandsRows::copyAndPaste()
{
    QFETCH(QList<int>, copied);
    QFETCH(QList<int>, targets);
    QFETCH(QStringList, messages);
    QFETCH(int, historyRows);

    // The serial number and date are set before the copy, so finding them in the new record proves
    // that they came from the copied installation.
    CTableMulti &history = *result().PcHistory();
    history.SetValue(kHanbitHistoryRow, u"SERIAL_NO"_qs, kSerial);
    history.SetValue(kHanbitHistoryRow, u"INSTALL_DATE"_qs, kInstallDate);
    const int hanbit = rowWithId(*result().SwList(), u"1"_qs);
    const int installs = result().SwList()->GetValue(hanbit, u"INSTALL_CNT"_qs).toInt();
    QTest::mouseClick(view().findChild<QRadioButton *>(QString::number(kPcViewRadioId)), Qt::LeftButton);
    selectRows(*view().TopList(), {0});
    selectRows(*view().BottomList(), copied);
    // Nothing has been copied yet, so Paste must be off; after OnCopy() it is on exactly when a
    // program was selected.
    QVERIFY(!menuEnabled(CRstView::kPasteCommand));
    view().OnCopy();
    QCOMPARE(menuEnabled(CRstView::kPasteCommand), !copied.isEmpty());
    // The target PC is selected after the copy. This changes the upper selection, so the paste has
    // to work from what was copied and not from what is selected now.
    selectRows(*view().TopList(), targets);
    view().OnPaste();

    // Covers OnCopy() and OnPaste() together: with nothing copied, one message is expected from
    // the two calls, not one from each.
    QCOMPARE(m_view->prompt->messages, messages);
    QCOMPARE(history.GetRowCount(), historyRows);
    const bool pasted = historyRows > 8;
    QCOMPARE(result().SwList()->GetValue(hanbit, u"INSTALL_CNT"_qs).toInt(), installs + (pasted ? 1 : 0));
    QCOMPARE(m_view->document->IsModified(), pasted);
    if (!pasted)
        return;
    // The new record is the last one: with 9 rows it is row 8. USER_ID 1 is the target PC, while
    // the copied record belonged to PC 0.
    const int added = historyRows - 1;
    QCOMPARE(history.GetValue(added, u"USER_ID"_qs), u"1"_qs);
    QCOMPARE(history.GetValue(added, u"SW_ID"_qs), u"1"_qs);
    QCOMPARE(history.GetValue(added, u"SERIAL_NO"_qs), kSerial);
    QCOMPARE(history.GetValue(added, u"INSTALL_DATE"_qs), kInstallDate);
    // The pasted program must be the last shown row and the sole selected one, and its item must
    // point at the new history record.
    const QList<int> lower = view().BottomList()->SelectedRows();
    QCOMPARE(lower, QList<int>{view().BottomList()->ShownRowCount() - 1});
    QCOMPARE(view().BottomList()->GetShownItem(lower.front())->GetData(), added);
}

void TestRstCommandsRows::moves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QStringList>("products");

    // Sorted by PRODUCT: 0 Bluefin PDF Pro, 1 Hanbit Word 2022, 2 Northwind Viewer, 3 Windows 10 Pro.
    QTest::newRow("up, 0 and 2") << kMoveUpId << QList<int>{0, 2} << QList<int>{0, 1}
                                 << QStringList{u"Bluefin PDF Pro"_qs, u"Northwind Viewer"_qs,
                                                u"Hanbit Word 2022"_qs, u"Windows 10 Pro"_qs};
    QTest::newRow("down, 1 and 3") << kMoveDownId << QList<int>{1, 3} << QList<int>{2, 3}
                                   << QStringList{u"Bluefin PDF Pro"_qs, u"Northwind Viewer"_qs,
                                                  u"Hanbit Word 2022"_qs, u"Windows 10 Pro"_qs};
    // Neighbouring rows have to move as a block. Swapping from the top down would move Bluefin
    // twice and give Hanbit, Northwind, Bluefin, so the lower row has to move first.
    QTest::newRow("down, 0 and 1") << kMoveDownId << QList<int>{0, 1} << QList<int>{1, 2}
                                   << QStringList{u"Northwind Viewer"_qs, u"Bluefin PDF Pro"_qs,
                                                  u"Hanbit Word 2022"_qs, u"Windows 10 Pro"_qs};
}

// In the first two cases one selected row already stands at the edge: it stays there and stays
// selected while the other moves. Moving up with 0 and 2 selected leaves 0 alone and takes 2 to 1.
void TestRstCommandsRows::moves()
{
    QFETCH(int, button);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, products);

    const CTableMulti *programs = result().SwList();
    selectRows(*view().TopList(), selected);
    view().findChild<QPushButton *>(QString::number(button))->click();

    // The move must reorder the table in place; the order below is read through the pointer taken
    // before the click.
    QCOMPARE(result().SwList(), programs);
    QCOMPARE(view().TopList()->SelectedRows(), after);
    QStringList order;
    for (int row = 0; row < programs->GetRowCount(); ++row)
        order << programs->GetValue(row, u"PRODUCT"_qs);
    QCOMPARE(order, products);
    QVERIFY(m_view->document->IsModified());
}

void TestRstCommandsRows::headerSortKeepsProgram_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("installations");

    QTest::newRow("Windows by company") << 3 << kCompanyColumn << 2 << u"Windows 10 Pro"_qs << 3;
    QTest::newRow("Northwind by installs") << 2 << kInstallsColumn << 0 << u"Northwind Viewer"_qs << 1;
}

// Sorting by a header must keep the same program selected, not the same row number. Windows 10
// Pro, for instance, goes from row 3 to row 2, and the selection goes with it.
void TestRstCommandsRows::headerSortKeepsProgram()
{
    QFETCH(int, selected);
    QFETCH(int, column);
    QFETCH(int, after);
    QFETCH(QString, product);
    QFETCH(int, installations);

    view().OnInstallsToggle();
    CQmkListCtrl &upper = *view().TopList();
    selectRows(upper, {selected});
    clickHeader(upper, column);

    const CTableMulti &programs = *result().SwList();
    QCOMPARE(upper.SelectedRows(), QList<int>{after});
    // The item's data equals its shown row, so the program table itself was sorted and not just
    // the list.
    QCOMPARE(upper.GetShownItem(after)->GetData(), after);
    QCOMPARE(programs.GetValue(after, u"PRODUCT"_qs), product);
    const QString id = programs.GetValue(after, u"ID"_qs);
    const CQmkListCtrl &lower = *view().BottomList();
    QCOMPARE(lower.ShownRowCount(), installations);
    // Maps each lower row back to its history record, to show that the lower list still belongs to
    // the selected program after the sort.
    for (int row = 0; row < lower.ShownRowCount(); ++row)
        QCOMPARE(result().PcHistory()->GetValue(lower.GetShownItem(row)->GetData(), u"SW_ID"_qs), id);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestRstCommandsRows)
#include "test_rst_commands_rows.moc"
