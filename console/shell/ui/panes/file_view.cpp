/*
 * Lists the files of one pane's folder and offers commands on the selected names. The list holds
 * names only, so paths are built when a command runs, and opening and merging are handed to the
 * host. Refresh rebuilds the list from the folder, and a change of selection leads to
 * UpdateCommandStates, which enables the commands anew. The pane draws its own one-pixel frame in
 * the margin that its layout leaves free.
 */
#include "console/shell/ui/panes/file_view.h"

#include "common/prompt/user_prompt.h"
#include "console/shell/core/pane_delete.h"
#include "console/shell/ui/panes/file_pane_host.h"
#include "console/shell/ui/resources/console_resources.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// The line drawn around the list, on each side.
constexpr int kFrameMargin = 1;

} // namespace

CFileView::CFileView(PaneKind kind, FilePaneHost &host, QWidget *parent)
    : QWidget(parent),
      m_pane(FilePaneOf(kind)),
      m_host(host),
      m_list(new CQmkListCtrl(kListId, this)),
      m_menu(new QMenu(this))
{
    m_list->InsertColumn(0, QString::fromUtf16(m_pane.heading), kColumnWidth);
    m_list->SetColumnIcon(0, PictureIcon(PaneIconPath(m_pane.headerBitmap)));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click acts on the whole selection, not just on the row that was clicked.
    m_list->SetDoubleClickHandler([this](CQmkListCtrl &, const CQmkListClick &) { openActivatedFiles(); });
    connect(m_list, &QWidget::customContextMenuRequested, this, &CFileView::showContextMenu);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CFileView::UpdateCommandStates);
    // Focus given to the pane goes to the list, so keys reach it at once.
    setFocusProxy(m_list);

    auto *layout = new QVBoxLayout(this);
    // The margin keeps the list off the outermost pixels, where paintEvent draws the line.
    layout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    layout->addWidget(m_list);
    createCommands();
    Refresh();
}

void CFileView::createCommands()
{
    m_menu->setObjectName(QString::number(kContextMenuId));
    m_menu->setTitle(kContextMenuName);
    QAction *refresh = addCommand(kRefreshCommand, QStringLiteral("목록 갱신"), &CFileView::OnRefresh);
    refresh->setShortcut(Qt::Key_F5);
    // F5 acts only while the focus is inside this pane, so several panes can each have it. The
    // action must also be added to the pane, as being in the menu alone does not tie the shortcut
    // to this widget.
    refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(refresh);
    addCommand(kOpenCommand, QStringLiteral("열기"), &CFileView::OnOpen);
    addCommand(kDeleteCommand, QStringLiteral("삭제"), &CFileView::OnDelete);
    m_menu->addSeparator();
    addCommand(kMergeCommand, QStringLiteral("취합"), &CFileView::OnMerge);
    addCommand(kMergeAllCommand, QStringLiteral("전체 취합"), &CFileView::OnMergeAll);
    UpdateCommandStates();
}

// Creates the menu entry and records it under its number, which must be unique: a second action
// with the same id would replace the first in m_commands and no longer be updated.
QAction *CFileView::addCommand(int id, const QString &text, void (CFileView::*handler)())
{
    QAction *action = m_menu->addAction(text);
    action->setObjectName(QString::number(id));
    connect(action, &QAction::triggered, this, handler);
    m_commands.insert(id, action);
    return action;
}

QStringList CFileView::SelectedNames() const
{
    QStringList names;
    for (const int row : m_list->SelectedRows())
        names << m_list->GetItemText(row, 0);
    return names;
}

bool CFileView::Refresh()
{
    m_list->DeleteAllItems();
    // An unreadable folder gives nullopt and an empty folder an empty list. Both leave the pane
    // empty, and only the return value tells them apart.
    const std::optional<QStringList> names = ListPaneFiles(m_pane);
    for (const QString &name : names.value_or(QStringList()))
        m_list->AddItem(name);
    m_list->EndUpdate();
    UpdateCommandStates();
    return names.has_value();
}

QMenu &CFileView::ContextMenu()
{
    // Computes the states again just before the menu is handed out, so it never depends on an
    // earlier selection signal.
    UpdateCommandStates();
    return *m_menu;
}

void CFileView::UpdateCommandStates()
{
    const bool rowSelected = !m_list->SelectedRows().isEmpty();
    for (auto command = m_commands.cbegin(); command != m_commands.cend(); ++command)
        command.value()->setEnabled(IsPaneCommandEnabled(m_pane.kind, command.key(), rowSelected));
}

void CFileView::OnRefresh()
{
    if (!Refresh())
        m_host.Prompt().ShowMessage(kFolderUnreadableMessage.arg(PaneFolder(m_pane)));
}

void CFileView::OnOpen()
{
    // The name is appended directly, so PaneFolder has to end with a separator.
    const QString folder = PaneFolder(m_pane);
    for (const QString &name : SelectedNames())
        m_host.OpenDocumentFile(folder + name);
}

void CFileView::OnDelete()
{
    // The host's answer on open documents is passed as a callback, since the pane itself does not
    // know them.
    DeletePaneFiles(m_pane, SelectedNames(), m_host.Prompt(),
                    [this](const QString &path) { return m_host.IsOpenDocument(path); });
    // Lists the folder again whatever the outcome, so the pane shows what is really left.
    Refresh();
}

void CFileView::OnMerge()
{
    m_host.MergeInspectionFiles(MergeMode::Selection, SelectedNames());
}

void CFileView::OnMergeAll()
{
    m_host.MergeInspectionFiles(MergeMode::AllFiles, {});
}

void CFileView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Fits the single column between the two margins: a pane 172 pixels wide gives 172 - 2 * 1 =
    // 170.
    m_list->setColumnWidth(0, event->size().width() - 2 * kFrameMargin);
}

void CFileView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so only the top left corner is moved out. In a pane 172 wide the list spans x 1 to 170, and
    // the line falls on x 0 and 171.
    painter.drawRect(m_list->geometry().adjusted(-kFrameMargin, -kFrameMargin, 0, 0));
}

// The row under the pointer joins the selection; the others stay selected.
void CFileView::showContextMenu(const QPoint &position)
{
    // A click below the last row gives an invalid index and leaves the selection alone.
    const QModelIndex index = m_list->indexAt(position);
    if (index.isValid())
        m_list->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_list->setFocus();
    // The position is in viewport coordinates, as indexAt expects, so the viewport also has to map
    // it to the screen.
    ContextMenu().popup(m_list->viewport()->mapToGlobal(position));
}

void CFileView::openActivatedFiles()
{
    // Builds the path with ActivatedFilePath from the name alone, unlike OnOpen, which prefixes
    // the pane's folder.
    for (const QString &name : SelectedNames())
        m_host.OpenDocumentFile(ActivatedFilePath(name));
}
