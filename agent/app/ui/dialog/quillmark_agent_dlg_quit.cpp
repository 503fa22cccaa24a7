#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/prompt/user_prompt.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>

namespace {

constexpr unsigned long kWorkerPollMs = 10;

} // namespace

bool CQuillmarkAgentDlg::waitForWorkerEnd()
{
    const ScanRunState &state = GetScanRunState();
    const QDeadlineTimer deadline(m_quitWaitBound);
    while (state.IsWorkerActive() && !deadline.hasExpired())
        QThread::msleep(kWorkerPollMs);
    return !state.IsWorkerActive();
}

bool CQuillmarkAgentDlg::stopForQuit()
{
    ScanRunState &state = GetScanRunState();
    if (!state.IsWorkerActive())
        return true;
    CancelScan();
    state.StopRun();
    if (waitForWorkerEnd())
        return true;
    m_prompt->ShowMessage(kStillStoppingMessage);
    return false;
}

void CQuillmarkAgentDlg::reject()
{
    if (stopForQuit())
        QDialog::reject();
}

void CQuillmarkAgentDlg::QuitProgram()
{
    if (!stopForQuit())
        return;
    m_quitCode = kQuitExitCode;
    done(kQuitExitCode);
}

void CQuillmarkAgentDlg::closeEvent(QCloseEvent *event)
{
    if (stopForQuit())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void CQuillmarkAgentDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Space:
        CancelScan();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
