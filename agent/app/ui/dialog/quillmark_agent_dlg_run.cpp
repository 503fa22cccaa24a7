/*
 * Applies the messages of an inspection run to the window. handleRunMessage picks the handler: the
 * start locks the buttons and empties the list, progress and findings follow, and the end of the
 * walks unlocks the buttons. A save state then leads into afterSave, while a run without result
 * drops its path. m_running covers only the span the user can stop; whether the worker has
 * returned is answered by ScanRunState.
 */
#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/app/ui/widgets/agent_buttons.h"
#include "agent/engine/scan/inspect_event_finding.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/data_files.h"
#include "common/event/inspect_event.h"
#include "common/results/result_row.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/qmk_list_ctrl.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <algorithm>
#include <limits>

namespace {

using namespace AgentButtonId;

// Buttons that follow the run, and the option buttons that also follow the fonts-only mode.
constexpr int kRunButtons[] = {kFontOnly, kStart, kMenu, kNoCommand, kHidden, kQuit, kExportCsv};
constexpr int kOptionButtons[] = {kDetail, kFont, kDocumentFont, kSelectCompany};

constexpr int kProgressPercent = 100;

// Negative values become 0 and large ones stop at the largest int: -5 gives 0, and 3000000000
// gives 2147483647, where a plain cast to a 32-bit int would turn negative.
int clampedToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

bool CQuillmarkAgentDlg::handleRunMessage(const InspectEvent &message)
{
    switch (message.Message()) {
    case kMsgScanStarted:
        OnScanStarted(message.Text());
        return true;
    case kMsgWalkEnded:
        OnScanButtonsReset();
        return true;
    case kMsgChecklistError:
        OnScanNotice(message.Param(), message.Text());
        return true;
    case kMsgStatus:
        OnScanStatus(message.Text());
        return true;
    case kMsgProgress:
        OnScanProgressStep(message.Param(), message.Text());
        return true;
    case kMsgSaveState:
        OnScanPhase(message.Param());
        return true;
    case kMsgProgressRange:
        OnScanProgressRange(message.Param());
        return true;
    case kMsgEndedWithoutResult:
        OnScanCancelled();
        return true;
    case kMsgFinding:
        if (const auto *finding = dynamic_cast<const InspectEventFinding *>(&message))
            OnScanResultRow(finding->Row());
        return true;
    default:
        return false;
    }
}

void CQuillmarkAgentDlg::setButtonDisabled(int controlId, bool disabled)
{
    if (auto *button = qobject_cast<CGdipButton *>(Button(controlId))) {
        button->SetDisabledLook(disabled);
        button->setEnabled(!disabled);
    }
}

void CQuillmarkAgentDlg::setRunButtonsDisabled(bool runStarts)
{
    for (const int id : kRunButtons)
        setButtonDisabled(id, runStarts);
    for (const int id : kOptionButtons)
        setButtonDisabled(id, runStarts);
    // Must come after the loops: in fonts-only mode they have just enabled kSelectCompany and
    // cleared the disabled looks, and this call puts both back.
    if (!runStarts)
        applyOptionLooks();
    update();
}

void CQuillmarkAgentDlg::OnScanStarted(const QString &iptPath)
{
    if (IsTrayIconShown()) {
        RemoveTrayIcon();
        ShowTrayBalloon(kNoQuitDuringRunBalloon);
    }
    m_running = true;
    m_progress->SetRange(0, kProgressPercent);
    m_progress->SetPos(0);
    m_resultList->DeleteAllItems();
    setRunButtonsDisabled(true);
    SetStatusText(kRunPreparingStatus);
    m_iptPath = iptPath;
}

void CQuillmarkAgentDlg::OnScanButtonsReset()
{
    // The worker may still be saving here, so from now on closing the window depends on
    // IsWorkerActive, not on this flag.
    m_running = false;
    setRunButtonsDisabled(false);
}

void CQuillmarkAgentDlg::OnScanNotice(qint64 code, const QString &text)
{
    if (code == kChecklistErrorShown)
        SetStatusText(text);
    OnScanButtonsReset();
}

void CQuillmarkAgentDlg::OnScanStatus(const QString &text)
{
    SetStatusText(text);
}

void CQuillmarkAgentDlg::OnScanProgressStep(qint64 step, const QString &text)
{
    m_progress->DeltaPos(clampedToInt(step));
    if (!text.isEmpty())
        SetStatusText(text);
}

void CQuillmarkAgentDlg::OnScanPhase(qint64 saveState)
{
    if (saveState == kSaveStateSaving) {
        SetStatusText(kRunSavingStatus);
        // The range may still be that of the walk: against an upper bound of 2500, position 100
        // would fill 4 percent, so the range returns to 0 to 100 first.
        m_progress->SetRange(0, kProgressPercent);
        m_progress->SetPos(kProgressPercent);
    } else if (saveState == kSaveStateReserved) {
        SetStatusText(kSelfCheckDoneStatus);
    } else if (saveState == kSaveStateSaved) {
        afterSave(m_iptPath);
    } else if (saveState == kSaveStateFailed) {
        // retrySaveAs returns an empty path when the user gives up, which afterSave takes as not
        // saved.
        afterSave(retrySaveAs());
    }
}

void CQuillmarkAgentDlg::OnScanProgressRange(qint64 upper)
{
    m_progress->SetRange(0, clampedToInt(upper));
    SetStatusText(kRunInProgressStatus);
}

void CQuillmarkAgentDlg::OnScanCancelled()
{
    SetStatusText(kRunCancelledStatus);
    setRunButtonsDisabled(false);
    m_iptPath.clear();
    // This end does not pass through finishAfterSave, so the checklist file is released here.
    ReleaseUserCheckListFile();
}

void CQuillmarkAgentDlg::OnScanResultRow(const FindingRow &finding)
{
    // RowCount is read before the row is added, so the first finding gets 0.
    appendResultRow(BuildLiveResultRow(finding, m_resultList->RowCount()));
    m_resultList->EndUpdate();
}

void CQuillmarkAgentDlg::appendResultRow(const ResultRow &row)
{
    m_resultList->SetItemTag(m_resultList->AddRow(row.cells), row.link);
}

void CQuillmarkAgentDlg::CancelScan()
{
    if (!m_running)
        return;
    // Clearing the flag makes a second call do nothing. The buttons are left disabled here and
    // work again only when an end message of the run arrives.
    m_running = false;
    GetScanRunState().StopRun();
}
