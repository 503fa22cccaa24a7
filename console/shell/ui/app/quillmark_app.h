#pragma once

#include "console/shell/core/console_startup.h"
#include "console/shell/core/page_setup.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/documents/document_registry.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CMainFrame;
class QDialog;
class QPrinter;
class SingleInstanceLock;

// The console program's application object: its start-up (RunConsoleStartup: the lock
// kConsoleMutexName first, then the data-file key, the first-run defaults, the version check, the
// CheckOut folders, the splash window, the document types, the main frame and the page setup), and
// the application's commands on the frame's menu and toolbar. Every question goes through the
// prompt, every modal dialog through the dialog runner. Create it after the QApplication, on the
// GUI thread; the prompt must outlive it.
class CQuillmarkApp : public QObject, public ConsoleStartupHost
{
    Q_OBJECT

public:
    // Runs the version check; true when it started the updater.
    using VersionCheck = std::function<bool()>;
    // Runs a modal dialog and returns its result (default: QDialog::exec).
    using DialogRunner = std::function<int(QDialog &dialog)>;

    inline static const QString kMergeAllQuestion = QStringLiteral(
        "IPT 파일을 전체 취합하시겠습니까??\r\n('예' 를 선택하시면 전체 취합됩니다.)\r\n개별취합을 하시려면 "
        "왼쪽 개별 점검 파일을\r\n선택하고 마우스를 우클릭하여 취합을 진행하세요.");
    inline static const QString kNoNewDocumentMessage = QStringLiteral("새로 만들 수 있는 문서가 없습니다.");
    inline static const QString kNoPrinterMessage =
        QStringLiteral("설치된 프린터가 없어 인쇄 설정을 할 수 없습니다.");

    // arguments: the command line without the program's own name. Sets the application's names
    // (its QSettings) and its icon.
    CQuillmarkApp(QStringList arguments, UserPrompt &prompt, QObject *parent = nullptr);
    // Closes the main frame and releases the process-wide data files.
    ~CQuillmarkApp() override;
    CQuillmarkApp(const CQuillmarkApp &) = delete;
    CQuillmarkApp &operator=(const CQuillmarkApp &) = delete;

    // Where the single-instance lock lives (default: the user's runtime folder).
    void SetLockFolder(const QString &folder) { m_lockFolder = folder; }
    // Replaces the version check (default: RunConsoleVersionCheck).
    void SetVersionCheck(VersionCheck check) { m_versionCheck = std::move(check); }
    // Replaces the runner of the application's and the frame's modal dialogs.
    void SetDialogRunner(DialogRunner runner);
    const DialogRunner &GetDialogRunner() const { return m_dialogRunner; }
    // Replaces the runner of the agent and of folder sharing (before InitInstance); runner must
    // outlive the application.
    void SetProcessRunner(ProcessRunner &runner) { m_runner = &runner; }
    // The document of each type comes from its factory; a type without one opens no file. Given
    // before the main frame exists, it is registered when the frame is made.
    void SetDocumentFactory(DocumentType type, DocumentRegistry::Factory factory);

    // The start-up; with Started the main frame is shown and the event loop may run.
    ConsoleStartResult InitInstance();
    // The program's exit code once the event loop (if any) has ended: 1 when the main frame could
    // not be made, else 0. The console has nothing to restore at exit.
    int ExitInstance() const { return m_exitCode; }
    // InitInstance, the event loop while the main frame is open, ExitInstance.
    int Run();

    // Null before the start-up has made it.
    CMainFrame *MainFrame() const { return m_frame.get(); }
    // The console's print margins and page texts from property.ini; nothing without that file.
    const std::optional<PageSetup> &ConsolePageSetup() const { return m_pageSetup; }
    // The printer of the print setup (kFilePrintSetupCommand) and of the reports.
    QPrinter &Printer() const { return *m_printer; }

    // Opens path as the document of its extension (see CMainFrame::OpenDocumentFile).
    void OpenDocumentFile(const QString &path);
    // The application's commands.
    void OnFileNew();
    void OnFileOpen();
    // The page setup of Printer(); without a printer of the system, kNoPrinterMessage.
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnAboutQuillmark();
    void OnStartAgent();
    void OnMergeAll();
    // Whether the agent's command can run: its executable is in the program folder.
    bool IsAgentPresent() const;

    // ConsoleStartupHost.
    bool RunVersionCheck() override;
    bool ShowMainFrame() override;
    void ApplyPageSetup(const PageSetup &setup) override;
    UserPrompt &Prompt() override { return m_prompt; }

private:
    void createMainFrame();
    void connectCommands();
    void connectFileServer();
    void registerDocumentTypes();

    QStringList m_arguments;
    UserPrompt &m_prompt;
    QString m_lockFolder;
    std::unique_ptr<SingleInstanceLock> m_lock;
    VersionCheck m_versionCheck;
    DialogRunner m_dialogRunner;
    SystemProcessRunner m_systemRunner;
    ProcessRunner *m_runner = &m_systemRunner;
    std::map<DocumentType, DocumentRegistry::Factory> m_factories;
    std::unique_ptr<QPrinter> m_printer;
    std::optional<PageSetup> m_pageSetup;
    std::unique_ptr<CMainFrame> m_frame;
    int m_exitCode = 0;
};
