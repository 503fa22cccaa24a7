#include "agent/app/ui/app/quillmark_agent_app.h"

#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_file_key.h"
#include "common/datafile/data_files.h"
#include "common/net/version_check.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/platform/single_instance_lock.h"
#include "common/prompt/user_prompt.h"
#include "widgets/app/korean_ui.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kWebArgument = QStringLiteral("web");

bool runAutoUpdate()
{
    const QString exeFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return RunAutoUpdate(QString::fromUtf16(kAgentModuleType), exeFileName,
                         CQuillmarkAgentApp::kProgramVersion)
           == AutoUpdateOutcome::UpdaterStarted;
}

} // namespace

const QString CQuillmarkAgentApp::kProgramVersion = QStringLiteral(QMK_PROGRAM_VERSION);

CQuillmarkAgentApp::CQuillmarkAgentApp(QStringList arguments, UserPrompt &prompt)
    : m_arguments(std::move(arguments)), m_prompt(prompt), m_versionCheck(runAutoUpdate)
{
}

CQuillmarkAgentApp::~CQuillmarkAgentApp()
{
    ReleaseDataFiles();
}

bool CQuillmarkAgentApp::HasWebFlag() const
{
    return m_arguments.join(QLatin1Char(' ')).contains(kWebArgument);
}

CQuillmarkAgentApp::StartResult CQuillmarkAgentApp::InitInstance()
{
    LoadKoreanUi();
    // The lock comes before anything that writes or starts the updater, so that a second start
    // changes nothing.
    SingleInstanceLock lock(QString::fromUtf16(kAgentMutexName), m_lockFolder);
    if (!lock.TryLock()) {
        m_prompt.ShowMessage(kAlreadyRunningMessage);
        return StartResult::AlreadyRunning;
    }
    return runWithLock();
}

CQuillmarkAgentApp::StartResult CQuillmarkAgentApp::runWithLock()
{
    if (IsAutoUpdateEnabled(m_arguments) && m_versionCheck && m_versionCheck())
        return StartResult::UpdaterStarted;

    if (!CreateFolder(CheckOutFolder()))
        DebugLog(QStringLiteral("cannot create %1").arg(CheckOutFolder()));
    loadDataFileKey();
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));

    CQuillmarkAgentDlg dialog(nullptr, &m_prompt);
    dialog.SetWebFlag(HasWebFlag());
    if (m_dialogSetup)
        m_dialogSetup(dialog);
    dialog.exec();
    m_exitCode = dialog.QuitCode();
    return StartResult::DialogClosed;
}

void CQuillmarkAgentApp::loadDataFileKey()
{
    if (!LoadDataFileKey(QmkSettingFile()))
        m_prompt.ShowMessage(DataFileKeyProblemText());
}
