// The main frame's commands, their enabled states and its dialogs.
#include "console/shell/ui/frame/main_frame.h"

#include "console/shell/core/folder_sharing.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/dialogs/setting_dlg.h"
#include "console/shell/ui/dialogs/toolbar_customize_dlg.h"
#include "console/shell/ui/dialogs/windows_dlg.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/frame_ids.h"
#include "console/shell/ui/frame/rst_search_dialog.h"
#include "widgets/update/db_update_dlg.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

void CMainFrame::connectCommands()
{
    const auto connectCommand = [this](int id, auto handler) {
        connect(Command(id), &QAction::triggered, this, handler);
    };
    connectCommand(kCloseAllCommand, &CMainFrame::OnCloseAll);
    connectCommand(kSettingsCommand, &CMainFrame::OnSettings);
    connectCommand(kDbUpdateCommand, &CMainFrame::OnDbUpdate);
    connectCommand(kShareFolderCommand, &CMainFrame::OnShareFolder);
    connectCommand(kToolbarCustomizeCommand, &CMainFrame::OnToolbarCustomize);
    connectCommand(kWindowsDialogCommand, &CMainFrame::OnWindowsDialog);
    connectCommand(kChecklistCommand, &CMainFrame::ShowChecklistDlg);
    connectCommand(kAppExitCommand, &QWidget::close);
    connect(Command(kFileServerCommand), &QAction::triggered, this, [this] {
        if (m_fileServerToggle)
            m_fileServerToggle();
    });
    connect(Command(kStatusBarCommand), &QAction::toggled, statusBar(), &QWidget::setVisible);
    for (const int id : {kFileSaveCommand, kFilePrintCommand})
        connect(Command(id), &QAction::triggered, this, [this, id] { routeToCurrentView(id); });
    for (const LookEntry &look : LookEntries())
        connect(Command(look.id), &QAction::triggered, this, [this, id = look.id] { OnApplicationLook(id); });
    SetEnabledRule(kFileServerCommand, [this] { return static_cast<bool>(m_fileServerToggle); });
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateCommandStates);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::enableRstSearch);
}

void CMainFrame::SetEnabledRule(int command, const EnabledRule &rule)
{
    m_enabledRules.insert(command, rule);
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates()
{
    for (auto rule = m_enabledRules.cbegin(); rule != m_enabledRules.cend(); ++rule)
        if (QAction *action = Command(rule.key()))
            action->setEnabled(rule.value()());
    for (const int id : {kFileSaveCommand, kFilePrintCommand}) {
        QAction *viewCommand = currentViewCommand(id);
        Command(id)->setEnabled(viewCommand && viewCommand->isEnabled());
        // The view enables its command as its document changes: the frame's follows.
        if (viewCommand)
            connect(viewCommand, &QAction::changed, this, &CMainFrame::UpdateCommandStates,
                    Qt::UniqueConnection);
    }
}

QAction *CMainFrame::currentViewCommand(int id) const
{
    const QMdiSubWindow *window = m_mdiArea->currentSubWindow();
    if (!window || !window->widget())
        return nullptr;
    for (QAction *action : window->widget()->actions())
        if (action->objectName() == QString::number(id))
            return action;
    return nullptr;
}

void CMainFrame::routeToCurrentView(int id)
{
    if (QAction *action = currentViewCommand(id))
        action->trigger();
}

void CMainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateCommandStates();
}

void CMainFrame::OnApplicationLook(int id)
{
    const int shown = m_look.Apply(id);
    if (QAction *action = Command(shown))
        action->setChecked(true);
}

void CMainFrame::OnCloseAll()
{
    m_documents->CloseAll();
}

void CMainFrame::OnSettings()
{
    CSettingDlg dialog(m_prompt, this);
    m_dialogRunner(dialog);
}

// The download replaces the checklist files: the checklist dialog reads them again.
void CMainFrame::OnDbUpdate()
{
    CDbUpdateDlg dialog(kDbUpdateDialogId, nullptr, this);
    m_dialogRunner(dialog);
    if (m_checklistDlg)
        m_checklistDlg->Reload();
}

void CMainFrame::OnShareFolder()
{
    ShareIptFolder(m_runner, m_prompt);
}

void CMainFrame::OnToolbarCustomize()
{
    CToolbarCustomizeDlg dialog(*m_toolBar, this);
    m_dialogRunner(dialog);
}

void CMainFrame::OnWindowsDialog()
{
    CWindowsDlg dialog(*m_mdiArea, this);
    m_dialogRunner(dialog);
}

void CMainFrame::ShowChecklistDlg()
{
    if (!m_checklistDlg) {
        m_checklistDlg = new CChecklistDlg(m_prompt, this);
        m_checklistDlg->setAttribute(Qt::WA_DeleteOnClose);
        m_checklistDlg->show();
        return;
    }
    if (m_checklistDlg->isMinimized()) {
        m_checklistDlg->showNormal();
        return;
    }
    m_checklistDlg->show();
    m_checklistDlg->raise();
    m_checklistDlg->activateWindow();
}

void CMainFrame::ShowChecklistDlgFor(ChecklistTarget *target, QObject *targetObject)
{
    ShowChecklistDlg();
    m_checklistDlg->Bind(target, targetObject);
}

CChecklistDlg *CMainFrame::ChecklistDlg() const
{
    return m_checklistDlg;
}

void CMainFrame::ShowRstSearchDlg()
{
    if (!m_rstSearchDlg) {
        if (!m_rstSearchDlgFactory)
            return;
        m_rstSearchDlg = m_rstSearchDlgFactory(*this);
        m_rstSearchDlg->setAttribute(Qt::WA_DeleteOnClose);
        enableRstSearch();
        m_rstSearchDlg->show();
        return;
    }
    if (m_rstSearchDlg->isMinimized()) {
        m_rstSearchDlg->showNormal();
        return;
    }
    m_rstSearchDlg->show();
    m_rstSearchDlg->raise();
    m_rstSearchDlg->activateWindow();
}

RstSearchDialog *CMainFrame::RstSearchDlg() const
{
    return m_rstSearchDlg;
}

bool CMainFrame::IsRstFrameActive() const
{
    const ConsoleDocument *current = m_documents->CurrentDocument();
    return current && current->Type() == DocumentType::Rst;
}

// The one place that enables the search: on every activation and every close of a document.
void CMainFrame::enableRstSearch()
{
    if (m_rstSearchDlg)
        m_rstSearchDlg->EnableSearch(IsRstFrameActive());
}
