/*
 * Builds the main window: commands, menus, toolbar, status bar, three docked file panes and the
 * MDI area where documents show. Every command is a single QAction, made once from a table, kept
 * by number in m_commands and shared by the menus and the toolbar. The constructor runs the steps
 * in a fixed order, since later ones look up what earlier ones made. Open documents belong to the
 * registry, which the frame creates over its MDI area and destroys before it.
 */
#include "console/shell/ui/frame/main_frame.h"

#include "console/shell/core/document_types.h"
#include "console/shell/core/folder_sharing.h"
#include "console/shell/ui/app/app_command_ids.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/frame_ids.h"
#include "console/shell/ui/panes/file_view.h"
#include "console/shell/ui/resources/console_resources.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// What a command shows: its menu text, the text under its toolbar button (empty: none of its
// own), its shortcut and its status-bar tip.
struct CommandText
{
    // Also the action's objectName and its key in m_commands.
    int id;
    const char16_t *text;
    // When empty, Qt derives the button text from the menu text, without its mnemonic and trailing
    // dots.
    const char16_t *buttonText;
    const char16_t *shortcut;
    const char16_t *statusTip;
};

// Each command that a menu or the toolbar takes through Command(id) needs a row here, apart from
// the looks, whose actions createLookMenu makes.
const QList<CommandText> kCommandTexts = {
    {kFileNewCommand, u"새로 만들기(&N)", u"새로 만들기", u"Ctrl+N", u""},
    {kFileOpenCommand, u"열기(&O)...", u"열기", u"Ctrl+O", u""},
    {kFileSaveCommand, u"저장(&S)", u"저장", u"Ctrl+S", u""},
    {kFilePrintCommand, u"인쇄(&P)...", u"인쇄", u"Ctrl+P", u""},
    {kFilePrintSetupCommand, u"인쇄 설정(&R)...", u"", u"", u""},
    {kCloseAllCommand, u"모든 파일 닫기(&F)", u"", u"", u""},
    {kAppExitCommand, u"끝내기(&X)", u"", u"", u""},
    {kChecklistCommand, u"체크리스트", u"", u"", u""},
    {kStatusBarCommand, u"상태 표시줄(&S)", u"", u"", u""},
    {kWindowsDialogCommand, u"창(&W)...", u"", u"", u""},
    {kDbUpdateCommand, u"DB파일 업데이트(&U)...", u"", u"Ctrl+U", u""},
    {kStartAgentCommand, u"QuillmarkAgent 실행", u"Agent 실행", u"", u""},
    {kSettingsCommand, u"환경설정(&C)", u"", u"", u""},
    {kAppAboutCommand, u"Quillmark 정보(&A)...", u"정보", u"", u""},
    {kAboutQuillmarkCommand, u"퀼마크는...", u"", u"", u""},
    {kAppMergeAllCommand, u"전체 취합", u"전체 취합", u"", u"IPT  문서를 전체 취합합니다."},
    {kShareFolderCommand, u"공유폴더 설정", u"공유폴더", u"", u"공유폴더를 설정합니다"},
    {kFileServerCommand, u"파일서버 설정", u"파일서버", u"", u"파일서버를 설정합니다"},
    {kToolbarCustomizeCommand, u"사용자 지정...", u"", u"", u""},
};

// The buttons of toolbar kMainToolBarId; 0 is a separator.
constexpr int kToolBarButtons[] = {kFileNewCommand,
                                   kFileOpenCommand,
                                   kAppMergeAllCommand,
                                   kFileSaveCommand,
                                   0,
                                   kStartAgentCommand,
                                   kFilePrintCommand,
                                   0,
                                   kShareFolderCommand,
                                   kFileServerCommand,
                                   kAppAboutCommand};

const QString kToolBarCaption = QStringLiteral("표준");
const QString kStatusNotice = QStringLiteral("소프트웨어 점검 취합 프로그램");
const QStringList kLockIndicators = {QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")};

constexpr QSize kToolBarIconSize(32, 32);
constexpr int kPaneWidth = 200;
// The three heights act as proportions when the docks share a column of another height: 150, 150
// and 50 give 3:3:1.
constexpr int kIptPaneHeight = 150;
constexpr int kTlsPaneHeight = 150;
constexpr int kRstPaneHeight = 50;

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

QString idName(int id)
{
    return QString::number(id);
}

} // namespace

// The MDI area has to exist before the registry, which keeps a reference to it. The stored look is
// applied before any look action exists, so that createLookMenu can tick the current one. Commands
// come before the menus and toolbar that fetch them, and signals are connected once everything is
// built.
CMainFrame::CMainFrame(UserPrompt &prompt, ProcessRunner &runner, QWidget *parent)
    : QMainWindow(parent),
      m_prompt(prompt),
      m_runner(runner),
      m_mdiArea(new QMdiArea(this)),
      m_documents(std::make_unique<DocumentRegistry>(*m_mdiArea, prompt)),
      m_dialogRunner([](QDialog &dialog) { return dialog.exec(); }),
      m_mergeRunner([this](const QStringList &names, const QString &path) { return runMakeTls(names, path); })
{
    InitConsoleResources();
    setObjectName(idName(kMainMenuId));
    setWindowIcon(PictureIcon(AppIconPath()));
    setAcceptDrops(true);
    setCentralWidget(m_mdiArea);
    OnApplicationLook(ApplicationLook::StoredLook());
    createCommands();
    createMenus();
    createToolBar();
    createStatusBar();
    createDockingWindows();
    connectCommands();
    connectDocuments();
    SetServerRunning(false);
    UpdateCommandStates();
}

// The documents go first, while the MDI area they show in still exists; the frame, half destroyed,
// no longer follows the area or the documents meanwhile.
CMainFrame::~CMainFrame()
{
    // Null signal and slot match every connection from this sender to the frame; connections to
    // other receivers stay.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    disconnect(m_documents.get(), nullptr, this, nullptr);
    m_documents.reset();
}

// Usable only after createDockingWindows has registered the pane: the looked-up pointer is
// dereferenced without a test. PaneDock has the same precondition.
CFileView &CMainFrame::Pane(PaneKind kind) const
{
    return *m_panes.value(kind);
}

QDockWidget &CMainFrame::PaneDock(PaneKind kind) const
{
    return *m_paneDocks.value(kind);
}

// The frame owns the action as its parent; m_commands only refers to it. The number as objectName
// lets the action be found by its command id.
QAction *CMainFrame::createCommand(int id)
{
    auto *action = new QAction(this);
    action->setObjectName(idName(id));
    m_commands.insert(id, action);
    return action;
}

void CMainFrame::createCommands()
{
    for (const CommandText &command : kCommandTexts) {
        QAction *action = createCommand(command.id);
        action->setText(text(command.text));
        if (*command.buttonText)
            action->setIconText(text(command.buttonText));
        // An empty text makes an empty key sequence, which means no shortcut.
        action->setShortcut(QKeySequence(text(command.shortcut)));
        action->setStatusTip(text(command.statusTip));
        const QString icon = ToolbarIconPath(command.id);
        // Commands without a picture file keep no icon, instead of getting an empty one.
        if (QFile::exists(icon))
            action->setIcon(PictureIcon(icon));
    }
    Command(kStatusBarCommand)->setCheckable(true);
    // Ticked at the start to agree with the status bar, which is built visible. This runs before
    // connectCommands.
    Command(kStatusBarCommand)->setChecked(true);
}

void CMainFrame::createMenus()
{
    menuBar()->setObjectName(idName(kMainMenuId));
    // The braced list is evaluated from left to right, so the menus are also created in the order
    // they appear. The frame owns them, as addMenu does not take ownership.
    for (QMenu *menu : {createFileMenu(), createViewMenu(), createToolsMenu(), createHelpMenu()}) {
        menuBar()->addMenu(menu);
        // States are refreshed each time one of these menus opens, so its entries match the
        // current situation.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    }
}

QMenu *CMainFrame::createFileMenu()
{
    auto *menu = new QMenu(QStringLiteral("파일(&F)"), this);
    menu->addActions({Command(kFileNewCommand), Command(kFileOpenCommand), Command(kFileSaveCommand)});
    menu->addSeparator();
    menu->addAction(Command(kCloseAllCommand));
    menu->addSeparator();
    menu->addActions({Command(kFilePrintCommand), Command(kFilePrintSetupCommand)});
    menu->addSeparator();
    // Set before fillRecentFiles, which clears and fills this submenu.
    m_recentFilesMenu = menu->addMenu(QStringLiteral("최근 파일"));
    fillRecentFiles();
    menu->addSeparator();
    menu->addAction(Command(kAppExitCommand));
    return menu;
}

QMenu *CMainFrame::createViewMenu()
{
    auto *menu = new QMenu(QStringLiteral("보기(&V)"), this);
    menu->addAction(Command(kChecklistCommand));
    QMenu *docks = menu->addMenu(QStringLiteral("도킹 창(&T)"));
    // Filled on opening because the docks do not exist yet when the menus are built. The toggle
    // actions belong to their docks, so clear only takes them out of the menu and does not delete
    // them.
    connect(docks, &QMenu::aboutToShow, this, [this, docks] {
        docks->clear();
        for (QDockWidget *dock : m_paneDocks)
            docks->addAction(dock->toggleViewAction());
    });
    menu->addAction(Command(kStatusBarCommand));
    menu->addMenu(createLookMenu());
    menu->addAction(Command(kWindowsDialogCommand));
    return menu;
}

QMenu *CMainFrame::createLookMenu()
{
    auto *menu = new QMenu(QStringLiteral("응용 프로그램 모양(&A)"), this);
    // An action group is exclusive by default: checking one look unchecks the previous one.
    auto *group = new QActionGroup(this);
    for (const LookEntry &look : LookEntries()) {
        QAction *action = createCommand(look.id);
        action->setText(text(look.menuText));
        action->setCheckable(true);
        action->setChecked(look.id == CurrentLook());
        group->addAction(action);
        // Looks 211-214 have no menu text; they still get an action in the group, so they can be
        // looked up by id and checked, but no menu entry.
        if (*look.menuText)
            menu->addAction(action);
    }
    return menu;
}

QMenu *CMainFrame::createToolsMenu()
{
    auto *menu = new QMenu(QStringLiteral("도구(&T)"), this);
    menu->addActions({Command(kDbUpdateCommand), Command(kStartAgentCommand), Command(kSettingsCommand)});
    return menu;
}

QMenu *CMainFrame::createHelpMenu()
{
    auto *menu = new QMenu(QStringLiteral("도움말(&H)"), this);
    menu->addActions({Command(kAppAboutCommand), Command(kAboutQuillmarkCommand)});
    return menu;
}

// The buttons use the same QAction objects as the menus, so a command disabled or changed in one
// place follows in the other.
void CMainFrame::createToolBar()
{
    m_toolBar = addToolBar(kToolBarCaption);
    m_toolBar->setObjectName(idName(kMainToolBarId));
    m_toolBar->setIconSize(kToolBarIconSize);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const int id : kToolBarButtons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(Command(id));
    }
}

void CMainFrame::createStatusBar()
{
    statusBar()->setObjectName(idName(kStatusBarId));
    auto *notice = new QLabel(kStatusNotice, statusBar());
    notice->setObjectName(idName(kStatusNoticeId));
    // Permanent widgets sit at the right end and are not covered by the temporary status tips of
    // the commands.
    statusBar()->addPermanentWidget(notice);
    // The keyboard's lock states cannot be read here: the indicators stand greyed.
    for (const QString &indicator : kLockIndicators) {
        auto *label = new QLabel(indicator, statusBar());
        label->setObjectName(indicator);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
}

// Stacks the panes on the left as IPT, TLS, RST from the top. Each split puts its second dock
// below the first, so the TLS dock must be placed before RST can be split from it. Sizes are set
// last, once all three are in the layout.
void CMainFrame::createDockingWindows()
{
    QDockWidget *ipt = createPaneDock(PaneKind::Ipt, kIptPaneDockId, QStringLiteral("IPT"), kIptTemplateId);
    QDockWidget *tls = createPaneDock(PaneKind::Tls, kTlsPaneDockId, QStringLiteral("TLS"), kTlsTemplateId);
    QDockWidget *rst = createPaneDock(PaneKind::Rst, kRstPaneDockId, QStringLiteral("RST"), kRstTemplateId);
    addDockWidget(Qt::LeftDockWidgetArea, ipt);
    splitDockWidget(ipt, tls, Qt::Vertical);
    splitDockWidget(tls, rst, Qt::Vertical);
    resizeDocks({ipt}, {kPaneWidth}, Qt::Horizontal);
    resizeDocks({ipt, tls, rst}, {kIptPaneHeight, kTlsPaneHeight, kRstPaneHeight}, Qt::Vertical);
}

QDockWidget *CMainFrame::createPaneDock(PaneKind kind, int dockId, const QString &caption, int templateId)
{
    auto *dock = new QDockWidget(caption, this);
    dock->setObjectName(idName(dockId));
    dock->setWindowIcon(PictureIcon(PaneIconPath(templateId)));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    // The dock owns its pane; m_panes and m_paneDocks only hold pointers for lookup by kind.
    auto *pane = new CFileView(kind, *this, dock);
    dock->setWidget(pane);
    m_panes.insert(kind, pane);
    m_paneDocks.insert(kind, dock);
    return dock;
}

// Rebuilds the submenu from the registry's list. clear deletes the old entries, which the menu
// owns, and their connections go with them.
void CMainFrame::fillRecentFiles()
{
    m_recentFilesMenu->clear();
    const QStringList files = m_documents->RecentFiles().Files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The number is filled in first and the path last, so a "%1" or "%2" inside a path is not
        // taken for a placeholder. The first file reads "&1 path" and gets number 57616, the
        // second "&2 path" and 57617.
        QAction *entry = m_recentFilesMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
        entry->setObjectName(idName(kFirstRecentFileCommand + static_cast<int>(i)));
        // The path is captured by value, since the local list is gone by the time the entry is
        // clicked.
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { OpenDocumentFile(path); });
    }
    // An empty list greys the submenu out instead of opening an empty one.
    m_recentFilesMenu->setEnabled(!files.isEmpty());
}

// The constructor calls this with false, which also gives the window its first title.
void CMainFrame::SetServerRunning(bool running)
{
    m_serverRunning = running;
    setWindowTitle(running ? kTitle + kServerRunningMark : kTitle);
}

// QMainWindow calls this for the context menu of its bars and docks, and the caller owns the
// result. The base menu lists the toggles of docks and toolbars; it is null when there are none,
// so this relies on the ones built in the constructor.
QMenu *CMainFrame::createPopupMenu()
{
    QMenu *menu = QMainWindow::createPopupMenu();
    menu->addSeparator();
    menu->addAction(Command(kToolbarCustomizeCommand));
    return menu;
}
