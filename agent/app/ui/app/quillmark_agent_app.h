#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class UserPrompt;
class CQuillmarkAgentDlg;

// The agent program's start-up: Qt's own texts and the font in Korean (LoadKoreanUi), the
// single-instance lock, the version check, the folders and the data-file key, then the main dialog,
// modal, until it closes. Every message goes through the
// prompt. Create it after the QApplication, on the GUI thread.
class CQuillmarkAgentApp
{
public:
    enum class StartResult {
        DialogClosed,   // the main dialog ran and closed
        AlreadyRunning, // another instance holds the lock; nothing was written
        UpdaterStarted, // the updater took over; the program ends at once
    };

    // Called with the constructed main dialog before it is shown (tests script it).
    using DialogSetup = std::function<void(CQuillmarkAgentDlg &dialog)>;
    // Runs the version check; true when it started the updater.
    using VersionCheck = std::function<bool()>;

    // The program's own version, which the version check compares with the server's.
    static const QString kProgramVersion;

    // arguments: the command line without the program's own name.
    CQuillmarkAgentApp(QStringList arguments, UserPrompt &prompt);
    // Releases the process-wide data files.
    ~CQuillmarkAgentApp();
    CQuillmarkAgentApp(const CQuillmarkAgentApp &) = delete;
    CQuillmarkAgentApp &operator=(const CQuillmarkAgentApp &) = delete;

    // Where the single-instance lock lives (default: the user's runtime folder).
    void SetLockFolder(const QString &folder) { m_lockFolder = folder; }
    void SetDialogSetup(DialogSetup setup) { m_dialogSetup = std::move(setup); }
    // Replaces the version check (default: RunAutoUpdate for the module "agent-lite"). It runs
    // only when IsAutoUpdateEnabled: no "skip-auto-update" argument and AutoUpdate "Y".
    void SetVersionCheck(VersionCheck check) { m_versionCheck = std::move(check); }

    // Runs the start-up and the main dialog; returns when the program is to end.
    StartResult InitInstance();
    // The program's exit code: the main dialog's quit code (CQuillmarkAgentDlg::kQuitExitCode when it
    // ended by its quit commands or after sending its inspection file), 0 on every other path.
    int ExitInstance() const { return m_exitCode; }

    // Whether the command line holds "web" anywhere.
    bool HasWebFlag() const;

private:
    StartResult runWithLock();
    void loadDataFileKey();

    QStringList m_arguments;
    UserPrompt &m_prompt;
    QString m_lockFolder;
    DialogSetup m_dialogSetup;
    VersionCheck m_versionCheck;
    int m_exitCode = 0;
};

// "이미 실행되고 있습니다."
inline const QString kAlreadyRunningMessage = QStringLiteral("이미 실행되고 있습니다.");
