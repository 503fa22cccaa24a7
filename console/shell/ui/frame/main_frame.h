#pragma once

#include "console/shell/core/file_pane.h"
#include "console/shell/ui/frame/application_look.h"
#include "console/shell/ui/panes/file_pane_host.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

class CChecklistDlg;
class CFileView;
class ChecklistTarget;
class ConsoleDocument;
class DocumentRegistry;
class ProcessRunner;
class QDialog;
class QDockWidget;
class QMdiArea;
class QMenu;
class QToolBar;
class RstSearchDialog;

// The console's main window (menu kMainMenuId, toolbar kMainToolBarId, status bar kStatusBarId): an
// MDI area for the documents, the three file panes docked in one column (IPT, TLS, RST), the looks,
// and the commands not tied to a document. Every command of the menu and the toolbar is a QAction
// carrying its number as objectName (Command); the application connects its own commands to them.
// The document commands kFileSaveCommand and kFilePrintCommand go to the current view: a view that
// handles one adds a QAction with that number as objectName to itself (QWidget::addAction), and the
// frame's command follows that action's enabled state. Modal dialogs run through the dialog runner,
// questions through the prompt. GUI thread.
class CMainFrame : public QMainWindow, public FilePaneHost
{
    Q_OBJECT

public:
    // Runs a modal dialog and returns its result (default: QDialog::exec).
    using DialogRunner = std::function<int(QDialog &dialog)>;
    // Merges the inspection files names (bare names of CheckOut/IPT) into the totals file at
    // totalsPath; true when the totals file was written. Every failure has been told.
    using MergeRunner = std::function<bool(const QStringList &names, const QString &totalsPath)>;
    using EnabledRule = std::function<bool()>;
    // Makes the result search dialog, with frame as its parent.
    using RstSearchDlgFactory = std::function<RstSearchDialog *(CMainFrame &frame)>;

    inline static const QString kTitle = QStringLiteral("퀼마크2024 - 취합용(Lite)");
    inline static const QString kServerRunningMark = QStringLiteral(" [서버 실행중....]");

    // Applies the look stored in the settings. prompt and runner must outlive the frame.
    CMainFrame(UserPrompt &prompt, ProcessRunner &runner, QWidget *parent = nullptr);
    ~CMainFrame() override;

    DocumentRegistry &Documents() const { return *m_documents; }
    QMdiArea &MdiArea() const { return *m_mdiArea; }
    CFileView &Pane(PaneKind kind) const;
    QDockWidget &PaneDock(PaneKind kind) const;
    QToolBar &MainToolBar() const { return *m_toolBar; }
    // The command of number id on the menu or toolbar; null when there is none.
    QAction *Command(int id) const { return m_commands.value(id); }

    // Replaces the runner of the modal dialogs (settings, data-file update, toolbar customisation,
    // windows).
    void SetDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }
    // Replaces the merge (default: MakeTls on this thread, with the frame's prompt, without a stop).
    void SetMergeRunner(MergeRunner runner) { m_mergeRunner = std::move(runner); }
    // command is enabled while rule says so (asked by UpdateCommandStates).
    void SetEnabledRule(int command, const EnabledRule &rule);
    // The file server's command kFileServerCommand (disabled while none is set; enabled at once when
    // one is), and what closing the frame does to a running server.
    void SetFileServerToggle(std::function<void()> toggle)
    {
        m_fileServerToggle = std::move(toggle);
        UpdateCommandStates();
    }
    void SetServerStop(std::function<void()> stop) { m_serverStop = std::move(stop); }
    // Told true when the first result document opens and false when the last one closes. (The
    // result search dialog follows IsRstFrameActive instead.)
    void SetRstSearchEnabler(std::function<void(bool enabled)> enabler);

    // The title is kTitle, followed by kServerRunningMark while the file server runs.
    void SetServerRunning(bool running);
    bool IsServerRunning() const { return m_serverRunning; }

    // Looks 205-219: shows NormalisedLook(id), marks it in the menu and stores it.
    void OnApplicationLook(int id);
    int CurrentLook() const { return m_look.Current(); }

    // The checklist dialog: created once (with the frame as parent), restored when minimised, else
    // shown and given the focus. ShowChecklistDlgFor binds it to the view first.
    void ShowChecklistDlg();
    void ShowChecklistDlgFor(ChecklistTarget *target, QObject *targetObject);
    // Null until the dialog is first shown, and again once it is closed.
    CChecklistDlg *ChecklistDlg() const;

    // How ShowRstSearchDlg makes its dialog; without a factory it shows nothing.
    void SetRstSearchDlgFactory(RstSearchDlgFactory factory) { m_rstSearchDlgFactory = std::move(factory); }
    // The result search dialog (Ctrl+F in a result view): made once, restored when minimised, else
    // shown and given the focus. Its search controls are enabled exactly while IsRstFrameActive.
    void ShowRstSearchDlg();
    // Null until the dialog is first shown, and again once it is closed.
    RstSearchDialog *RstSearchDlg() const;
    // Whether the current sub-window of the MDI area (the active one, or the one last active while
    // another window such as the search dialog has the focus) shows a result document.
    bool IsRstFrameActive() const;

    // Lists the IPT, RST and TLS panes again, in this order.
    void RefreshFileViews();
    // The number of result documents open.
    int RstDocumentCount() const;
    // Sets every command enabled as its rule, the selection and the current view say.
    void UpdateCommandStates();

    // The frame's commands.
    void OnCloseAll();
    void OnSettings();
    void OnDbUpdate();
    void OnShareFolder();
    void OnToolbarCustomize();
    void OnWindowsDialog();

    // FilePaneHost.
    UserPrompt &Prompt() override { return m_prompt; }
    void OpenDocumentFile(const QString &path) override;
    bool IsOpenDocument(const QString &path) const override;
    // The merge of ChooseMergeFiles; when the merge runner has written the totals file, it is opened
    // (reloaded when it is open already) and the three panes are listed again.
    void MergeInspectionFiles(MergeMode mode, const QStringList &selectedNames) override;

    // The menu of the bars and docks, with kToolbarCustomizeCommand; the caller owns it.
    QMenu *createPopupMenu() override;

Q_SIGNALS:
    // The frame closed: no document was left open and the server was stopped.
    void Closed();

protected:
    // Closes every document (each asks its own questions); stays open when one is kept, else stops
    // the file server and closes.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QAction *createCommand(int id);
    void createCommands();
    void createMenus();
    QMenu *createFileMenu();
    QMenu *createViewMenu();
    QMenu *createLookMenu();
    QMenu *createToolsMenu();
    QMenu *createHelpMenu();
    void createToolBar();
    void createStatusBar();
    void createDockingWindows();
    QDockWidget *createPaneDock(PaneKind kind, int dockId, const QString &caption, int templateId);
    void connectCommands();
    void connectDocuments();
    void fillRecentFiles();
    QAction *currentViewCommand(int id) const;
    void routeToCurrentView(int id);
    void onDocumentsChanged(const ConsoleDocument *closing);
    void enableRstSearch();
    int rstDocumentsWithout(const ConsoleDocument *leaving) const;
    void openMergedTotals(const QString &path);
    bool runMakeTls(const QStringList &names, const QString &totalsPath);

    UserPrompt &m_prompt;
    ProcessRunner &m_runner;
    QMdiArea *m_mdiArea;
    std::unique_ptr<DocumentRegistry> m_documents;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_recentFilesMenu = nullptr;
    QMap<int, QAction *> m_commands;
    QMap<int, EnabledRule> m_enabledRules;
    QMap<PaneKind, CFileView *> m_panes;
    QMap<PaneKind, QDockWidget *> m_paneDocks;
    QPointer<CChecklistDlg> m_checklistDlg;
    QPointer<RstSearchDialog> m_rstSearchDlg;
    RstSearchDlgFactory m_rstSearchDlgFactory;
    ApplicationLook m_look;
    DialogRunner m_dialogRunner;
    MergeRunner m_mergeRunner;
    std::function<void()> m_fileServerToggle;
    std::function<void()> m_serverStop;
    std::function<void(bool)> m_rstSearchEnabler;
    bool m_rstSearchEnabled = false;
    bool m_serverRunning = false;
};
