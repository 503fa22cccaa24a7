/*
 * Drives the checklist dialog through its widgets, with typed filter text, header clicks, row
 * clicks and the Add button, and checks what it shows and what it hands on. The helpers find
 * widgets by the number that serves as their object name, and read the lists back as shown, after
 * filter and sort. The running theme is that a shown row is not a table position: Add and drags
 * must carry the latter. Each test starts from fixture files in a program folder of its own,
 * written before the dialog is built, while RecordingTarget logs what Add delivers.
 */
#include "common/datafile/data_files.h"
#include "common/platform/module_folder.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/checklist/checklist_drag_rows.h"
#include "console/shell/ui/checklist/checklist_list_ctrl.h"
#include "console/shell/ui/checklist/checklist_target.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The checklist after a download: a program less, one more.
const QList<QStringList> kDownloadedRows = {
    ChecklistFixtureRow(u"102"_s, u"Microsoft"_s, u"Windows 11 Pro"_s, u"0"_s),
    ChecklistFixtureRow(u"106"_s, u"Bluefin"_s, u"Bluefin CAD 2"_s, u"2"_s),
    ChecklistFixtureRow(u"107"_s, u"Bluefin"_s, u"Bluefin Viewer"_s, u"2"_s),
};

// The tabs in their order.
enum Tab { kProgramsTab, kOperatingSystemsTab, kPackagesTab };

// A view that records what Add hands it, into a log that outlives it.
struct AddCall
{
    // Says which list the positions belong to. Programs and operating systems share one table and
    // packages have another, so a bare 0 could mean a program or a package.
    ChecklistKind kind;
    // Kept in the order Add handed them over. The comparison minds the order, so {1, 4} and {4, 1}
    // are different calls.
    QList<int> positions;
    bool operator==(const AddCall &) const = default;
};

// Both a QObject and a ChecklistTarget, and the tests give Bind the same object twice. Deleting it
// stands for closing the view.
class RecordingTarget final : public QObject, public ChecklistTarget
{
public:
    explicit RecordingTarget(QList<AddCall> &log) : m_log(log) {}
    void AddFromChecklist(ChecklistKind kind, const QList<int> &positions) override
    {
        m_log.append({kind, positions});
    }

private:
    QList<AddCall> &m_log;
};

// Widgets carry their id in decimal as object name. No match gives null, and the callers
// dereference the result at once, so pass only ids of lists.
CQmkListCtrl *listOf(const CChecklistDlg &dialog, int id)
{
    return dialog.findChild<CQmkListCtrl *>(QString::number(id));
}

// Reads by shown row, so rows the filter hides are absent and the texts come in the current sort
// order.
QStringList shownColumn(const CQmkListCtrl &list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

// Column 1 holds the product name, column 0 the company.
QStringList shownProducts(const CQmkListCtrl &list)
{
    return shownColumn(list, 1);
}

// The data of a shown item is its row in the table behind the list, which filter and sort leave
// alone. If Orchid Office Suite is the only row shown, this gives {3}, not {0}.
QList<int> shownPositions(const CQmkListCtrl &list)
{
    QList<int> positions;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        positions << list.GetShownItem(row)->GetData();
    return positions;
}

// Types text into the filter as keys would, Hangul included.
void typeFilter(const CChecklistDlg &dialog, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QString::number(CChecklistDlg::kFilterEditId));
    // Selecting all and pressing Delete empties the edit first, so an empty text just clears the
    // filter.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Hangul has no plain key code to click, so each character travels as the text of an unknown
    // key and the edit inserts that text.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// The enum value is used as the tab index itself, so Tab must keep the order of the dialog's
// pages.
void showTab(const CChecklistDlg &dialog, Tab tab)
{
    dialog.findChild<QTabWidget *>(QString::number(CChecklistDlg::kListTabsId))->setCurrentIndex(tab);
}

// Aims at the middle of the section, away from the edges where a press would resize the column.
// The first click on a column sorts it ascending, a second one descending.
void clickHeader(CQmkListCtrl &list, int column)
{
    QHeaderView *header = list.horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// Gives a point in column 1, in viewport coordinates as the mouse calls need. The row is a shown
// row, and the list must be laid out before its rectangle means anything.
QPoint rowCentre(const CQmkListCtrl &list, int shownRow)
{
    return list.visualRect(list.model()->index(shownRow, 1)).center();
}

// The first click is plain and replaces an earlier selection; the others hold Ctrl and add to it.
// With no rows given nothing is clicked and the selection stays.
void selectRows(CQmkListCtrl &list, const QList<int> &shownRows)
{
    for (int index = 0; index < shownRows.size(); ++index)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, index == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rowCentre(list, shownRows.at(index)));
}

void clickAdd(const CChecklistDlg &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QString::number(CChecklistDlg::kAddButtonId)),
                      Qt::LeftButton);
}

// A move is caused by no button, so the held ones are told by buttons alone. For a release,
// buttons is the state afterwards, which is why callers pass NoButton there. The event is
// delivered before the call returns, so a signal spy can be read on the next line.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

// Qt Test runs init and cleanup around every test function, and around every row of a data-driven
// one, so no row sees the filter, sort or selection of the row before.
class TestChecklistDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order matters: the folder and the key come first, then files loaded by an earlier test
    // are dropped, then the fixtures are written. The dialog is built last because the tests
    // expect it to show the fixture without a Reload.
    void init()
    {
        m_program.emplace();
        m_key.emplace();
        ReleaseDataFiles();
        QVERIFY(WriteChecklistFixture(ChecklistFixtureRows()));
        QVERIFY(WritePackageFixture());
        m_prompt = ScriptedPrompt();
        m_log.clear();
        m_dialog = std::make_unique<CChecklistDlg>(m_prompt);
        m_dialog->show();
        // The tests click at positions taken from the layout, so the window has to be on screen
        // before they start.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Undoes init backwards. The dialog goes before the data it shows, and the loaded files are
    // released while their folder still exists.
    void cleanup()
    {
        m_dialog.reset();
        ReleaseDataFiles();
        m_key.reset();
        m_program.reset();
    }

    void showsTheThreeListsWithTheirTablePositions()
    {
        QCOMPARE(m_dialog->objectName(), u"28909"_s);
        CQmkListCtrl *programs = listOf(*m_dialog, CChecklistDlg::kProgramListId);
        CQmkListCtrl *systems = listOf(*m_dialog, CChecklistDlg::kOperatingSystemListId);
        CQmkListCtrl *packages = listOf(*m_dialog, CChecklistDlg::kPackageListId);
        QCOMPARE(shownProducts(*programs), (QStringList{u"가람 워드"_s, u"Northwind Office"_s,
                                                        u"Orchid Office Suite"_s, u"Bluefin CAD"_s}));
        QCOMPARE(shownColumn(*programs, 0).at(0), u"가람소프트"_s);
        // Programs and operating systems are rows of one table: {0, 2, 3, 5} here and {1, 4} below
        // together make up its six rows. The packages count from 0 in their own table.
        QCOMPARE(shownPositions(*programs), (QList<int>{0, 2, 3, 5}));
        QCOMPARE(shownProducts(*systems), (QStringList{u"Windows 11 Pro"_s, u"Windows Server 2022"_s}));
        QCOMPARE(shownPositions(*systems), (QList<int>{1, 4}));
        QCOMPARE(shownProducts(*packages), (QStringList{u"Bluefin Studio"_s, u"Northwind Creative Pack"_s}));
        QCOMPARE(shownPositions(*packages), (QList<int>{0, 1}));
        QVERIFY(m_dialog->findChild<QLabel *>(QString::number(CChecklistDlg::kFileStatusId))->isHidden());
        // Also leaves a picture of the dialog in the build folder; a failed save fails the test.
        QVERIFY(m_dialog->grab().save(QStringLiteral(QMK_BINARY_DIR "/checklist_dlg.png")));
    }

    void filtersOnCompanyOrProductInAnyCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("systems");
        QTest::addColumn<QStringList>("packages");

        QTest::newRow("product, other case")
            << u"OFFICE"_s << QStringList{u"Northwind Office"_s, u"Orchid Office Suite"_s} << QStringList()
            << QStringList();
        QTest::newRow("company, in every list") << u"northwind"_s << QStringList{u"Northwind Office"_s}
                                                << QStringList() << QStringList{u"Northwind Creative Pack"_s};
        // No product name here contains "micro", so these rows can only match by their company.
        QTest::newRow("company of the operating systems")
            << u"micro"_s << QStringList() << QStringList{u"Windows 11 Pro"_s, u"Windows Server 2022"_s}
            << QStringList();
        QTest::newRow("Hangul company")
            << u"가람"_s << QStringList{u"가람 워드"_s} << QStringList() << QStringList();
        QTest::newRow("nothing matches") << u"없는 이름"_s << QStringList() << QStringList() << QStringList();
    }

    // One filter edit serves all three lists at once, so each row states what is left in every one
    // of them, whichever tab is in front.
    void filtersOnCompanyOrProductInAnyCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, programs);
        QFETCH(QStringList, systems);
        QFETCH(QStringList, packages);

        typeFilter(*m_dialog, text);

        QCOMPARE(shownProducts(*listOf(*m_dialog, CChecklistDlg::kProgramListId)), programs);
        QCOMPARE(shownProducts(*listOf(*m_dialog, CChecklistDlg::kOperatingSystemListId)), systems);
        QCOMPARE(shownProducts(*listOf(*m_dialog, CChecklistDlg::kPackageListId)), packages);

        // Clearing the text must bring all four programs back, which shows that filtering hides
        // rows and does not drop them.
        typeFilter(*m_dialog, QString());
        QCOMPARE(listOf(*m_dialog, CChecklistDlg::kProgramListId)->ShownRowCount(), 4);
    }

    // Filter and sort are both active, so a shown row, a row among the filtered ones and a table
    // position are three different numbers. Only the last may reach the view.
    void addHandsTheSelectedTablePositionsToTheBoundView()
    {
        RecordingTarget target(m_log);
        m_dialog->Bind(&target, &target);
        CQmkListCtrl *programs = listOf(*m_dialog, CChecklistDlg::kProgramListId);
        typeFilter(*m_dialog, u"office"_s);
        clickHeader(*programs, 1);
        clickHeader(*programs, 1); // descending: Orchid Office Suite, Northwind Office
        // Shown row 0 is Orchid Office Suite, which sits at position 3 of the table; handing over
        // the shown row would log {0}.
        selectRows(*programs, {0});
        clickAdd(*m_dialog);

        showTab(*m_dialog, kOperatingSystemsTab);
        typeFilter(*m_dialog, QString());
        // Clicked bottom row first, yet {1, 4} is expected below: the positions follow the order
        // of the shown rows, not that of the clicks.
        selectRows(*listOf(*m_dialog, CChecklistDlg::kOperatingSystemListId), {1, 0});
        clickAdd(*m_dialog);

        QCOMPARE(m_log,
                 (QList<AddCall>{{ChecklistKind::Programs, {3}}, {ChecklistKind::OperatingSystems, {1, 4}}}));
        QCOMPARE(m_prompt.messages, QStringList());
    }

    void addWithoutAViewToServeTellsTheUser_data()
    {
        QTest::addColumn<int>("binding"); // 0 never bound, 1 bound view closed, 2 nothing selected
        QTest::addColumn<QString>("message");
        QTest::newRow("never bound") << 0 << kChecklistNoTargetMessage;
        QTest::newRow("bound view closed before Add") << 1 << kChecklistNoTargetMessage;
        QTest::newRow("nothing selected") << 2 << kChecklistNothingSelectedMessage;
    }

    void addWithoutAViewToServeTellsTheUser()
    {
        QFETCH(int, binding);
        QFETCH(QString, message);
        auto target = std::make_unique<RecordingTarget>(m_log);
        // Binding 1 and 2 both bind; 1 then deletes the view, and the dialog has to notice this by
        // itself, since nothing unbinds it.
        if (binding > 0)
            m_dialog->Bind(target.get(), target.get());
        if (binding == 1)
            target.reset();
        // The two cases without a view do select a row, so their message can only come from the
        // missing view. In the third case the view is alive and the selection is empty.
        if (binding < 2)
            selectRows(*listOf(*m_dialog, CChecklistDlg::kProgramListId), {0});

        clickAdd(*m_dialog);

        QCOMPARE(m_log, QList<AddCall>());
        QCOMPARE(m_prompt.messages, QStringList{message});
    }

    // What a drag carries names the rows in the tables, whatever the list shows.
    void aDragPayloadCarriesTablePositions_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("selectedShownRows");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("positions");

        // Sorted by company: Bluefin(5), Northwind(2), Orchid Labs(3), 가람소프트(0).
        QTest::newRow("programs, sorted") << int(kProgramsTab) << QString() << QList<int>{1, 3}
                                          << int(ChecklistKind::Programs) << QList<int>{2, 0};
        // "i" leaves out 가람 워드: Bluefin(5), Northwind(2), Orchid Labs(3) by company.
        QTest::newRow("programs, filtered and sorted") << int(kProgramsTab) << u"i"_s << QList<int>{0, 2}
                                                       << int(ChecklistKind::Programs) << QList<int>{5, 3};
        // The filter leaves only Windows Server 2022, shown row 0 but table position 4.
        QTest::newRow("operating systems") << int(kOperatingSystemsTab) << u"server"_s << QList<int>{0}
                                           << int(ChecklistKind::OperatingSystems) << QList<int>{4};
        QTest::newRow("packages") << int(kPackagesTab) << u"north"_s << QList<int>{0}
                                  << int(ChecklistKind::Packages) << QList<int>{1};
    }

    // Makes a full round trip: the selection is packed as a drag would pack it, then unpacked as a
    // drop would, and compared with table positions.
    void aDragPayloadCarriesTablePositions()
    {
        QFETCH(int, tab);
        QFETCH(QString, filter);
        QFETCH(QList<int>, selectedShownRows);
        QFETCH(int, kind);
        QFETCH(QList<int>, positions);

        // The tab comes first, because the clicks below need a visible list and CurrentSelection
        // has to answer for the tab in front.
        showTab(*m_dialog, Tab(tab));
        typeFilter(*m_dialog, filter);
        // The page of a tab is the list itself, so the current widget can be cast directly.
        CQmkListCtrl *list = qobject_cast<CQmkListCtrl *>(
            m_dialog->findChild<QTabWidget *>(QString::number(CChecklistDlg::kListTabsId))->currentWidget());
        clickHeader(*list, 0);
        selectRows(*list, selectedShownRows);

        // The positions keep the shown order: sorted rows 1 and 3 are table rows 2 and 0, so the
        // payload is {2, 0} and not {0, 2}.
        const std::unique_ptr<QMimeData> mime = MakeChecklistDragData(m_dialog->CurrentSelection());
        QVERIFY(mime->hasFormat(QString::fromUtf16(kChecklistDragFormat)));
        // Decoding also takes the sizes of the tables now loaded, so the fixture files must still
        // be in force here.
        const DecodedChecklistPayload dropped = ChecklistPayloadOfDrop(*mime, CurrentChecklistTableSizes());

        QCOMPARE(dropped.error, ChecklistPayloadError::None);
        QCOMPARE(int(dropped.payload.kind), kind);
        QCOMPARE(dropped.payload.positions, positions);
    }

    // Uses a bare list and no dialog, so the signal is tested apart from what is done with it.
    void aPressAndMoveOnARowAsksForTheDrag()
    {
        CChecklistListCtrl list(CChecklistDlg::kProgramListId);
        list.InsertColumn(0, u"저작권사"_s, 100);
        list.InsertColumn(1, u"프로그램명"_s, 100);
        list.AddRow({u"Bluefin"_s, u"Bluefin CAD"_s});
        list.EndUpdate();
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy drag(&list, &CChecklistListCtrl::DragRequested);
        const QPoint onRow = rowCentre(list, 0);
        // One row is far from filling a list 200 pixels high, so a point 5 pixels above the bottom
        // edge lies on no row.
        const QPoint belowRows(onRow.x(), list.viewport()->height() - 5);
        // Just over the platform's drag distance: with a distance of 10 this is 12 pixels to the
        // right.
        const QPoint away(QApplication::startDragDistance() + 2, 0);

        sendMouse(list.viewport(), QEvent::MouseButtonPress, belowRows, Qt::LeftButton);
        // Moves twice as far as a drag needs, so it is the missing row under the press, not a
        // short move, that keeps the signal away.
        sendMouse(list.viewport(), QEvent::MouseMove, belowRows - away * 2, Qt::LeftButton);
        sendMouse(list.viewport(), QEvent::MouseButtonRelease, belowRows, Qt::NoButton);
        QCOMPARE(drag.size(), 0);

        sendMouse(list.viewport(), QEvent::MouseButtonPress, onRow, Qt::LeftButton);
        sendMouse(list.viewport(), QEvent::MouseMove, onRow + QPoint(1, 0), Qt::LeftButton);
        QCOMPARE(drag.size(), 0); // not yet the drag distance
        sendMouse(list.viewport(), QEvent::MouseMove, onRow + away, Qt::LeftButton);
        sendMouse(list.viewport(), QEvent::MouseMove, onRow + away * 2, Qt::LeftButton);
        QCOMPARE(drag.size(), 1); // once per press
    }

    void reloadReadsTheFilesInForce()
    {
        // The file is removed and the loaded copy released; without the release the old packages
        // could still be served from memory.
        QVERIFY(QFile::remove(GetModuleFolder() + u"windowpcklist.dat"_s));
        ReleaseDataFiles();
        m_dialog->Reload();
        auto *status = m_dialog->findChild<QLabel *>(QString::number(CChecklistDlg::kFileStatusId));
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), kPackageFileMissingText);
        QCOMPARE(listOf(*m_dialog, CChecklistDlg::kPackageListId)->ShownRowCount(), 0);

        // Typed before the reload on purpose: the filter must still apply to the new rows.
        typeFilter(*m_dialog, u"bluefin"_s);
        // A download replaces the files and releases the loaded ones.
        QVERIFY(WriteChecklistFixture(kDownloadedRows));
        QVERIFY(WritePackageFixture());
        ReleaseDataFiles();
        m_dialog->Reload();

        CQmkListCtrl *programs = listOf(*m_dialog, CChecklistDlg::kProgramListId);
        QCOMPARE(shownProducts(*programs), (QStringList{u"Bluefin CAD 2"_s, u"Bluefin Viewer"_s}));
        // The new table has Windows 11 Pro at 0 and the two Bluefin programs at 1 and 2. The old
        // positions must not survive the reload.
        QCOMPARE(shownPositions(*programs), (QList<int>{1, 2}));
        QCOMPARE(shownProducts(*listOf(*m_dialog, CChecklistDlg::kPackageListId)),
                 QStringList{u"Bluefin Studio"_s});
        // The same label hides again once the package file is back, so a reload clears an earlier
        // complaint too.
        QVERIFY(status->isHidden());
    }

private:
    // Held in optionals so that init can build a fresh folder and key for each test and cleanup
    // can end them at a chosen point.
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
    ScriptedPrompt m_prompt;
    QList<AddCall> m_log;
    // Declared last and so destroyed first, before the prompt it was built with.
    std::unique_ptr<CChecklistDlg> m_dialog;
};

// Widgets need a QApplication, which this main creates. The moc file is included because a class
// with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestChecklistDlg)
#include "test_checklist_dlg.moc"
