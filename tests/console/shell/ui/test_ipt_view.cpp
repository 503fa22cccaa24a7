/*
 * Tests the IPT window as a user meets it: real mouse clicks, typed filters and drag events go to
 * the frame, its view and the checklist dialog, and the outcome is read from the lists on screen
 * and from the document's tables. openFrame() opens the file that init() wrote and shows its
 * frame; the save test instead goes through a DocumentRegistry and an MDI area. Several tests sort
 * or filter a list first, because a row number on screen then differs from the row in the table or
 * the position in the checklist.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/finding_row.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "console/shell/core/pane_delete.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/checklist/checklist_drag_rows.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/ipt/ipt_doc.h"
#include "console/shell/ui/ipt/ipt_frame.h"
#include "console/shell/ui/ipt/ipt_view.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChecklistColumns = 17;

// "#CHECKLIST" rows: DB_ID, raw names, VERSION, ORIGINAL_FILE, EXE_FILE, display names, PRICE, SW_TYPE.
QStringList checklistRow(const QString &dbId, const QString &company, const QString &product,
                         const QString &swType)
{
    // Stops at SW_TYPE, the tenth of the 17 columns.
    return {dbId, company, product, u"1.0"_s, u"a.exe"_s, u"a.exe"_s, company, product, u"1000"_s, swType};
}

// Positions 0 to 4; 1 is an operating system.
const QList<QStringList> kChecklistRows = {
    checklistRow(u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"1"_s),
    checklistRow(u"105"_s, u"Microsoft"_s, u"Windows Server 2022"_s, u"0"_s),
    checklistRow(u"106"_s, u"Bluefin"_s, u"Bluefin CAD"_s, u"2"_s),
    checklistRow(u"107"_s, u"Orchid Labs"_s, u"Orchid Office Suite"_s, u"4"_s),
    checklistRow(u"108"_s, u"Northwind"_s, u"Northwind Office"_s, u"1"_s),
};

// One PC of kind pcKind with three findings: the OS, 가람 워드 and a user-checklist program.
InspectionFixture inspection(const QString &pcKind)
{
    // Only the PC kind varies between tests. It is the sixth user cell, and the findings stay the
    // same three.
    return {u"ga-01.ipt"_s,
            {u"총무팀"_s, u"GA-01"_s, u"홍길동"_s, u"Intel"_s, u"Windows 11 Pro"_s, pcKind, u"10.0.0.5"_s,
             u"Core i5"_s},
            {{u"1"_s, u"102"_s, u"Microsoft"_s, u"Windows 11 Pro"_s, u"OS"_s, u"-"_s},
             {u"1"_s, u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"-"_s, u"garam.exe"_s},
             {u"2"_s, u"0"_s, u"Local Tools"_s, u"Label Printer"_s, u"-"_s, u"label.exe"_s}}};
}

QStringList products(const CFileIPT &file)
{
    QStringList names;
    for (int row = 0; row < file.SwList()->GetRowCount(); ++row)
        names << FindingAt(*file.SwList(), row)->dispProduct;
    return names;
}

// Finds the label by object name and reads it at once, so a renamed label breaks the test here and
// not in a comparison.
QString labelText(const QWidget &view, const QString &name)
{
    return view.findChild<QLabel *>(name)->text();
}

// Controls are named after their numeric id written as decimal text, so the id constants of the
// classes serve as lookup keys.
CQmkListCtrl &findingsOf(const QWidget &frame)
{
    return *frame.findChild<CQmkListCtrl *>(QString::number(CIptView::kFindingListId));
}

QAction *commandOf(const QWidget &frame, int id)
{
    return frame.findChild<QAction *>(QString::number(id));
}

// Clicks the toolbar button that belongs to the action instead of triggering the action, so the
// action must be on the frame's toolbar, and the click takes the same path as a user's.
void clickCommand(const QWidget &frame, int id)
{
    QTest::mouseClick(frame.findChild<QToolBar *>()->widgetForAction(commandOf(frame, id)), Qt::LeftButton);
}

void clickHeader(CQmkListCtrl &list, int column)
{
    QHeaderView *header = list.horizontalHeader();
    // Aims at the middle of the section, since a press near its edge would start a resize instead
    // of a sort. A section that begins at 200 and is 80 wide is clicked at 240. Clicks go to the
    // header's viewport, which is the widget that receives them.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// The rows are those on screen, after sorting and filtering. The first click has no modifier and
// so replaces any earlier selection; the ones after it hold Ctrl and add to it. The column has to
// be visible, because the click goes to the centre of that cell.
void selectRows(CQmkListCtrl &list, const QList<int> &shownRows, int column)
{
    for (int index = 0; index < shownRows.size(); ++index)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, index == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          list.visualRect(list.model()->index(shownRows.at(index), column)).center());
}

// Empties the field before typing, so filters do not add up. An empty text leaves it cleared,
// which removes the filter.
void typeFilter(const CChecklistDlg &dialog, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QString::number(CChecklistDlg::kFilterEditId));
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The id picks the list, since the dialog has separate ones for programs and operating systems.
CQmkListCtrl &checklistList(const CChecklistDlg &dialog, int id)
{
    return *dialog.findChild<CQmkListCtrl *>(QString::number(id));
}

void clickAdd(const CChecklistDlg &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QString::number(CChecklistDlg::kAddButtonId)),
                      Qt::LeftButton);
}

// Drags mime over view and drops it there, as a drag from another window does. False when the
// view refuses the drag; else whether it took the drop as a copy.
bool dragAndDrop(QWidget &view, const QMimeData &mime)
{
    const QPoint at = view.rect().center();
    // Move is offered as well as copy, so the check at the end can tell which of them the view
    // took.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    // A view that refuses the drag would not get a drop from the system either, so none is sent.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drop);
    // Taking the drop as a copy matters to the source: a move would entitle it to remove the rows
    // that were dragged.
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Puts raw bytes under the checklist's own format, so that content the dialog would not produce
// can reach the drop code.
std::unique_ptr<QMimeData> checkMime(const QByteArray &bytes)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromUtf16(kChecklistDragFormat), bytes);
    return mime;
}

} // namespace

class TestIptView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set once, before the tests create any windows, because setPath does not affect QSettings
        // objects that already exist. The names are this test's own, which keeps its stored
        // settings apart from those of other programs.
        QCoreApplication::setOrganizationName(u"QuillmarkTest"_s);
        QCoreApplication::setApplicationName(u"test_ipt_view"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void init()
    {
        m_program.emplace();
        m_key.emplace();
        ReleaseDataFiles();
        QVERIFY(WriteScrambledFixture(GetModuleFolder() + u"windowchecklist.dat"_s,
                                      ListFileText(u"#CHECKLIST"_s, kChecklistColumns, kChecklistRows)));
        const QString folder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
        QVERIFY(CreateFolder(folder));
        m_path = folder + u"ga-01.ipt"_s;
        // Most tests use this file as it is; those that need another PC kind or no user row write
        // over it before they call openFrame().
        QVERIFY(WriteInspectionFile(m_path, inspection(u"0"_s)));
        m_prompt = ScriptedPrompt();
    }

    void cleanup()
    {
        // The frame goes before the document whose content it shows, and both go before the data
        // files, the key and the folder are taken down.
        m_frame.reset();
        m_document.reset();
        ReleaseDataFiles();
        m_key.reset();
        m_program.reset();
    }

    void showsWhoAndTheFindingsInTheAgentsColumns_data()
    {
        QTest::addColumn<QString>("pcKind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("brand-name PC") << u"0"_s << u"브랜드"_s;
        QTest::newRow("assembled PC") << u"1"_s << u"조립"_s;
        // A dash is not a known kind, so it is shown unchanged.
        QTest::newRow("no kind") << u"-"_s << u"-"_s;
    }

    void showsWhoAndTheFindingsInTheAgentsColumns()
    {
        QFETCH(QString, pcKind);
        QFETCH(QString, shown);
        QVERIFY(WriteInspectionFile(m_path, inspection(pcKind)));
        openFrame();

        CIptView &view = *m_frame->findChild<CIptView *>();
        QCOMPARE(labelText(view, u"groupName"_s), u"총무팀"_s);
        QCOMPARE(labelText(view, u"pcName"_s), u"GA-01"_s);
        QCOMPARE(labelText(view, u"userName"_s), u"홍길동"_s);
        QCOMPARE(labelText(view, u"pcKind"_s), shown);

        CQmkListCtrl &list = findingsOf(*m_frame);
        QStringList headings;
        for (int column = 0; column < list.ColumnCount(); ++column)
            headings << list.GetColumnHeading(column);
        QCOMPARE(headings, (QStringList{u"순번"_s, u"구분"_s, u"유형"_s, u"저작권사"_s, u"프로그램명"_s,
                                        u"제품시리얼"_s, u"설치일"_s, u"최종사용일"_s, u"실행파일명"_s,
                                        u"파일경로"_s, u"비고"_s, u"라이선스"_s, u"레지스트리"_s}));
        // Column 7, the last-used date, has no width but still counts as a column. The indexes
        // after it therefore do not shift: 8 is the executable name and 10 the remark.
        QCOMPARE(list.columnWidth(7), 0);
        QCOMPARE(list.ShownRowCount(), 3);
        // The number in the first column is padded to three digits, so table row 0 shows as 001.
        const QStringList first = {u"001"_s, u"1"_s, u"쉐어"_s, u"Microsoft"_s, u"Windows 11 Pro"_s};
        for (int column = 0; column < first.size(); ++column)
            QCOMPARE(list.GetItemText(0, column), first.at(column));
        QCOMPARE(list.GetItemText(0, 10), u"OS"_s);
        QCOMPARE(list.GetItemText(1, 8), u"garam.exe"_s);
        QCOMPARE(list.GetItemText(2, 1), u"2"_s);
        // Just one data row saves the picture, so the others do not write over it.
        if (pcKind == u"0")
            QVERIFY(m_frame->grab().save(QStringLiteral(QMK_BINARY_DIR "/ipt_view.png")));
    }

    void aFileWithoutAUserRowShowsDashes()
    {
        InspectionFixture withoutUser = inspection(u"0"_s);
        // The file is still valid without a user row: it opens, the labels fall back to dashes and
        // the findings are listed as usual.
        withoutUser.userInfo.clear();
        QVERIFY(WriteInspectionFile(m_path, withoutUser));
        openFrame();
        const CIptView &view = *m_frame->findChild<CIptView *>();
        for (const QString &name : {u"groupName"_s, u"pcName"_s, u"userName"_s, u"pcKind"_s})
            QCOMPARE(labelText(view, name), u"-"_s);
        QCOMPARE(findingsOf(*m_frame).ShownRowCount(), 3);
    }

    void theDeleteCommandRemovesTheSelectedFindings_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("messages");

        const QStringList all = {u"Windows 11 Pro"_s, u"가람 워드"_s, u"Label Printer"_s};
        QTest::newRow("Yes") << true << true << QStringList{u"Windows 11 Pro"_s}
                             << QStringList{kDeleteQuestion} << QStringList();
        QTest::newRow("No") << true << false << all << QStringList{kDeleteQuestion} << QStringList();
        // The prompt would answer Yes, but with no selection the user gets a message and is not
        // asked at all.
        QTest::newRow("nothing selected")
            << false << true << all << QStringList() << QStringList{kIptNothingToDeleteMessage};
    }

    void theDeleteCommandRemovesTheSelectedFindings()
    {
        QFETCH(bool, select);
        QFETCH(bool, answer);
        QFETCH(QStringList, left);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, messages);
        openFrame();
        CQmkListCtrl &list = findingsOf(*m_frame);
        // By product: Label Printer, Windows 11 Pro, 가람 워드; the list order is no longer the table's.
        clickHeader(list, 4);
        if (select)
            selectRows(list, {0, 2}, 4);
        m_prompt.answers = {answer};

        clickCommand(*m_frame, CIptFrame::kDeleteCommand);

        QCOMPARE(products(m_document->File()), left);
        QCOMPARE(list.ShownRowCount(), left.size());
        QCOMPARE(m_prompt.questions, questions);
        QCOMPARE(m_prompt.messages, messages);
        // Save becomes available only through a change, so it stays disabled after No and after
        // the message about an empty selection.
        QCOMPARE(commandOf(*m_frame, CIptFrame::kSaveCommand)->isEnabled(), left.size() < 3);
    }

    void theChecklistCommandAddsThroughTheDialog()
    {
        CChecklistDlg dialog(m_prompt);
        // The opener runs when the checklist command is clicked, not here. It refers to the local
        // dialog, so the command must not be used after this test function has ended.
        openFrame([&dialog](ChecklistTarget *target, QObject *targetObject) {
            dialog.Bind(target, targetObject);
            dialog.show();
        });
        QVERIFY(commandOf(*m_frame, CIptFrame::kChecklistCommand)->isEnabled());
        clickCommand(*m_frame, CIptFrame::kChecklistCommand);
        QVERIFY(dialog.isVisible());

        typeFilter(dialog, u"bluefin"_s);
        // The filter leaves one program, so shown row 0 is Bluefin CAD, checklist position 2.
        selectRows(checklistList(dialog, CChecklistDlg::kProgramListId), {0}, 1);
        clickAdd(dialog);
        // The operating systems are on the second tab, which has to be in front before its list
        // can be clicked. Shown row 0 of that list is checklist position 1.
        dialog.findChild<QTabWidget *>(QString::number(CChecklistDlg::kListTabsId))->setCurrentIndex(1);
        typeFilter(dialog, QString());
        selectRows(checklistList(dialog, CChecklistDlg::kOperatingSystemListId), {0}, 1);
        clickAdd(dialog);

        QCOMPARE(products(m_document->File()).mid(3),
                 (QStringList{u"Bluefin CAD"_s, u"Windows Server 2022"_s}));
        CQmkListCtrl &list = findingsOf(*m_frame);
        // A program without a remark shows an empty cell, while the operating system shows OS.
        QCOMPARE(list.GetItemText(3, 10), QString());
        QCOMPARE(list.GetItemText(4, 10), u"OS"_s);
        // Only the row added last is selected; row 3, selected or not by the first addition, is no
        // longer so.
        QCOMPARE(list.SelectedRows(), QList<int>{4});
        QVERIFY(m_document->IsModified());

        // The view goes; the dialog keeps no hold on it.
        m_frame.reset();
        clickAdd(dialog);
        // The document is still alive with its 3 + 2 findings. The click must add nothing to it,
        // because the dialog adds through the view and that is gone. The single message below also
        // shows that the two earlier additions raised none.
        QCOMPARE(m_document->File().SwList()->GetRowCount(), 5);
        QCOMPARE(m_prompt.messages, QStringList{kChecklistNoTargetMessage});
    }

    void aDropFromTheFilteredSortedListAddsTheRowsDragged()
    {
        openFrame();
        CChecklistDlg dialog(m_prompt);
        dialog.show();
        // The filter matches any part of the name in either case; Bluefin CAD has no o and drops
        // out.
        typeFilter(dialog, u"o"_s); // Orchid Office Suite (3), Northwind Office (4)
        CQmkListCtrl &programs = checklistList(dialog, CChecklistDlg::kProgramListId);
        clickHeader(programs, 1);
        clickHeader(programs, 1); // descending by product
        // In descending order Orchid Office Suite is above Northwind Office, so shown row 1 is
        // Northwind Office. The payload has to carry its checklist position, 4, and not the 1 from
        // the screen.
        selectRows(programs, {1}, 1);
        const ChecklistPayload dragged = dialog.CurrentSelection();
        QCOMPARE(dragged.positions, QList<int>{4});
        m_prompt.answers = {true};

        CIptView &view = *m_frame->findChild<CIptView *>();
        QVERIFY(view.acceptDrops());
        // The temporary mime data lives until the end of this full expression, so it outlasts both
        // events.
        QVERIFY(dragAndDrop(view, *MakeChecklistDragData(dragged)));

        QCOMPARE(m_prompt.questions, QStringList{kIptCopyQuestion});
        QCOMPARE(products(m_document->File()).mid(3), QStringList{u"Northwind Office"_s});
        // The dialog's list keeps every row, whatever the drop did.
        QCOMPARE(programs.ShownRowCount(), 2);
    }

    void dropsThatAddNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("messages");

        // Position 2 is valid, so the question does come up, and the answer alone stops the copy.
        QTest::newRow("answered No") << EncodeChecklistPayload({ChecklistKind::Programs, {2}}) << false
                                     << QStringList{kIptCopyQuestion} << QStringList();
        // The checklist ends at position 4. The payload decodes, but position 5 is rejected before
        // the user is asked anything.
        QTest::newRow("a position outside the checklist")
            << EncodeChecklistPayload({ChecklistKind::Programs, {5}}) << true << QStringList()
            << QStringList{kIptDropUnreadableMessage};
        QTest::newRow("not a payload")
            << "FROM_CHECKLIST"_ba << true << QStringList() << QStringList{kIptDropUnreadableMessage};
        // The position list is empty, yet the user gets the message about packages and not the one
        // about unreadable data.
        QTest::newRow("packages") << EncodeChecklistPayload({ChecklistKind::Packages, {}}) << true
                                  << QStringList() << QStringList{kIptPackagesRefusedMessage};
    }

    void dropsThatAddNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, answer);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, messages);
        openFrame();
        m_prompt.answers = {answer};

        // The view accepts all four drags and takes the drops as copies: the format alone decides
        // about acceptance, and the content is judged once it has been dropped.
        QVERIFY(dragAndDrop(*m_frame->findChild<CIptView *>(), *checkMime(bytes)));

        QCOMPARE(m_document->File().SwList()->GetRowCount(), 3);
        QVERIFY(!m_document->IsModified());
        QCOMPARE(m_prompt.questions, questions);
        QCOMPARE(m_prompt.messages, messages);
    }

    void aDragOfOtherDataIsRefused()
    {
        openFrame();
        QMimeData text;
        // The text names a program from the checklist, but plain text is not the checklist's
        // format, so the drag is refused at entry.
        text.setText(u"Bluefin CAD"_s);
        QVERIFY(!dragAndDrop(*m_frame->findChild<CIptView *>(), text));
    }

    void theSaveCommandWritesAndTellsTheFrame()
    {
        // The area is declared before the registry that uses it, so it is destroyed after it.
        QMdiArea area;
        DocumentRegistry registry(area, m_prompt);
        registry.RegisterType(DocumentType::Ipt, [this] { return std::make_unique<CIptDoc>(m_prompt); });
        // The area is on screen before the file is opened, because the test then takes the frame
        // from the active subwindow.
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The cast holds because CIptDoc is the only document type registered here.
        auto *document = static_cast<CIptDoc *>(registry.OpenDocumentFile(m_path));
        QVERIFY(document);
        QWidget &frame = *area.activeSubWindow()->widget();
        QAction *save = commandOf(frame, CIptFrame::kSaveCommand);
        QVERIFY(!save->isEnabled());
        QVERIFY(document->DeleteFindings({2}));
        // A deletion made directly in the document reaches both the Save command and the modified
        // mark of the window, without a click in the view.
        QVERIFY(save->isEnabled());
        QVERIFY(area.activeSubWindow()->isWindowModified());
        QSignalSpy saved(&registry, &DocumentRegistry::DocumentSaved);

        clickCommand(frame, CIptFrame::kSaveCommand);

        // The registry passes the save on once, with the path as the signal's first argument.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), m_path);
        QVERIFY(!save->isEnabled());
        QVERIFY(!area.activeSubWindow()->isWindowModified());
        CFileIPT file;
        // A separate object reads the file, so the two remaining findings are known to be on disk.
        QVERIFY(file.Open(m_path, true));
        QCOMPARE(products(file), (QStringList{u"Windows 11 Pro"_s, u"가람 워드"_s}));
    }

private:
    // Leaves m_document and m_frame ready for the test. Files must be written before the call,
    // since it reads m_path at once. A failed check in here returns from this helper only, and the
    // test that called it goes on.
    void openFrame(ChecklistOpener opener = {})
    {
        m_document = std::make_unique<CIptDoc>(m_prompt, std::move(opener));
        QVERIFY(m_document->Open(m_path, m_prompt));
        // The view is created without a parent, so m_frame is its sole owner and can destroy it
        // while the document lives on.
        m_frame.reset(m_document->CreateView(nullptr));
        m_frame->resize(1100, 360);
        m_frame->show();
        // Clicks are aimed by the geometry of the widgets, so the frame needs its size and has to
        // be on screen before a test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    QTemporaryDir m_settings;
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
    QString m_path;
    // Declared before the document and the frame, so if cleanup() did not run, those two would
    // still be destroyed before the prompt they use.
    ScriptedPrompt m_prompt;
    std::unique_ptr<CIptDoc> m_document;
    std::unique_ptr<QWidget> m_frame;
};

QTEST_MAIN(TestIptView)
#include "test_ipt_view.moc"
