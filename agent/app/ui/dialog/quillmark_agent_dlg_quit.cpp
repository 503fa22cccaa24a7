#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/run/when_worker_ends.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/prompt/user_prompt.h"

#include <QCloseEvent>
#include <QKeyEvent>

// then(true) once the worker has returned, then(false) when it is still busy after the bound; the
// window goes on meanwhile. At once when no worker is active.
void CQuillmarkAgentDlg::whenWorkerEnded(std::function<void(bool ended)> then)
{
    WhenWorkerEnds(
        this, [] { return GetScanRunState().IsWorkerActive(); }, m_quitWaitBound, std::move(then));
}

// quit runs at once when no worker is active; otherwise the run is told to stop and quit follows
// once the worker has returned, or the user hears that it is still stopping.
void CQuillmarkAgentDlg::quitWhenWorkerEnded(std::function<void()> quit)
{
    ScanRunState &state = GetScanRunState();
    if (state.IsWorkerActive()) {
        CancelScan();
        state.StopRun();
    }
    whenWorkerEnded([this, quit = std::move(quit)](bool ended) {
        if (ended)
            quit();
        else
            m_prompt->ShowMessage(kStillStoppingMessage);
    });
}

// The window's own close (Alt+F4, the window manager's or the system menu's close) waits for the
// end of a run; the quit buttons do not.
bool CQuillmarkAgentDlg::refuseCloseWhileRunning()
{
    if (!m_running)
        return false;
    ShowTrayBalloon(kNoQuitDuringRunBalloon);
    return true;
}

void CQuillmarkAgentDlg::reject()
{
    if (!refuseCloseWhileRunning())
        quitWhenWorkerEnded([this] { QDialog::reject(); });
}

void CQuillmarkAgentDlg::QuitProgram()
{
    quitWhenWorkerEnded([this] {
        m_quitCode = kQuitExitCode;
        done(kQuitExitCode);
    });
}

// A close that must wait for the worker is taken up again once it has returned.
void CQuillmarkAgentDlg::closeEvent(QCloseEvent *event)
{
    if (refuseCloseWhileRunning()) {
        event->ignore();
    } else if (GetScanRunState().IsWorkerActive()) {
        event->ignore();
        quitWhenWorkerEnded([this] { close(); });
    } else {
        QDialog::closeEvent(event);
    }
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
