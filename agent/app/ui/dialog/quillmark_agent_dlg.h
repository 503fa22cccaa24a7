#pragma once

#include "agent/app/core/startup/startup_check.h"
#include "common/settings/agent_settings.h"
#include "common/transfer/ipt_send_job.h"

#include "agent/engine/fontscan/font_scan_request.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/user/user_data.h"

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CFileIPT;
class CQmkListCtrl;
struct CQmkListClick;
struct FindingRow;
struct ResultRow;
class InspectEvent;
class InspectEventVersion;
class QAbstractButton;
class QLabel;
class CProgressCtrlWithText;
class QMenu;
class QSystemTrayIcon;

// The agent's main window (dialog kIddQuillmarkAgentDialog): the inspection options of the settings,
// the result list, the image buttons, the progress bar and the status line. Once shown it runs the
// start-up checks (message kMsgStartupCheck) and keeps the checklist current (command
// kCmdUpdateChecklist, message kMsgChecklistVersion). Questions and messages go through the prompt it
// is given. GUI thread only.
class CQuillmarkAgentDlg : public QDialog, public StartupCheckHost
{
    Q_OBJECT

public:
    // Runs the data-file download and returns when it is over.
    using ChecklistUpdater = std::function<void(CQuillmarkAgentDlg &dialog)>;
    // Asks for the user data of a software inspection, given the suggested data and the drives of
    // the inspected system; nothing when the user cancels.
    using UserDataSource =
        std::function<std::optional<UserData>(const UserData &suggested, const QStringList &drives)>;
    // What a document font search asks: the user data and the document or folder to search.
    struct FontSearchInput
    {
        UserData user;
        FontScanRequest request;
    };
    // Asks for the input of a document font search; nothing when the user cancels.
    using FontSearchSource = std::function<std::optional<FontSearchInput>(const UserData &suggested)>;
    // Starts sending an inspection file to the console and returns at once; the outcome is
    // reported later, on the GUI thread (default: an IptSendJob owned by the dialog).
    using IptSender = IptSendStarter;
    // Opens a web address or a folder (a file URL) on the desktop; false when it could not.
    using DesktopOpener = std::function<bool(const QUrl &url)>;

    // The exit code of the program once the dialog ends by the quit commands or after a send.
    static constexpr int kQuitExitCode = 18;

    // Reads the options of the settings file. prompt answers every question (null: message boxes
    // over this dialog); it must outlive the dialog.
    explicit CQuillmarkAgentDlg(QWidget *parent = nullptr, UserPrompt *prompt = nullptr);
    ~CQuillmarkAgentDlg() override;

    // Creates the folders, fills in the result list's columns, the button images, title and transfer
    // settings, and posts the start-up checks. Runs once, when the dialog is first shown.
    void OnInitDialog();
    // The start-up checks (message kMsgStartupCheck).
    void OnStartupCheck();
    // Command kCmdUpdateChecklist: the data-file download dialog, modal; its result arrives as message
    // kMsgChecklistVersion.
    void OnUpdateChecklist() override;
    // Message kMsgChecklistVersion: the event's version and date become the checklist version in use;
    // a date that differs from LatestUpdateDate is written there.
    void OnChecklistVersion(const QString &version, const QString &date) override;
    // Command AgentButtonId::kStart: asks for the user data, makes a new inspection file with its
    // header rows and starts the worker on the inspected system; every refusal is told through the
    // prompt.
    void OnStartInspection() override;
    // Replaces the user data dialog of OnStartInspection (default: CUserDlg, modal).
    void SetUserDataSource(UserDataSource source);
    // Command kCmdDocumentFontSearch: asks for the user data and one document or folder, makes a new
    // inspection file and starts the document font search; every refusal is told through the prompt.
    void OnDocumentFontSearch();
    // Replaces the dialog of OnDocumentFontSearch (default: CHwpPdfDlg, modal).
    void SetFontSearchSource(FontSearchSource source);
    // The choice of rights holders the next software run is limited to; used by that run only.
    void SetSelectedCompanyChoice(const QMap<QString, int> &chosen);
    // The inspection file of the last start; null before the first.
    CFileIPT *CurrentIpt() const { return m_ipt.get(); }
    // Commands kCmdAbout and kCmdAboutAgent: the about dialog with the checklist version in use.
    void OnAbout();

    // The messages of an inspection run (posted by the worker, handled on the GUI thread).
    // kMsgScanStarted: a run has begun; iptPath is where its inspection file is saved.
    void OnScanStarted(const QString &iptPath);
    // kMsgWalkEnded: the walks are over; the buttons work again.
    void OnScanButtonsReset();
    // kMsgChecklistError: the run ends for want of a checklist; text is shown when code is
    // kChecklistErrorShown.
    void OnScanNotice(qint64 code, const QString &text);
    // kMsgStatus: one status line.
    void OnScanStatus(const QString &text);
    // kMsgProgress: the bar advances by step; a non-empty text becomes the status.
    void OnScanProgressStep(qint64 step, const QString &text);
    // kMsgSaveState: the state of the save. After a save, or a failed one that the user redid or gave
    // up: the package merge, the reload, the send to the console, the folder prompt, or (IsClose) the
    // send and the program's end. A file that was not saved is neither reloaded nor sent.
    void OnScanPhase(qint64 saveState);
    // kMsgProgressRange: the bar's range becomes 0 .. upper (kept whole up to the largest int).
    void OnScanProgressRange(qint64 upper);
    // kMsgEndedWithoutResult: the run was stopped or had nothing to do.
    void OnScanCancelled();
    // kMsgFinding: one finding row appended to the result list; a malformed row is logged and
    // skipped.
    void OnScanResultRow(const FindingRow &finding);
    // Stops the run in progress at its next file or entry; nothing when idle.
    void CancelScan();
    bool IsRunning() const { return m_running; }
    // Quitting while the worker has not returned stops the run and, without blocking the window,
    // waits at most bound for it before it quits; when it is still busy then, the dialog stays open
    // and says so. What follows a save waits as long for the worker to write its summary.
    void SetQuitWaitBound(std::chrono::milliseconds bound) { m_quitWaitBound = bound; }
    // The window's close is refused during a run (IsRunning), with the balloon
    // kNoQuitDuringRunBalloon; afterwards it quits as the quit buttons do.
    void reject() override;
    const QString &IptPath() const { return m_iptPath; }

    // Opens an inspection file and fills the result list with its findings; a file that does not
    // load is told and leaves no file open.
    void OpenIpt(const QString &path);
    // Saves the open inspection file under a name the user chooses: 0 saved (its path in
    // savedPath), 1 cancelled, -1 failed or no file open.
    int SaveIptAs(QString *savedPath = nullptr);
    // Command kCmdOpenIpt: an inspection file chosen in CheckOut/IPT is opened.
    void OnOpenIptCommand();
    // Button AgentButtonId::kExportCsv: the result list, as shown, exported to a chosen CSV file.
    void OnExportCsv();
    // A double click on the result list: the rights holder's web address, or the finding's folder.
    void OnListDblClk(const CQmkListClick &click);
    // The option buttons (ignored while running): AgentButtonId::kDetail precise scan, kFont font
    // search, kFontOnly fonts only, kDocumentFont document-font mode (the last three exclusive),
    // kSelectCompany the company selection.
    void OnToggleDetail();
    void OnToggleFont();
    void OnToggleFontOnly();
    void OnToggleDocumentFont();
    void OnSelectCompany();
    bool IsDocumentFontMode() const { return m_documentFontMode; }
    // Command kCmdSearchFile: the file search dialog on the inspected system.
    void OnSearchFile();
    // Command kCmdTransferSetting: the transfer settings dialog; on OK the console's address and port
    // are taken.
    void OnTransferSetting();
    // Command kCmdListExpand: the list zoom dialog.
    void OnListExpand();
    // Buttons AgentButtonId::kQuit, AgentButtonId::kClose and the tray menu's kCmdTrayQuit: the
    // program ends with kQuitExitCode.
    void QuitProgram();
    // kQuitExitCode once the dialog ended that way, else 0.
    int QuitCode() const { return m_quitCode; }
    void SetIptSender(IptSender sender);
    void SetDesktopOpener(DesktopOpener opener);

    void ShowTrayBalloon(const QString &text) override;
    void RemoveTrayIcon() override;
    bool IsTrayIconShown() const { return m_trayIconShown; }
    void SetStatusText(const QString &text);

    UserPrompt &Prompt() override { return *m_prompt; }
    // Replaces what command kCmdUpdateChecklist runs (default: CDbUpdateDlg, modal; tests script the
    // download).
    void SetChecklistUpdater(ChecklistUpdater updater);

    const AgentOptions &Options() const { return m_options; }
    const TransferSettings &Transfer() const { return m_transfer; }
    void SetWebFlag(bool web) { m_web = web; }
    bool WebFlag() const { return m_web; }

    CQmkListCtrl *ResultList() const { return m_resultList; }
    // The image button of a control id; null for an id that has none.
    QAbstractButton *Button(int controlId) const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Enter and Esc do nothing; Space (and Alt+Space) stops a run and is never passed on.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    QAbstractButton *addButton(int controlId);
    void createFolders();
    void createResultColumns();
    void createActions();
    void readUpdateFlag();
    bool handleRunMessage(const InspectEvent &message);
    bool refuseWhileWorkerActive();
    bool refuseCloseWhileRunning();
    void whenWorkerEnded(std::function<void(bool ended)> then);
    void quitWhenWorkerEnded(std::function<void()> quit);
    QString retrySaveAs();
    void afterSave(const QString &savedPath);
    void finishAfterSave(const QString &savedPath);
    TransferTarget transferTarget() const;
    void sendToConsole(const QString &path, const std::function<void()> &then);
    void foldPackages(const QString &savedPath);
    void openIptFolder();
    // Opens url on the desktop; a failure is told.
    void openOnDesktop(const QUrl &url);
    void setButtonDisabled(int controlId, bool disabled);
    void setOptionLook(int controlId, bool pressed, bool disabledLook);
    void applyOptionLooks();
    void setExclusiveFontMode(int controlId);
    void onTrayActivated(int reason);
    bool checklistReady();
    std::optional<UserData> askUserData();
    bool prepareIpt(const UserData &user, const QString &networkText);
    bool startRun(const DriveBlock &drives, const std::function<bool()> &startWorker);
    void setRunButtonsDisabled(bool runStarts);
    void appendResultRow(const ResultRow &row);

    AgentOptions m_options;
    TransferSettings m_transfer;
    bool m_web = false;
    bool m_initialised = false;
    bool m_trayIconShown = false;
    bool m_running = false;
    bool m_documentFontMode = false;
    int m_quitCode = 0;
    QString m_iptPath;
    std::chrono::milliseconds m_quitWaitBound{10000};

    std::unique_ptr<UserPrompt> m_ownPrompt;
    UserPrompt *m_prompt;
    ChecklistUpdater m_checklistUpdater;
    UserDataSource m_userDataSource;
    FontSearchSource m_fontSearchSource;
    IptSender m_iptSender;
    DesktopOpener m_desktopOpener;
    std::unique_ptr<CFileIPT> m_ipt;
    bool m_selective = false;
    QMap<QString, int> m_chosenCompanies;

    CQmkListCtrl *m_resultList = nullptr;
    CProgressCtrlWithText *m_progress = nullptr;
    QLabel *m_statusText = nullptr;
    QWidget *m_titleArea = nullptr;
    QMenu *m_titleMenu = nullptr;
    QMenu *m_mainMenu = nullptr;
    QMenu *m_listMenu = nullptr;
    QMenu *m_trayMenu = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QHash<int, QAbstractButton *> m_buttons;
};
