#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/save_failure_text.h"
#include "agent/app/core/transfer_outcome_text.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/ipt_package_rows.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/transfer/transfer_token.h"

namespace {

constexpr int kSaveAsDone = 0;
const QString kAlertOn = QStringLiteral("Y");

} // namespace

// The save failed: the user may save the file under another name, as often as it takes, or give up.
// Each question tells why the last save failed.
QString CQuillmarkAgentDlg::retrySaveAs()
{
    while (m_prompt->AskYesNo(SaveFailedQuestion(m_ipt ? m_ipt->LastSystemError() : 0))) {
        QString savedPath;
        if (SaveIptAs(&savedPath) == kSaveAsDone)
            return savedPath;
    }
    return QString();
}

// What follows the save; savedPath is where the file now lies, empty when it was not saved. An
// older file under the run's name is never reloaded or sent in place of one that was not saved.
void CQuillmarkAgentDlg::afterSave(const QString &savedPath)
{
    // The worker has saved and only writes its summary now; the file it filled is replaced once it
    // has returned.
    whenWorkerEnded([this, savedPath](bool) { finishAfterSave(savedPath); });
}

void CQuillmarkAgentDlg::finishAfterSave(const QString &savedPath)
{
    const bool saved = !savedPath.isEmpty();
    const bool alert = m_options.alertMsg == kAlertOn;
    if (m_options.isClose != 0) {
        if (!saved)
            m_prompt->ShowMessage(kSaveFailedMessage);
        if (alert)
            openIptFolder();
        if (saved)
            sendToConsole(savedPath, [this] { QuitProgram(); });
        else
            QuitProgram();
        return;
    }
    if (saved) {
        if (m_options.packaging != 0)
            foldPackages(savedPath);
        OpenIpt(savedPath);
        sendToConsole(savedPath, {});
    } else {
        SetStatusText(kSaveFailedStatus);
    }
    ReleaseUserCheckListFile();
    if (alert && m_prompt->AskYesNoWithoutIcon(kRunDoneOpenFolderQuestion))
        openIptFolder();
}

void CQuillmarkAgentDlg::foldPackages(const QString &savedPath)
{
    if (!m_ipt || MergePackageRows(GetPackageFile().get(), *m_ipt->SwList()) == 0)
        return;
    // Unsaved, the file on disk keeps every finding unfolded; that is what is reloaded and sent.
    if (!m_ipt->SaveAs(savedPath, true))
        DebugLog(QStringLiteral("%1: the package rows could not be saved").arg(savedPath));
}

TransferTarget CQuillmarkAgentDlg::transferTarget() const
{
    return {m_transfer.ip, m_transfer.port, ReadTransferToken(QmkSettingFile())};
}

// The send's outcome goes to the status line, then comes then. A console that was never set up is
// not mentioned: sending is optional.
void CQuillmarkAgentDlg::sendToConsole(const QString &path, const std::function<void()> &then)
{
    m_iptSender(path, transferTarget(), [this, then](TransferOutcome outcome) {
        if (outcome != TransferOutcome::NoTarget)
            SetStatusText(TransferOutcomeText(outcome));
        if (then)
            then();
    });
}

void CQuillmarkAgentDlg::openIptFolder()
{
    openOnDesktop(QUrl::fromLocalFile(CheckOutSubfolder(QString::fromUtf16(kIptFolder))));
}

void CQuillmarkAgentDlg::openOnDesktop(const QUrl &url)
{
    if (!m_desktopOpener(url))
        m_prompt->ShowMessage(kCannotOpenMessage.arg(url.toString(QUrl::PreferLocalFile)));
}

void CQuillmarkAgentDlg::SetIptSender(IptSender sender)
{
    m_iptSender = std::move(sender);
}

void CQuillmarkAgentDlg::SetDesktopOpener(DesktopOpener opener)
{
    m_desktopOpener = std::move(opener);
}
