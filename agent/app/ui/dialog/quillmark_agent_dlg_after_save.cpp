#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/ipt_package_rows.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"

namespace {

constexpr int kSaveAsDone = 0;
const QString kAlertOn = QStringLiteral("Y");

} // namespace

// The save failed: the user may save the file under another name, as often as it takes, or give up.
QString CQuillmarkAgentDlg::retrySaveAs()
{
    while (m_prompt->AskYesNo(kSaveFailedQuestion)) {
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
    // The worker has saved and only writes its summary now; the file it filled is replaced below.
    waitForWorkerEnd();
    const bool saved = !savedPath.isEmpty();
    const bool alert = m_options.alertMsg == kAlertOn;
    if (m_options.isClose != 0) {
        if (!saved)
            m_prompt->ShowMessage(kSaveFailedMessage);
        if (alert)
            openIptFolder();
        if (saved)
            m_iptSender(savedPath);
        QuitProgram();
        return;
    }
    if (saved) {
        if (m_options.packaging != 0)
            foldPackages(savedPath);
        OpenIpt(savedPath);
        m_iptSender(savedPath);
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
