// The spreadsheet exports of the result view: which programs or PCs are written, under which name,
// and what the user is told. The fixture's programs, sorted by PRODUCT: 0 Bluefin PDF Pro, 1 Hanbit
// Word 2022, 2 Northwind Viewer, 3 Windows 10 Pro; its PCs 0 GA-01 (김철수), 1 GA-02 (이영희), 2 DEV-01
// (박민수), whose installations are, in history order, Windows, Hanbit, Bluefin and Northwind.

#include "common/report/export_table.h"
#include "common/report/export_writer.h"
#include "common/text/code_page.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The numeric ids double as object names, which is how list() finds the widgets.
constexpr int kSwListId = 26636;
constexpr int kPcListId = 26637;
// A fixed time makes the file names predictable. Its one-digit parts show the zero padding:
// 9:05:03 becomes 09시05분03초.
const QDateTime kFirstOfFebruary(QDate(2025, 2, 1), QTime(9, 5, 3));
// The exact markup that opens a caption row in the export; captionsOf() finds nothing if the
// writer's markup differs from it.
const QString kCaptionStart = u"<br><table><tr><td colspan=10 align=left><bold>"_s;

// Replaces the selection with whole rows. The order of the numbers does not matter to the
// selection, and an empty list leaves nothing selected.
void selectRows(CQmkListCtrl &list, const QList<int> &rows)
{
    list.clearSelection();
    for (const int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The captions of the tables of an export file, in file order.
QStringList captionsOf(const QString &path)
{
    // The export is encoded in code page 949, so the bytes must be decoded before Korean captions
    // can be compared.
    const QString text = FromCp949(ReadFileBytes(path));
    QStringList captions;
    const QRegularExpression caption(QRegularExpression::escape(kCaptionStart) + u"([^<]*)</td>"_s);
    for (const QRegularExpressionMatch &match : caption.globalMatch(text))
        captions << match.captured(1);
    return captions;
}

} // namespace

class TestRstCommandsExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exportsTheRightRows_data();
    void exportsTheRightRows();
    void nothingSelectedWritesNothing();
    void unwritableFolderIsTold_data();
    void unwritableFolderIsTold();
    void cancelledFolderChoiceSaysNothing();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    // The id must belong to a list of this view, as the found pointer is dereferenced directly.
    CQmkListCtrl &list(int id) const { return *view().findChild<CQmkListCtrl *>(QString::number(id)); }
    // Both lists shown in the mode.
    void showBothLists(bool pcView);
    void triggerMenuCommand(int listId, int command);
    // Plain files only, in name order; subfolders are not listed.
    QStringList writtenFiles() const { return QDir(m_out->path()).entryList(QDir::Files); }

    std::unique_ptr<RstViewFixture> m_view;
    std::unique_ptr<QTemporaryDir> m_out;
};

// The clock and the folder answer are set after the result is shown, since the clock belongs to
// the view. Every export of a test then lands in m_out unless the test changes the answer.
void TestRstCommandsExport::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    m_out = std::make_unique<QTemporaryDir>();
    view().SetClock([] { return kFirstOfFebruary; });
    m_view->prompt->chosenFolders = {m_out->path()};
}

void TestRstCommandsExport::cleanup()
{
    m_out.reset();
    m_view.reset();
}

// The SW branch does not click a radio button: it relies on the view starting in SW mode and only
// brings up the lower list.
void TestRstCommandsExport::showBothLists(bool pcView)
{
    if (pcView)
        QTest::mouseClick(view().findChild<QRadioButton *>(QString::number(CRstView::kPcViewRadioId)),
                          Qt::LeftButton);
    else
        view().OnInstallsToggle();
}

// Asks for the menu at the centre of the given list, because the point decides which list the menu
// is for, and triggers the action without showing the menu. The menu has to live until trigger()
// returns. A failing QVERIFY leaves only this helper; the caller runs on with the failure
// recorded.
void TestRstCommandsExport::triggerMenuCommand(int listId, int command)
{
    const std::unique_ptr<QMenu> menu = view().CreateContextMenu(list(listId).geometry().center());
    QAction *action = menu->findChild<QAction *>(QString::number(command));
    QVERIFY(action && action->isEnabled());
    action->trigger();
}

void TestRstCommandsExport::exportsTheRightRows_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<int>("command"); // a menu command, or the button kExcelExportId
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<QList<int>>("lower");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("captions");

    // The name follows what is exported and not the view mode: programs exported from the PC view
    // still go to the SW file.
    const QString pcFile = u"PC별 설치내역_2025년02월01일09시05분03초.xls"_s;
    const QString swFile = u"SW별 설치내역_2025년02월01일09시05분03초.xls"_s;
    const QStringList allPcs{u"김철수 10.0.0.11"_s, u"이영희 10.0.0.12"_s, u"박민수 10.0.0.21"_s};
    const QStringList allPrograms{u"Bluefin Bluefin PDF Pro"_s, u"Hanbit Hanbit Word 2022"_s,
                                  u"Northwind Northwind Viewer"_s, u"Microsoft Windows 10 Pro"_s};
    QTest::newRow("PC view, the button: every PC")
        << true << int(CRstView::kExcelExportId) << QList<int>() << QList<int>() << pcFile << allPcs;
    QTest::newRow("SW view, the button: every program")
        << false << int(CRstView::kExcelExportId) << QList<int>() << QList<int>() << swFile << allPrograms;
    // Selected as 3, 1 but written as 1, 3: the file follows the list and not the order of
    // selection.
    QTest::newRow("SW view, selected programs in list order")
        << false << int(CRstView::kExportSwCommand) << QList<int>{3, 1} << QList<int>() << swFile
        << QStringList{u"Hanbit Hanbit Word 2022"_s, u"Microsoft Windows 10 Pro"_s};
    QTest::newRow("PC view, a selected PC") << true << int(CRstView::kExportPcCommand) << QList<int>{2}
                                            << QList<int>() << pcFile << QStringList{u"박민수 10.0.0.21"_s};
    // PC 2 is DEV-01, whose lower list is in history order: 0 Windows, 1 Hanbit, 2 Bluefin, 3
    // Northwind. Rows 1 and 3 are therefore Hanbit and Northwind.
    QTest::newRow("PC view, programs of the lower list")
        << true << int(CRstView::kExportSwCommand) << QList<int>{2} << QList<int>{1, 3} << swFile
        << QStringList{u"Hanbit Hanbit Word 2022"_s, u"Northwind Northwind Viewer"_s};
    // Program 3 is Windows 10 Pro, and its lower rows are the PCs that have it; rows 2 and 0 come
    // out as GA-01, then DEV-01.
    QTest::newRow("SW view, PCs of the lower list")
        << false << int(CRstView::kExportPcCommand) << QList<int>{3} << QList<int>{2, 0} << pcFile
        << QStringList{u"김철수 10.0.0.11"_s, u"박민수 10.0.0.21"_s};
}

void TestRstCommandsExport::exportsTheRightRows()
{
    QFETCH(bool, pcView);
    QFETCH(int, command);
    QFETCH(QList<int>, upper);
    QFETCH(QList<int>, lower);
    QFETCH(QString, fileName);
    QFETCH(QStringList, captions);

    showBothLists(pcView);
    // The upper list goes first: the lower list is filled from its selection, so the lower rows do
    // not exist before.
    selectRows(*view().TopList(), upper);
    selectRows(*view().BottomList(), lower);
    // kExcelExportId is a push button; the other two commands exist only in the context menus,
    // each in the menu of its own list.
    if (command == CRstView::kExcelExportId)
        QTest::mouseClick(view().findChild<QPushButton *>(QString::number(command)), Qt::LeftButton);
    else
        triggerMenuCommand(command == CRstView::kExportSwCommand ? kSwListId : kPcListId, command);

    // One folder question, one file and one message: an export must not ask or report once per
    // table.
    QCOMPARE(m_view->prompt->choices.size(), 1);
    QCOMPARE(m_view->prompt->choices.front().mode, FileChoice::Folder);
    QCOMPARE(m_view->prompt->choices.front().title, QString::fromUtf16(kExportFolderTitle));
    QCOMPARE(writtenFiles(), QStringList{fileName});
    QCOMPARE(captionsOf(m_out->filePath(fileName)), captions);
    QCOMPARE(m_view->prompt->messages, QStringList{QString::fromUtf16(kExportDoneMessage)});
}

// A PC is selected above but no program below. The command is still enabled, as the helper checks,
// and answers with a message instead of a file.
void TestRstCommandsExport::nothingSelectedWritesNothing()
{
    showBothLists(true);
    selectRows(*view().TopList(), {0});
    triggerMenuCommand(kSwListId, CRstView::kExportSwCommand);
    QCOMPARE(m_view->prompt->messages, QStringList{QString::fromUtf16(kExportNoRowsMessage)});
    QVERIFY(writtenFiles().isEmpty());
}

void TestRstCommandsExport::unwritableFolderIsTold_data()
{
    QTest::addColumn<bool>("fileInPlace");
    QTest::newRow("a folder that does not exist") << false;
    QTest::newRow("a file where the folder should be") << true;
}

void TestRstCommandsExport::unwritableFolderIsTold()
{
    QFETCH(bool, fileInPlace);
    const QString folder = m_out->filePath(u"missing"_s);
    if (fileInPlace) {
        // Opening for writing creates an empty file of that name, which is closed at the end of
        // this block, before the export runs.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    m_view->prompt->chosenFolders = {folder};
    view().OnExportAll();
    QCOMPARE(m_view->prompt->messages, QStringList{QString::fromUtf16(kExportFailedMessage)});
    // The export must neither create the missing folder nor remove the file in its way.
    QCOMPARE(writtenFiles(), fileInPlace ? QStringList{u"missing"_s} : QStringList());
    // QDir::exists() is false for a plain file too, so this holds in both rows.
    QVERIFY(!QDir(folder).exists());
}

void TestRstCommandsExport::cancelledFolderChoiceSaysNothing()
{
    // With no folder left to hand out, the scripted prompt acts as a cancelled dialog. The
    // question is still counted, which shows that the export got that far.
    m_view->prompt->chosenFolders.clear();
    view().OnExportAll();
    QCOMPARE(m_view->prompt->choices.size(), 1);
    QVERIFY(m_view->prompt->messages.isEmpty());
    QVERIFY(writtenFiles().isEmpty());
}

QTEST_MAIN(TestRstCommandsExport)
#include "test_rst_commands_export.moc"
