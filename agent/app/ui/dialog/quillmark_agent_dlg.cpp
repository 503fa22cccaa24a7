#include "agent/app/ui/dialog/quillmark_agent_dlg.h"

#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/startup/checklist_version.h"
#include "agent/app/ui/about/about_dlg.h"
#include "agent/app/ui/dialog/agent_dialog_ids.h"
#include "agent/app/ui/dialogs/hwp_pdf_dlg.h"
#include "agent/app/ui/dialogs/user_dlg.h"
#include "agent/app/ui/widgets/agent_buttons.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "common/datafile/file_ipt.h"
#include "common/event/inspect_event.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/results/result_row.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/qmk_list_ctrl.h"
#include "widgets/progress/progress_ctrl_with_text.h"
#include "widgets/prompt/message_box_prompt.h"
#include "widgets/update/db_update_dlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kHeaderHeight = 56;
constexpr int kBalloonMaxChars = 64;
const QColor kHeaderColour(0x1f, 0x3a, 0x5f);
const QColor kBodyColour(0xf3, 0xf5, 0xf8);
const QString kAppIconResource = QStringLiteral(":/images/app_icon.svg");
const QColor kRegistryRowColour(0, 0, 255);

QString idName(int id)
{
    return QString::number(id);
}

// The download dialog, modal over the main dialog, which receives its version message.
void runDownloadDialog(CQuillmarkAgentDlg &dialog)
{
    CDbUpdateDlg download(kIddDbUpdateDlg, &dialog, &dialog);
    download.exec();
}

// Rows whose finding has a registry value are drawn blue.
QColor registryRowColour(const CQmkListItem &item)
{
    const QString registry = item.GetText(kResultRegistry);
    return registry.isEmpty() || registry == u"-" ? QColor() : kRegistryRowColour;
}

QAction *commandAction(int id, const QString &text, QObject *parent)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QString::number(id));
    return action;
}

} // namespace

CQuillmarkAgentDlg::CQuillmarkAgentDlg(QWidget *parent, UserPrompt *prompt)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_options(ReadAgentOptions(QmkSettingFile())),
      m_ownPrompt(prompt ? nullptr : std::make_unique<MessageBoxPrompt>(this)),
      m_prompt(prompt ? prompt : m_ownPrompt.get()),
      m_checklistUpdater(runDownloadDialog),
      m_userDataSource(
          [this](const UserData &suggested, const QStringList &drives) -> std::optional<UserData> {
              agent::CUserDlg user(suggested, drives, *m_prompt, this);
              if (user.exec() != QDialog::Accepted)
                  return std::nullopt;
              return user.Result();
          }),
      m_fontSearchSource([this](const UserData &suggested) -> std::optional<FontSearchInput> {
          CHwpPdfDlg search(suggested, *m_prompt, this);
          if (search.exec() != QDialog::Accepted)
              return std::nullopt;
          return FontSearchInput{search.Result(), search.Request()};
      }),
      m_iptSender([this](const QString &path, const TransferTarget &target, TransferReport report) {
          StartIptSend(this, path, target, std::move(report));
      }),
      m_desktopOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(idName(kIddQuillmarkAgentDialog));
    buildLayout();
    createActions();
}

CQuillmarkAgentDlg::~CQuillmarkAgentDlg()
{
    // The worker posts to this dialog and fills its inspection file: neither may go first.
    if (GetScanRunState().Target() == this) {
        GetScanRunState().StopRun();
        WaitForScanWorker();
    }
    RemoveTrayIcon();
}

QAbstractButton *CQuillmarkAgentDlg::Button(int controlId) const
{
    return m_buttons.value(controlId);
}

void CQuillmarkAgentDlg::SetChecklistUpdater(ChecklistUpdater updater)
{
    m_checklistUpdater = std::move(updater);
}

QAbstractButton *CQuillmarkAgentDlg::addButton(int controlId)
{
    CGdipButton *button = CreateAgentButton(controlId, this);
    button->setFocusPolicy(Qt::NoFocus);
    m_buttons.insert(controlId, button);
    return button;
}

void CQuillmarkAgentDlg::buildLayout()
{
    using namespace AgentButtonId;
    InitAgentResources();
    setWindowIcon(QIcon(kAppIconResource));
    resize(820, 560);

    m_titleArea = new QWidget(this);
    m_titleArea->setObjectName(idName(kIdcTitleArea));
    m_titleArea->setGeometry(0, 0, width() - 120, kHeaderHeight);
    m_titleArea->hide();

    auto *header = new QHBoxLayout;
    header->addStretch();
    for (const int id : {kMenu, kMinimize, kClose})
        header->addWidget(addButton(id));

    auto *options = new QHBoxLayout;
    for (const int id : {kDetail, kFont, kFontOnly, kDocumentFont, kSelectCompany})
        options->addWidget(addButton(id));
    options->addStretch();
    options->addWidget(addButton(kStart));

    m_resultList = new CQmkListCtrl(kIdcResultList, this);

    m_progress = new CProgressCtrlWithText(kIdcProgress, this);

    m_statusText = new QLabel(this);
    m_statusText->setObjectName(idName(kIdcStatusText));
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPixelSize(14);
    statusFont.setWeight(QFont::Black);
    m_statusText->setFont(statusFont);

    auto *footer = new QHBoxLayout;
    footer->addWidget(m_statusText, 1);
    for (const int id : {kExportCsv, kNoCommand, kHidden, kQuit})
        footer->addWidget(addButton(id));
    m_buttons.value(kHidden)->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addLayout(header);
    layout->addSpacing(kHeaderHeight - 40);
    layout->addLayout(options);
    layout->addWidget(m_resultList, 1);
    layout->addWidget(m_progress);
    layout->addLayout(footer);

    connect(m_buttons.value(kClose), &QAbstractButton::clicked, this, &CQuillmarkAgentDlg::QuitProgram);
    connect(m_buttons.value(kQuit), &QAbstractButton::clicked, this, &CQuillmarkAgentDlg::QuitProgram);
    connect(m_buttons.value(kMinimize), &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(m_buttons.value(kDetail), &QAbstractButton::clicked, this, &CQuillmarkAgentDlg::OnToggleDetail);
    connect(m_buttons.value(kFont), &QAbstractButton::clicked, this, &CQuillmarkAgentDlg::OnToggleFont);
    connect(m_buttons.value(kFontOnly), &QAbstractButton::clicked, this,
            &CQuillmarkAgentDlg::OnToggleFontOnly);
    connect(m_buttons.value(kDocumentFont), &QAbstractButton::clicked, this,
            &CQuillmarkAgentDlg::OnToggleDocumentFont);
    connect(m_buttons.value(kSelectCompany), &QAbstractButton::clicked, this,
            &CQuillmarkAgentDlg::OnSelectCompany);
    connect(m_buttons.value(kExportCsv), &QAbstractButton::clicked, this, &CQuillmarkAgentDlg::OnExportCsv);

    m_resultList->SetTextColourRule(registryRowColour);
    m_resultList->SetDoubleClickHandler(
        [this](CQmkListCtrl &, const CQmkListClick &click) { OnListDblClk(click); });
    m_resultList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_resultList, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        m_listMenu->popup(m_resultList->viewport()->mapToGlobal(position));
    });
}

void CQuillmarkAgentDlg::createActions()
{
    const auto command = [this](int id, const QString &text, void (CQuillmarkAgentDlg::*handler)()) {
        QAction *action = commandAction(id, text, this);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    QAction *open = command(kCmdOpenIpt, kOpenFileMenuText, &CQuillmarkAgentDlg::OnOpenIptCommand);
    QAction *update =
        command(kCmdUpdateChecklist, kUpdateChecklistMenuText, &CQuillmarkAgentDlg::OnUpdateChecklist);
    QAction *search = command(kCmdSearchFile, kSearchFileMenuText, &CQuillmarkAgentDlg::OnSearchFile);
    QAction *about = command(kCmdAboutAgent, kAboutMenuText, &CQuillmarkAgentDlg::OnAbout);
    QAction *systemAbout = command(kCmdAbout, kAboutMenuText, &CQuillmarkAgentDlg::OnAbout);
    QAction *transfer =
        command(kCmdTransferSetting, kTransferSettingMenuText, &CQuillmarkAgentDlg::OnTransferSetting);
    QAction *expand = command(kCmdListExpand, kListExpandMenuText, &CQuillmarkAgentDlg::OnListExpand);
    QAction *trayQuit = command(kCmdTrayQuit, kTrayQuitMenuText, &CQuillmarkAgentDlg::QuitProgram);
    command(kCmdDocumentFontSearch, QString(), &CQuillmarkAgentDlg::OnDocumentFontSearch);

    connect(m_buttons.value(AgentButtonId::kStart), &QAbstractButton::clicked, this, [this] {
        if (m_documentFontMode)
            OnDocumentFontSearch();
        else
            OnStartInspection();
    });

    m_mainMenu = new QMenu(this);
    m_mainMenu->addActions({open, update, search, about, transfer});
    connect(m_buttons.value(AgentButtonId::kMenu), &QAbstractButton::clicked, this,
            [this] { m_mainMenu->popup(QCursor::pos()); });
    m_listMenu = new QMenu(this);
    m_listMenu->addAction(expand);
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(trayQuit);
    m_titleMenu = new QMenu(this);
    m_titleMenu->addAction(systemAbout);
}

void CQuillmarkAgentDlg::OnAbout()
{
    const ChecklistVersionInfo checklist = CurrentChecklistVersion();
    agent::CAboutDlg about(checklist.version, checklist.date, this);
    about.exec();
}

void CQuillmarkAgentDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // The title area stands in for the system menu of a window with a caption.
    if (m_titleArea->geometry().contains(event->pos()))
        m_titleMenu->popup(event->globalPos());
}

void CQuillmarkAgentDlg::showEvent(QShowEvent *event)
{
    if (!m_initialised)
        OnInitDialog();
    QDialog::showEvent(event);
}

void CQuillmarkAgentDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    createFolders();
    setWindowTitle(kAgentDialogTitle);
    createResultColumns();
    readUpdateFlag();
    applyOptionLooks();
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kMsgStartupCheck)));
    m_transfer = ReadTransferSettings(QmkSettingFile());
}

void CQuillmarkAgentDlg::createFolders()
{
    const QString checkOut = CheckOutFolder();
    bool created = CreateFolder(checkOut);
    for (const char16_t *name :
         {kIptFolder, kTlsFolder, kRstFolder, kLogsFolder, kTmpIptFolder, kTmpTlsFolder, kTmpRstFolder})
        created = CreateFolder(checkOut + QString::fromUtf16(name)) && created;
    if (!created)
        DebugLog(QStringLiteral("cannot create the folders under %1").arg(checkOut));
}

void CQuillmarkAgentDlg::createResultColumns()
{
    for (const ResultListColumn &column : kResultListColumns)
        m_resultList->InsertColumn(m_resultList->ColumnCount(), QString::fromUtf16(column.title),
                                   column.width);
}

void CQuillmarkAgentDlg::readUpdateFlag()
{
    ProfileFile settings = QmkSettingFile();
    const QString flag = settings.ReadString(kSettingSection, kUpdateFlagKey, u"Y", kSettingTextBuffer);
    WriteAgentSetting(settings, kUpdateFlagKey, flag);
}

bool CQuillmarkAgentDlg::event(QEvent *event)
{
    if (event->type() == static_cast<QEvent::Type>(kMsgStartupCheck)) {
        OnStartupCheck();
        return true;
    }
    if (event->type() == static_cast<QEvent::Type>(kMsgChecklistVersion)) {
        const auto *version = static_cast<InspectEventVersion *>(event);
        OnChecklistVersion(version->Version(), version->Date());
        return true;
    }
    if (const auto *message = dynamic_cast<const InspectEvent *>(event);
        message && handleRunMessage(*message))
        return true;
    return QDialog::event(event);
}

void CQuillmarkAgentDlg::OnStartupCheck()
{
    RunStartupCheck(*this, m_options.straight != 0, StartupCheckToday());
}

void CQuillmarkAgentDlg::OnUpdateChecklist()
{
    if (m_checklistUpdater)
        m_checklistUpdater(*this);
}

void CQuillmarkAgentDlg::OnChecklistVersion(const QString &version, const QString &date)
{
    SetCurrentChecklistVersion({version, date});
    ProfileFile settings = QmkSettingFile();
    if (settings.ReadString(kSettingSection, kLatestUpdateDateKey, u"", kUpdateDateBuffer) != date)
        WriteAgentSetting(settings, kLatestUpdateDateKey, date);
}

void CQuillmarkAgentDlg::ShowTrayBalloon(const QString &text)
{
    m_trayIconShown = true;
    const bool balloon = !text.isEmpty() && text.size() <= kBalloonMaxChars;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // A desktop without a tray shows the balloon as a tip below the title.
        if (balloon && isVisible())
            QToolTip::showText(mapToGlobal(QPoint(width() / 2, kHeaderHeight)), text, this);
        return;
    }
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(windowIcon(), this);
        m_trayIcon->setToolTip(windowTitle());
        m_trayIcon->setContextMenu(m_trayMenu);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { onTrayActivated(reason); });
        connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this,
                [this] { onTrayActivated(QSystemTrayIcon::Trigger); });
    }
    m_trayIcon->show();
    if (balloon)
        m_trayIcon->showMessage(windowTitle(), text, windowIcon());
}

void CQuillmarkAgentDlg::RemoveTrayIcon()
{
    if (m_trayIcon)
        m_trayIcon->hide();
    m_trayIconShown = false;
}

void CQuillmarkAgentDlg::SetStatusText(const QString &text)
{
    m_statusText->setText(text);
}

void CQuillmarkAgentDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBodyColour);
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight), kHeaderColour);
    QFont titleFont = font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(16, 0, width() - 32, kHeaderHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     windowTitle());
}

void CQuillmarkAgentDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_titleArea->geometry().contains(event->position().toPoint())
        && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(event);
}
