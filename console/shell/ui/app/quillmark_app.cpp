/*
 * Ties the console's start-up, main frame and commands together. InitInstance runs the start-up,
 * which works through the ConsoleStartupHost overrides, and ShowMainFrame creates the frame that
 * the command handlers then use. Document factories and the dialog runner are stored here and
 * handed to the frame when it is made, so they can be set before or after that point. The handlers
 * use m_frame unchecked and therefore need a start-up that got as far as the frame.
 */
#include "console/shell/ui/app/quillmark_app.h"

#include "common/datafile/data_files.h"
#include "common/platform/module_folder.h"
#include "common/platform/single_instance_lock.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/core/agent_program.h"
#include "console/shell/core/console_version.h"
#include "console/shell/ui/app/app_command_ids.h"
#include "console/shell/ui/app/new_document_rules.h"
#include "console/shell/ui/dialogs/about_dlg.h"
#include "console/shell/ui/dialogs/about_quillmark_dlg.h"
#include "console/shell/ui/dialogs/new_type_dlg.h"
#include "console/shell/ui/dialogs/ver_check_dlg.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/ipt/ipt_doc.h"
#include "console/shell/ui/panes/file_view.h"
#include "console/shell/ui/resources/console_resources.h"
#include "console/shell/ui/server/file_server.h"
#include "console/shell/ui/tls/tls_doc.h"

#include <QAction>
#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>

namespace {

const QString kOrganizationName = QStringLiteral("Quillmark");
const QString kApplicationName = QStringLiteral("Qmk2024");

QMarginsF pageMargins(const PageSetup &setup)
{
    return {setup.marginLeft.toDouble(), setup.marginTop.toDouble(), setup.marginRight.toDouble(),
            setup.marginBottom.toDouble()};
}

} // namespace

CQuillmarkApp::CQuillmarkApp(QStringList arguments, UserPrompt &prompt, QObject *parent)
    : QObject(parent),
      m_arguments(std::move(arguments)),
      m_prompt(prompt),
      m_versionCheck(RunConsoleVersionCheck),
      m_dialogRunner([](QDialog &dialog) { return dialog.exec(); }),
      m_printer(std::make_unique<QPrinter>())
{
    // A QSettings made without arguments finds its storage by these names, so they are set before
    // anything else here.
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setApplicationName(kApplicationName);
    QCoreApplication::setApplicationVersion(kProgramVersion);
    InitConsoleResources();
    QApplication::setWindowIcon(PictureIcon(AppIconPath()));
    // m_frame is still null at this point. The inner lambda reads it only when a document asks for
    // the checklist, by which time the frame exists.
    m_factories[DocumentType::Ipt] = [this] {
        return std::make_unique<CIptDoc>(m_prompt, [this](ChecklistTarget *target, QObject *targetObject) {
            m_frame->ShowChecklistDlgFor(target, targetObject);
        });
    };
    m_factories[DocumentType::Tls] = [] { return std::make_unique<CTlsDoc>(); };
}

CQuillmarkApp::~CQuillmarkApp()
{
    // Members are destroyed only after this body has run, so without the explicit reset the frame
    // and its documents would still be alive while the data files are released.
    m_frame.reset();
    ReleaseDataFiles();
}

void CQuillmarkApp::SetDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
    // Before the frame exists the runner is only stored, and createMainFrame passes it on.
    if (m_frame)
        m_frame->SetDialogRunner(m_dialogRunner);
}

void CQuillmarkApp::SetDocumentFactory(DocumentType type, DocumentRegistry::Factory factory)
{
    // Copied here because the factory is still needed below, where the frame's registry gets it by
    // move.
    m_factories[type] = factory;
    if (m_frame)
        m_frame->Documents().RegisterType(type, std::move(factory));
}

ConsoleStartResult CQuillmarkApp::InitInstance()
{
    // The lock is a member so that it lives as long as the application object and not just through
    // the start-up. SetLockFolder has an effect only before this line.
    m_lock = std::make_unique<SingleInstanceLock>(QString::fromUtf16(kConsoleMutexName), m_lockFolder);
    const ConsoleStartResult result = RunConsoleStartup(*this, *m_lock, m_arguments);
    // Only a main frame that could not be made counts as a failure; the other outcomes that end
    // the start-up exit with 0.
    m_exitCode = result == ConsoleStartResult::MainFrameFailed ? 1 : 0;
    return result;
}

int CQuillmarkApp::Run()
{
    if (InitInstance() == ConsoleStartResult::Started)
        QApplication::exec();
    return ExitInstance();
}

bool CQuillmarkApp::RunVersionCheck()
{
    // An empty check counts as "no updater started", since calling an empty std::function would
    // throw.
    return m_versionCheck && m_versionCheck();
}

bool CQuillmarkApp::ShowMainFrame()
{
    // The splash runs as a modal dialog, so the frame is created only after it has closed.
    CVerCheckDlg splash;
    m_dialogRunner(splash);
    createMainFrame();
    m_frame->show();
    return true;
}

void CQuillmarkApp::createMainFrame()
{
    // The frame gets the process runner that is set now. This is why SetProcessRunner belongs
    // before InitInstance: a later call would still change OnStartAgent, but not what was passed
    // here.
    m_frame = std::make_unique<CMainFrame>(m_prompt, *m_runner);
    m_frame->SetDialogRunner(m_dialogRunner);
    registerDocumentTypes();
    connectCommands();
    connectFileServer();
    // Queued, so that quit runs from the event loop after the frame has finished handling its
    // close.
    connect(m_frame.get(), &CMainFrame::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void CQuillmarkApp::registerDocumentTypes()
{
    for (const auto &[type, factory] : m_factories)
        m_frame->Documents().RegisterType(type, factory);
}

void CQuillmarkApp::connectCommands()
{
    // The handlers take no arguments; Qt drops the checked flag that triggered carries.
    const auto connectCommand = [this](int id, void (CQuillmarkApp::*handler)()) {
        connect(m_frame->Command(id), &QAction::triggered, this, handler);
    };
    connectCommand(kFileNewCommand, &CQuillmarkApp::OnFileNew);
    connectCommand(kFileOpenCommand, &CQuillmarkApp::OnFileOpen);
    connectCommand(kFilePrintSetupCommand, &CQuillmarkApp::OnFilePrintSetup);
    connectCommand(kAppAboutCommand, &CQuillmarkApp::OnAppAbout);
    connectCommand(kAboutQuillmarkCommand, &CQuillmarkApp::OnAboutQuillmark);
    connectCommand(kStartAgentCommand, &CQuillmarkApp::OnStartAgent);
    connectCommand(kAppMergeAllCommand, &CQuillmarkApp::OnMergeAll);
    // Given as a function and not as a value, so the agent's presence can be looked up again
    // whenever the rule is evaluated.
    m_frame->SetEnabledRule(kStartAgentCommand, [this] { return IsAgentPresent(); });
}

// The file server of command kFileServerCommand lives as long as the frame; closing the frame stops it.
void CQuillmarkApp::connectFileServer()
{
    // The frame is the parent and deletes the server, so the lambdas below can hold the bare
    // pointer.
    auto *server = new FileServer({}, m_frame.get());
    m_frame->SetFileServerToggle([this, server] {
        if (server->IsRunning())
            server->Stop(&m_prompt);
        else
            server->Start(m_prompt);
    });
    // No prompt is passed when the frame stops the server, unlike the toggle above, which hands
    // over m_prompt.
    m_frame->SetServerStop([server] { server->Stop(nullptr); });
    // The frame is also the context object of the connections below, so Qt removes them when it is
    // destroyed.
    CMainFrame *frame = m_frame.get();
    connect(server, &FileServer::RunningChanged, frame, &CMainFrame::SetServerRunning);
    connect(server, &FileServer::FilesStored, frame, [frame] { frame->Pane(PaneKind::Ipt).Refresh(); });
    connect(server, &FileServer::StatusText, frame,
            [frame](const QString &text) { frame->statusBar()->showMessage(text); });
}

void CQuillmarkApp::ApplyPageSetup(const PageSetup &setup)
{
    // The whole setup is kept for ConsolePageSetup, because the printer takes only the margins and
    // has no place for the footer and header.
    m_pageSetup = setup;
    m_printer->setPageMargins(pageMargins(setup), QPageLayout::Inch);
}

void CQuillmarkApp::OpenDocumentFile(const QString &path)
{
    m_frame->OpenDocumentFile(path);
}

void CQuillmarkApp::OnFileNew()
{
    const QList<DocumentType> types =
        NewDocumentTypes([this](DocumentType type) { return m_frame->Documents().HasType(type); });
    if (types.isEmpty()) {
        m_prompt.ShowMessage(kNoNewDocumentMessage);
        return;
    }
    if (types.size() == 1) {
        m_frame->Documents().NewDocument(types.first());
        return;
    }
    CNewTypeDlg dialog(types, m_frame.get());
    if (m_dialogRunner(dialog) != QDialog::Accepted)
        return;
    // An accepted dialog may still report no choice, and then no document is made.
    if (const std::optional<DocumentType> chosen = dialog.Chosen())
        m_frame->Documents().NewDocument(*chosen);
}

void CQuillmarkApp::OnFileOpen()
{
    const QString path = m_prompt.ChooseFile(OpenDocumentChoice());
    // An empty path means that the choice was cancelled.
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CQuillmarkApp::OnFilePrintSetup()
{
    // Without any printer on the system QPrinter falls back to PDF output, and the page setup
    // dialog needs the native format.
    if (m_printer->outputFormat() != QPrinter::NativeFormat) {
        m_prompt.ShowMessage(kNoPrinterMessage);
        return;
    }
    QPageSetupDialog dialog(m_printer.get(), m_frame.get());
    // The dialog writes accepted settings into the printer itself, so its result is not looked at.
    m_dialogRunner(dialog);
}

void CQuillmarkApp::OnAppAbout()
{
    CAboutDlg dialog(kProgramVersion, m_frame.get());
    m_dialogRunner(dialog);
}

void CQuillmarkApp::OnAboutQuillmark()
{
    CAboutQuillmarkDlg dialog(m_frame.get());
    m_dialogRunner(dialog);
}

void CQuillmarkApp::OnStartAgent()
{
    StartAgentProgram(GetModuleFolder(), *m_runner, m_prompt);
}

bool CQuillmarkApp::IsAgentPresent() const
{
    return !FindAgentProgram(GetModuleFolder()).isEmpty();
}

void CQuillmarkApp::OnMergeAll()
{
    if (m_prompt.AskYesNo(kMergeAllQuestion))
        m_frame->MergeInspectionFiles(MergeMode::AllFiles, {});
}
