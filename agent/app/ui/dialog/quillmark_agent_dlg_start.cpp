/*
 * Starts an inspection or a document font search from the dialog's two handlers. Both refuse while
 * a run is active, get the user data from a source function, let prepareIpt build the inspection
 * document and startRun pass it to the scan; they differ in the drives and the worker. m_ipt,
 * m_iptPath and the company choice carry state between these steps, so prepareIpt must succeed
 * before startRun is called.
 */
#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/startup/host_identity.h"
#include "agent/app/core/startup/network_text.h"
#include "agent/app/ui/app/quillmark_agent_app.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/fontscan/font_scan_thread.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/target_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/text/time_text.h"

namespace {

const QString kCellSeparator = QStringLiteral("\t");

// Any nonzero option, not just 1, turns its switch on.
ScanOptions scanOptionsOf(const AgentOptions &options)
{
    ScanOptions scan;
    scan.precise = options.isDetail != 0;
    scan.fontSearch = options.isFont != 0;
    scan.fontOnly = options.isFontOnly != 0;
    scan.skipDuplicates = options.isExist != 0;
    scan.hashCompare = options.hashCompare != 0;
    return scan;
}

// Keeps the first character of each drive text at the text's own index. An empty text leaves zero
// in its slot and texts past kDriveBlockSize are dropped: with room for three, "C:\", "", "D:\"
// gives 'C', 0, 'D'.
DriveBlock driveBlockOf(const QStringList &drives)
{
    DriveBlock block{};
    for (qsizetype i = 0; i < drives.size() && i < kDriveBlockSize; ++i)
        if (!drives.at(i).isEmpty())
            block[static_cast<size_t>(i)] = drives.at(i).at(0).unicode();
    return block;
}

// Needs flattened cells, as prepareIpt passes them: a tab inside a value would shift every later
// column by one. The dashes keep the places of two columns that get no value here.
QString userInfoRow(const UserData &cells, const QString &networkText)
{
    return QStringList{cells.groupName,
                       cells.pcName,
                       cells.userName,
                       QStringLiteral("-"),
                       QStringLiteral("-"),
                       QString::number(cells.pcKind),
                       kInternalIpPrefix + cells.internalIp + QStringLiteral("<BR>") + networkText,
                       cells.cpu}
        .join(kCellSeparator);
}

// The network part of PC_IP, asked before the user dialog opens.
QString networkTextOfSettings()
{
    return NetworkText(ReadExternalIpUrl(QmkSettingFile()));
}

UserData suggestedUser()
{
    UserData suggested;
    suggested.pcName = HostComputerName();
    suggested.internalIp = HostInternalAddress();
    suggested.cpu = HostCpuText();
    return suggested;
}

} // namespace

void CQuillmarkAgentDlg::SetUserDataSource(UserDataSource source)
{
    m_userDataSource = std::move(source);
}

// Makes the next run selective. The mark lasts until startRun passes it on or the user cancels the
// input.
void CQuillmarkAgentDlg::SetSelectedCompanyChoice(const QMap<QString, int> &chosen)
{
    m_chosenCompanies = chosen;
    m_selective = true;
}

bool CQuillmarkAgentDlg::refuseWhileWorkerActive()
{
    if (!GetScanRunState().IsWorkerActive())
        return false;
    m_prompt->ShowMessage(kPreviousRunSavingMessage);
    return true;
}

// True only when the check list is already there. Even if the user agrees to the update the answer
// is false, so this start ends and another one is needed.
bool CQuillmarkAgentDlg::checklistReady()
{
    GetFilterFile();
    if (GetCheckListFile())
        return true;
    if (m_prompt->AskYesNo(kStartChecklistMissingQuestion))
        OnUpdateChecklist();
    return false;
}

std::optional<UserData> CQuillmarkAgentDlg::askUserData()
{
    QString error;
    const TargetSystem *system = GetTargetSystem(&error);
    if (!system) {
        m_prompt->ShowMessage(kNoTargetSystemMessage.arg(error));
        return std::nullopt;
    }
    std::optional<UserData> user = m_userDataSource(suggestedUser(), DriveTextsOf(*system));
    if (!user) {
        // Without this reset a choice made for the cancelled start would carry over to the next
        // one.
        m_selective = false;
        ReleaseUserCheckListFile();
    }
    return user;
}

bool CQuillmarkAgentDlg::prepareIpt(const UserData &user, const QString &networkText)
{
    // The path is settled first, so a failure here leaves m_ipt and m_iptPath as they were.
    const QString iptPath = IptPathIn(CheckOutSubfolder(QString::fromUtf16(kIptFolder)), user);
    if (iptPath.isEmpty()) {
        m_prompt->ShowMessage(kNoIptPathMessage.arg(IptFileName(user)));
        return false;
    }
    const UserData cells = FlattenedForCells(user);
    // This destroys the previous document, to which InitScan was given a raw pointer; hence both
    // handlers refuse while a worker is active.
    m_ipt = std::make_unique<CFileIPT>();
    m_ipt->Header()->InsertRow(
        QStringList{CQuillmarkAgentApp::kProgramVersion, GetNowString(true), QStringLiteral("-")}.join(
            kCellSeparator),
        kCellSeparator);
    m_ipt->UserInfo()->InsertRow(userInfoRow(cells, networkText), kCellSeparator);
    m_iptPath = iptPath;
    return true;
}

// Calls startWorker before returning, so the callable may refer to the caller's locals, as the
// font search does.
bool CQuillmarkAgentDlg::startRun(const DriveBlock &drives, const std::function<bool()> &startWorker)
{
    const TargetSystem *system = GetTargetSystem();
    if (!system
        || !InitScan(this, m_ipt.get(), scanOptionsOf(m_options), &drives, m_iptPath,
                     system->GetWindowsFolder())) {
        // An active worker has a message of its own; the general one is for the other causes.
        if (!refuseWhileWorkerActive())
            m_prompt->ShowMessage(kRunNotStartedMessage);
        return false;
    }
    // The choice is used by this run only.
    SetSelectedCompanies(m_selective, m_chosenCompanies);
    m_selective = false;
    if (!startWorker()) {
        // InitScan has already succeeded at this point, so the run must be stopped when no worker
        // takes it up.
        GetScanRunState().StopRun();
        m_prompt->ShowMessage(kRunNotStartedMessage);
        return false;
    }
    return true;
}

void CQuillmarkAgentDlg::OnStartInspection()
{
    // The silent test comes first, and the check list, which may raise a question, is looked at
    // only when no run stands in the way.
    if (m_running || refuseWhileWorkerActive() || !checklistReady())
        return;
    const QString networkText = networkTextOfSettings();
    const std::optional<UserData> user = askUserData();
    if (user && prepareIpt(*user, networkText))
        startRun(driveBlockOf(user->drives), StartScanThread);
}

void CQuillmarkAgentDlg::SetFontSearchSource(FontSearchSource source)
{
    m_fontSearchSource = std::move(source);
}

void CQuillmarkAgentDlg::OnDocumentFontSearch()
{
    if (m_running || refuseWhileWorkerActive())
        return;
    const QString networkText = networkTextOfSettings();
    const std::optional<FontSearchInput> input = m_fontSearchSource(suggestedUser());
    if (!input) {
        m_selective = false;
        ReleaseUserCheckListFile();
        return;
    }
    if (prepareIpt(input->user, networkText))
        startRun(DriveBlock{},
                 [&request = input->request] { return StartFontScan(request.file, request.folder); });
}
