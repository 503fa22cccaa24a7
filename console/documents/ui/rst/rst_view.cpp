/*
 * Builds the result view and keeps its two lists in step with the result held by the document. The
 * constructor makes the buttons and the form; OnInitialUpdate must follow to create the lists, on
 * which layout and menus depend. FillTopList refills the upper list, and selecting a row there
 * refills the lower one through the signals connected in followUpperList. Switching modes deletes
 * both lists and creates them anew with swapped roles, so a pointer to a list must not be kept
 * across a switch. Filled rows carry a table index as data, which FillBottomList and
 * checklistTargets read back.
 */
#include "console/documents/ui/rst/rst_view.h"

#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/platform/debug_log.h"
#include "common/platform/profile_file.h"
#include "console/documents/core/rst_checklist_add.h"
#include "console/documents/core/rst_layout.h"
#include "console/documents/core/rst_list_rows.h"
#include "console/documents/core/rst_lower_list.h"
#include "console/documents/core/rst_row_order.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_com_ctrl.h"
#include "console/documents/ui/rst/rst_list_ctrl.h"
#include "console/documents/ui/rst/rst_list_style.h"
#include "console/documents/ui/rst/rst_target.h"
#include "console/documents/ui/rst/rst_view_save_button.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/frame/main_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QRadioButton>

namespace {

// Gap in pixels before the first control of the button row, between its controls, and above it.
constexpr int kEdge = 5;
constexpr QPoint kMoveUpPlace{10, 291};
constexpr QPoint kMoveDownPlace{70, 291};
// Height of the move buttons while the company form is hidden; with the form shown, the y of
// kMoveUpPlace applies.
constexpr int kMoveButtonsYWithoutForm = 30;
constexpr QSize kMoveButtonSize{60, 19};

const QString kSwMenu = QStringLiteral("RSTSW");
const QString kPcMenu = QStringLiteral("RSTCOM");
const QString kCorpMenu = QStringLiteral("CORPINFO");

// Turns a control or command id into an object name, 26641 into "26641", so that a child can be
// looked up by its id.
QString idName(int id)
{
    return QString::number(id);
}

} // namespace

CRstView::CRstView(CRstDoc &document, UserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_document(document), m_prompt(prompt)
{
    setObjectName(idName(kFormId));
    createControls();
}

CRstView::~CRstView() = default;

// The order matters: the programs are sorted before rows are built from them, and the lists exist
// before m_initialised lets AdjustLayout use them. The lower list starts hidden, so it is not
// filled here.
void CRstView::OnInitialUpdate()
{
    CFileRST &result = m_document.GetRst();
    result.SortSwList(QStringLiteral("PRODUCT"), true, QStringLiteral("COMPANY"));
    placeButtons();
    m_corp->LoadBaseInfo(*result.BaseInfo());
    createLists(kSwView, false);
    m_initialised = true;
    AdjustLayout();
    FillTopList();
    bindChecklist();
}

void CRstView::FillTopList(const QList<int> &rows, int mode)
{
    CFileRST &result = m_document.GetRst();
    // An explicit mode leaves the other list as it is; the default clears both, so no rows of an
    // earlier fill stay in the lower list.
    if (mode < 0) {
        m_swList->DeleteAllItems();
        m_pcList->DeleteAllItems();
        mode = ViewMode();
    }
    // Runs before the rows are built, so that they show the tables as this call leaves them.
    result.RemoveUninstalledSw();
    if (mode == kPcView) {
        fillList(*m_pcList, BuildComputerRows(*result.UserInfo()));
        selectRows(*m_pcList, rows);
    } else {
        fillList(*m_swList, BuildProgramRows(*result.SwList()));
        selectRows(*m_swList, rows);
    }
    updateButtons();
}

void CRstView::FillBottomList(bool useRemembered)
{
    // A hidden lower list is not kept up to date; OnInstallsToggle fills it when it is shown
    // again.
    if (!m_installsShown)
        return;
    CFileRST &result = m_document.GetRst();
    result.RemoveUninstalledSw();
    emptyBottomList();
    if (!useRemembered) {
        const QList<int> selected = m_top->SelectedRows();
        if (selected.size() != 1)
            return;
        // Remembers the table row, not the shown one, so the value does not depend on how the list
        // is sorted. With no or several rows selected the earlier value stays, for a later call
        // with useRemembered.
        m_lastTopRow = m_top->GetShownItem(selected.front())->GetData();
    }
    if (m_lastTopRow < 0)
        return;
    fillList(*m_bottom, ViewMode() == kPcView ? BuildProgramRowsOfComputer(result, m_lastTopRow)
                                              : BuildInstallRowsOfProgram(result, m_lastTopRow));
}

void CRstView::SyncRowOrder()
{
    if (ViewMode() != kSwView)
        return;
    // The shown rows carry table indexes that a reordering makes stale, so the list is rebuilt
    // whenever the order was changed.
    if (SyncSwListOrder(*m_document.GetRst().SwList(), shownTableRows(*m_swList)))
        FillTopList();
}

bool CRstView::ValidateBaseInfo()
{
    // The form is opened first, so the user can see the fields that a refusal is about.
    if (!m_corpShown)
        OnCorpInfoToggle();
    return m_corp->SaveBaseInfo(*m_document.GetRst().BaseInfo());
}

void CRstView::AdjustLayout()
{
    // Resize events can arrive before OnInitialUpdate, when m_top and m_bottom are still null.
    if (!m_initialised)
        return;
    // QRect::bottom is the last row inside the button, hence the + 1: a button at y 5 with height
    // 24 ends at 28, and the form starts at 29. In a view 960 wide with the form at x 5, its width
    // is 960 - 5 - 10 = 945.
    const QPoint formPlace(m_buttons.front()->x(), m_buttons.front()->geometry().bottom() + 1);
    m_corp->setGeometry(
        QRect(formPlace, QSize(width() - formPlace.x() - 2 * kEdge, m_corp->sizeHint().height())));
    m_corp->setVisible(m_corpShown);
    const RstListPlaces places = RstLayout(size(), m_corp->geometry(), m_corpShown, m_installsShown);
    DebugLog(QStringLiteral("height: %1\n").arg(height()));
    DebugLog(QStringLiteral("rect:%1, %2, %3, %4\n")
                 .arg(places.upper.left())
                 .arg(places.upper.top())
                 .arg(places.upper.right() + 1)
                 .arg(places.upper.bottom() + 1));
    m_top->setGeometry(places.upper);
    m_bottom->setVisible(m_installsShown);
    if (m_installsShown)
        m_bottom->setGeometry(places.lower);
    updateButtons();
}

void CRstView::OnCorpInfoToggle()
{
    m_corpShown = !m_corpShown;
    AdjustLayout();
}

void CRstView::OnInstallsToggle()
{
    m_installsShown = !m_installsShown;
    AdjustLayout();
    // Must come after the flag is set, as FillBottomList does nothing while the lower list is
    // hidden.
    if (m_installsShown)
        FillBottomList();
}

void CRstView::OnSwView()
{
    // A radio button reports a click even when it is already checked. The PC list being the lower
    // one means SW view is up, and rebuilding the lists would lose the selection.
    if (m_bottom == m_pcList)
        return;
    switchMode(kSwView);
}

void CRstView::OnPcView()
{
    if (m_bottom == m_swList)
        return;
    switchMode(kPcView);
}

bool CRstView::HandleKey(const QKeyEvent &key)
{
    // Control must be the sole modifier, so Ctrl+Shift+A goes on to the normal handling. The
    // view's own key events, those of both lists and those the form passes on all come here.
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    if (key.key() == Qt::Key_A) {
        m_top->selectAll();
        m_top->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (key.key() == Qt::Key_F) {
        Q_EMIT RstSearchRequested();
        return true;
    }
    return false;
}

std::unique_ptr<QMenu> CRstView::CreateContextMenu(const QPoint &pos)
{
    // A hidden list keeps its geometry, so visibility is checked too; otherwise a click on the
    // form or the background could bring up the menu of a list that is not there.
    const bool overSw = m_swList->isVisible() && m_swList->geometry().contains(pos);
    const bool overPc = m_pcList->isVisible() && m_pcList->geometry().contains(pos);
    auto menu = std::make_unique<QMenu>(overSw ? kSwMenu : overPc ? kPcMenu : kCorpMenu, this);
    menu->setObjectName(menu->title());
    addMenuCommand(*menu, kCorpInfoToggleId, QStringLiteral("업체정보"));
    addMenuCommand(*menu, kInstallsToggleId, QStringLiteral("설치내역"));
    QList<QAction *> later;
    if (overSw) {
        QMenu *add = menu->addMenu(QStringLiteral("추가"));
        addMenuCommand(*add, kSearchCommand, QStringLiteral("검색하기"), RstCommand::Search);
        addMenuCommand(*add, kDirectInputCommand, QStringLiteral("직접입력"), RstCommand::DirectInput);
        // The sub-menu as a whole follows the state of its search command, so direct input cannot
        // be reached either while search is disabled.
        add->menuAction()->setEnabled(RstCommandEnabled(RstCommand::Search, selectionState()));
    }
    if (overPc)
        addMenuCommand(*menu, kAddCommand, QStringLiteral("추가"), RstCommand::Add);
    if (overSw || overPc) {
        addMenuCommand(*menu, overSw ? kDeleteSwCommand : kDeletePcCommand, QStringLiteral("삭제"),
                       overSw ? RstCommand::DeleteSw : RstCommand::DeletePc);
    }
    if (overSw) {
        // Both act in PC view only: in SW view they stay disabled.
        for (QAction *action :
             {addMenuCommand(*menu, kCopyCommand, QStringLiteral("복사"), RstCommand::Copy),
              addMenuCommand(*menu, kPasteCommand, QStringLiteral("붙여넣기"), RstCommand::Paste)})
            action->setEnabled(action->isEnabled() && ViewMode() == kPcView);
    }
    addMenuCommand(*menu, kSaveButtonId, QStringLiteral("저장"));
    addMenuCommand(*menu, kSaveAsCommand, QStringLiteral("다른 이름으로 저장"));
    if (overSw)
        addMenuCommand(*menu, kExportSwCommand, QStringLiteral("선택SW 내역 엑셀저장"));
    if (overPc)
        addMenuCommand(*menu, kExportPcCommand, QStringLiteral("선택PC 내역 엑셀저장"));
    for (QAction *action : later)
        action->setEnabled(false);
    return menu;
}

void CRstView::AddFromChecklist(ChecklistKind kind, const QList<int> &positions)
{
    AddChecklistRows(kind, positions);
}

bool CRstView::AddChecklistRows(ChecklistKind kind, const QList<int> &positions)
{
    if (positions.isEmpty())
        return false;
    RstChecklistAdd add;
    add.type = static_cast<int>(kind); // the kinds are numbered as RstChecklistType
    add.positions = positions;
    add.pcView = ViewMode() == kPcView;
    // In SW view this may open the PC choice; an empty answer ends the call before the result is
    // touched.
    add.targetPcs = checklistTargets();
    if (add.targetPcs.empty())
        return false;
    const QList<int> added =
        AddChecklistPrograms(m_document.GetRst(), GetCheckListFile().get(), GetPackageFile().get(), add);
    if (added.isEmpty())
        return false;
    m_document.SetModified();
    // In SW view the new programs are selected. In PC view they belong to the lower list, so the
    // PC is selected above instead; targetPcs holds exactly one entry there.
    FillTopList(add.pcView ? QList<int>{add.targetPcs.front()} : added);
    return true;
}

void CRstView::OnChecklistSearch()
{
    // The document's opener, when set, takes over completely; the search through the top-level
    // windows is the fallback.
    if (m_document.Opener()) {
        m_document.Opener()(this, this);
        return;
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<CMainFrame *>(widget))
            frame->ShowChecklistDlgFor(this, this);
    }
}

int CRstView::ViewMode() const
{
    // The radio buttons are the one source of the mode. During a switch they already show the new
    // mode while m_top and m_bottom still hold the old roles, until createLists has reassigned
    // them.
    return m_pcRadio->isChecked() ? kPcView : kSwView;
}

void CRstView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AdjustLayout();
}

void CRstView::contextMenuEvent(QContextMenuEvent *event)
{
    // CreateContextMenu compares the position with list geometries, which are in view coordinates.
    // The menu lives until exec returns, so the chosen command runs before it is deleted.
    const std::unique_ptr<QMenu> menu = CreateContextMenu(mapFromGlobal(event->globalPos()));
    menu->exec(event->globalPos());
}

void CRstView::keyPressEvent(QKeyEvent *event)
{
    if (!HandleKey(*event))
        QWidget::keyPressEvent(event);
}

bool CRstView::eventFilter(QObject *watched, QEvent *event)
{
    // Sees the keys of both lists before they do, so Ctrl+A pressed in the lower list selects the
    // rows of the upper one.
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<const QKeyEvent &>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

QPushButton *CRstView::addButton(int id, const QString &text)
{
    auto *button = id == kSaveButtonId ? new CRstViewSaveButton(text, this) : new QPushButton(text, this);
    button->setObjectName(idName(id));
    // Sized here because placeButtons moves the buttons and derives each next position from their
    // widths.
    button->resize(button->sizeHint());
    return button;
}

void CRstView::createControls()
{
    // The order here is both the order on screen and the index used by the connections below, so a
    // new button shifts those indexes. The save button must stay first, since AdjustLayout places
    // the form under it, and the search button last, for m_search.
    m_buttons = {addButton(kSaveButtonId, QStringLiteral("저장")),
                 addButton(kAddInspectionsId, QStringLiteral("점검결과추가")),
                 addButton(kMergeResultsId, QStringLiteral("취합파일병합")),
                 addButton(kPrivacyDeleteId, QStringLiteral("개인정보삭제")),
                 addButton(kCorpInfoToggleId, QStringLiteral("업체정보")),
                 addButton(kInstallsToggleId, QStringLiteral("설치내역")),
                 addButton(kExcelExportId, QStringLiteral("엑셀 저장")),
                 addButton(kChecklistSearchId, QStringLiteral("검색하기"))};
    m_search = m_buttons.back();
    m_swRadio = new QRadioButton(QStringLiteral("SW별 보기"), this);
    m_swRadio->setObjectName(idName(kSwViewRadioId));
    m_swRadio->setChecked(true);
    m_pcRadio = new QRadioButton(QStringLiteral("PC별 보기"), this);
    m_pcRadio->setObjectName(idName(kPcViewRadioId));
    auto *modes = new QButtonGroup(this);
    modes->addButton(m_swRadio, kSwView);
    modes->addButton(m_pcRadio, kPcView);
    m_moveUp = addButton(kMoveUpId, QStringLiteral("▲"));
    m_moveDown = addButton(kMoveDownId, QStringLiteral("▼"));
    addButton(kAllButtonId, QStringLiteral("ALL"))->hide();
    m_corp = new CCorpDlg(m_prompt, CorpDefaults(QmkSettingFile(), QDate::currentDate()), this);
    // Gives the form the same Ctrl+A and Ctrl+F as the lists.
    m_corp->SetKeyHandler([this](const QKeyEvent &key) { return HandleKey(key); });

    connect(m_buttons.front(), &QPushButton::clicked, &m_document, &CRstDoc::SaveDocument);
    connect(m_buttons.at(1), &QPushButton::clicked, this, &CRstView::OnAddInspectionResult);
    connect(m_buttons.at(2), &QPushButton::clicked, this, &CRstView::OnMergeResultFiles);
    connect(m_buttons.at(3), &QPushButton::clicked, this, &CRstView::OnDeletePrivacy);
    connect(m_buttons.at(4), &QPushButton::clicked, this, &CRstView::OnCorpInfoToggle);
    connect(m_buttons.at(5), &QPushButton::clicked, this, &CRstView::OnInstallsToggle);
    connect(m_buttons.at(6), &QPushButton::clicked, this, &CRstView::OnExportAll);
    connect(m_search, &QPushButton::clicked, this, &CRstView::OnChecklistSearch);
    connect(m_moveUp, &QPushButton::clicked, this, &CRstView::OnMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &CRstView::OnMoveDown);
    // Uses clicked, which setChecked does not emit, so a mode set from code does not rebuild the
    // lists.
    connect(m_swRadio, &QRadioButton::clicked, this, &CRstView::OnSwView);
    connect(m_pcRadio, &QRadioButton::clicked, this, &CRstView::OnPcView);
    // The document is the context object, so the connection ends when it is destroyed.
    connect(m_corp, &CCorpDlg::Modified, &m_document, [this] { m_document.SetModified(); });
}

void CRstView::placeButtons()
{
    QPoint place(kEdge, kEdge);
    for (QPushButton *button : m_buttons) {
        button->move(place);
        // QRect::right is the last column inside the button: at x 5 and 80 wide it is 84, so the
        // next button starts at 84 + 1 + 5 = 90. After the loop, place is where the first radio
        // button goes.
        place.setX(button->geometry().right() + 1 + kEdge);
    }
    m_swRadio->move(place);
    m_swRadio->resize(m_swRadio->sizeHint());
    m_pcRadio->move(m_swRadio->geometry().right() + 1 + kEdge, kEdge);
    m_pcRadio->resize(m_pcRadio->sizeHint());
}

// Replaces both lists for mode. again tells a rebuild from the first creation and matters in SW
// view alone, where it picks ProgramsAgain and InstallsAgain over the AtStart sets; PC view uses
// the same columns either way.
void CRstView::createLists(int mode, bool again)
{
    // Deleting a list also deletes its drop target, which is its child, and drops its connections.
    // On the first call both pointers are null, which delete accepts.
    delete m_swList;
    delete m_pcList;
    m_swList = new CRstListCtrl(this);
    m_pcList = new CRstListComCtrl(this);
    m_swList->SetResult(&m_document.GetRst());
    m_pcList->SetResult(&m_document.GetRst());
    // Comes after SetResult, because the target keeps the result pointer it is given here. The
    // list owns the target, so no pointer to it is held.
    new CRstTarget(*m_swList, m_swList->Result(), *this, m_prompt);
    new CRstTarget(*m_pcList, m_pcList->Result(), *this, m_prompt);
    const bool pcView = mode == kPcView;
    const RstEditHooks hooks{&m_prompt, [this] { m_document.SetModified(); }};
    // The upper list of the mode is the editable one: programs in SW view, PCs in PC view. An edit
    // marks the document modified through the hook.
    m_swList->SetEditable(!pcView, hooks);
    m_pcList->SetEditable(pcView, hooks);
    AddRstColumns(*m_swList, pcView  ? RstColumnSet::ProgramsOfComputer
                             : again ? RstColumnSet::ProgramsAgain
                                     : RstColumnSet::ProgramsAtStart);
    AddRstColumns(*m_pcList, pcView  ? RstColumnSet::Computers
                             : again ? RstColumnSet::InstallsAgain
                                     : RstColumnSet::InstallsAtStart);
    // Set before the signals are connected, as updateButtons reads m_top and m_bottom through
    // selectionState.
    m_top = pcView ? static_cast<CQmkListCtrl *>(m_pcList) : m_swList;
    m_bottom = pcView ? static_cast<CQmkListCtrl *>(m_swList) : m_pcList;
    for (CQmkListCtrl *list :
         {static_cast<CQmkListCtrl *>(m_swList), static_cast<CQmkListCtrl *>(m_pcList)}) {
        list->installEventFilter(this);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CRstView::updateButtons);
        // Connected after the list's own sort, so that it reads the sorted rows.
        connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, list] { onListSorted(*list); });
        // A child created under a visible parent stays hidden until it is shown explicitly, so the
        // upper list needs this too.
        list->setVisible(list == m_top || m_installsShown);
    }
    followUpperList(*m_swList);
    followUpperList(*m_pcList);
}

void CRstView::fillList(CQmkListCtrl &list, const std::vector<RstListRow> &rows)
{
    list.DeleteAllItems();
    // The table index is attached to the row number that AddRow returns, so it stays with its row
    // instead of being worked out from the position later.
    for (const RstListRow &row : rows)
        list.SetItemData(list.AddRow(row.cells), row.data);
    list.EndUpdate();
}

void CRstView::selectRows(CQmkListCtrl &list, const QList<int> &rows)
{
    QItemSelectionModel &selection = *list.selectionModel();
    for (const int row : rows) {
        // A negative entry selects everything, scrolls to the end and ignores the entries after
        // it.
        if (row < 0) {
            list.selectAll();
            list.scrollToBottom();
            return;
        }
        const QModelIndex index = list.model()->index(row, 0);
        selection.select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without clearing what was selected before: for rows 2 and
        // 5 both stay selected, and 5 becomes current and is scrolled to.
        selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        list.scrollTo(index);
    }
}

void CRstView::switchMode(int mode)
{
    // A switch always brings up the lower list. The flag is set first because createLists and
    // AdjustLayout both read it.
    m_installsShown = true;
    createLists(mode, true);
    AdjustLayout();
    FillTopList();
}

void CRstView::followUpperList(CRstListBase &list)
{
    connect(&list, &CRstListBase::SelectedRowChanged, this, [this, &list](int row) {
        // Both lists are connected, so signals from the lower one are filtered out here. The role
        // is looked up when the signal arrives, from the mode rather than from m_top.
        if (&list != upperListOfMode())
            return;
        if (row >= 0)
            FillBottomList();
        else if (m_installsShown)
            emptyBottomList();
    });
    // Handles clicks separately from selection changes; a negative row or column is passed on as a
    // click that hit none.
    connect(&list, &CRstListBase::ListClicked, this, [this, &list](int row, int column) {
        if (&list == upperListOfMode() && m_installsShown
            && RstClickEmptiesLowerList(row >= 0, column >= 0, static_cast<int>(list.SelectedRows().size())))
            emptyBottomList();
    });
}

CQmkListCtrl *CRstView::upperListOfMode() const
{
    return ViewMode() == kPcView ? static_cast<CQmkListCtrl *>(m_pcList) : m_swList;
}

void CRstView::emptyBottomList()
{
    m_bottom->DeleteAllItems();
    m_bottom->EndUpdate();
}

// Needs the lists to exist, since selectionState reads m_top. It runs after each selection change,
// layout and upper fill, so the move buttons appear as soon as a program is selected in SW view
// and vanish with the last selection.
void CRstView::updateButtons()
{
    m_search->setEnabled(RstCommandEnabled(RstCommand::Search, selectionState()));
    const bool shown = ViewMode() == kSwView && m_swList && !m_swList->SelectedRows().isEmpty();
    const int y = m_corpShown ? kMoveUpPlace.y() : kMoveButtonsYWithoutForm;
    m_moveUp->setGeometry(QRect(QPoint(kMoveUpPlace.x(), y), kMoveButtonSize));
    m_moveDown->setGeometry(QRect(QPoint(kMoveDownPlace.x(), y), kMoveButtonSize));
    m_moveUp->setVisible(shown);
    m_moveDown->setVisible(shown);
    // Lists created by a mode switch are stacked above older children, so the buttons are raised
    // to stay visible over them.
    m_moveUp->raise();
    m_moveDown->raise();
}

std::vector<int> CRstView::checklistTargets()
{
    if (ViewMode() == kSwView)
        return choosePcs(-1);
    const QList<int> selected = m_pcList->SelectedRows();
    // The size is tested first, so front is not called on an empty list. No PC, several PCs or a
    // row with negative data all give an empty result, which makes AddChecklistRows return false.
    if (selected.size() != 1 || m_pcList->GetShownItem(selected.front())->GetData() < 0)
        return {};
    return {m_pcList->GetShownItem(selected.front())->GetData()};
}

void CRstView::bindChecklist()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const auto *frame = qobject_cast<CMainFrame *>(widget);
        // Binds a checklist dialog that already exists and does not open one; OnChecklistSearch
        // does that.
        if (frame && frame->ChecklistDlg())
            frame->ChecklistDlg()->Bind(this, this);
    }
}

QAction *CRstView::addMenuCommand(QMenu &menu, int id, const QString &text)
{
    QAction *action = menu.addAction(text);
    action->setObjectName(idName(id));
    // Ids shared with buttons run the same slots as those buttons. An id without a case still gets
    // its menu entry, but choosing it does nothing, so a new command needs a case here.
    switch (id) {
    case kCorpInfoToggleId:
        connect(action, &QAction::triggered, this, &CRstView::OnCorpInfoToggle);
        break;
    case kInstallsToggleId:
        connect(action, &QAction::triggered, this, &CRstView::OnInstallsToggle);
        break;
    case kSaveButtonId:
        connect(action, &QAction::triggered, &m_document, &CRstDoc::SaveDocument);
        break;
    case kSaveAsCommand:
        connect(action, &QAction::triggered, &m_document, &CRstDoc::OnFileSaveAs);
        break;
    case kSearchCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnChecklistSearch);
        break;
    case kDeleteSwCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnDeleteSw);
        break;
    case kDeletePcCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnDeletePc);
        break;
    case kCopyCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnCopy);
        break;
    case kPasteCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnPaste);
        break;
    case kAddCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnAdd);
        break;
    case kDirectInputCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnDirectInput);
        break;
    case kExportSwCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnExportSelectedSw);
        break;
    case kExportPcCommand:
        connect(action, &QAction::triggered, this, &CRstView::OnExportSelectedPcs);
        break;
    }
    return action;
}

QAction *CRstView::addMenuCommand(QMenu &menu, int id, const QString &text, RstCommand command)
{
    QAction *action = addMenuCommand(menu, id, text);
    // The state is taken once, when the entry is made. That suffices because CreateContextMenu
    // builds a new menu for each request.
    action->setEnabled(RstCommandEnabled(command, selectionState()));
    return action;
}

RstSelectionState CRstView::selectionState() const
{
    RstSelectionState state;
    state.pcView = ViewMode() == kPcView;
    state.upperSelected = static_cast<int>(m_top->SelectedRows().size());
    // A hidden lower list can still hold a selection; it counts as 0, so commands do not depend on
    // rows the user cannot see.
    state.lowerSelected = m_installsShown ? static_cast<int>(m_bottom->SelectedRows().size()) : 0;
    state.copyHeld = !m_copied.isEmpty();
    return state;
}
