#include "agent/app/core/agent_dialog_texts.h"
#include "agent/app/core/user/rights_holders.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/app/ui/dialogs/search_file_dlg.h"
#include "agent/app/ui/dialogs/select_copy_dlg.h"
#include "agent/app/ui/transfer/quillmark_file_transfer_setting_dlg.h"
#include "agent/app/ui/widgets/agent_buttons.h"
#include "agent/engine/system/current_target_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_checklist.h"
#include "common/prompt/user_prompt.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/list_expand_dlg.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QSystemTrayIcon>

using namespace AgentButtonId;

// Only the look: a button with the disabled look still takes clicks.
void CQuillmarkAgentDlg::setOptionLook(int controlId, bool pressed, bool disabledLook)
{
    if (auto *button = qobject_cast<CGdipButton *>(Button(controlId))) {
        button->SetPressedLook(pressed);
        button->SetDisabledLook(disabledLook);
    }
}

// The option buttons show their option; in the fonts-only mode the options it excludes show the
// disabled look, and the company selection takes no clicks.
void CQuillmarkAgentDlg::applyOptionLooks()
{
    const bool fontOnly = m_options.isFontOnly != 0;
    setOptionLook(kDetail, m_options.isDetail != 0, fontOnly);
    setOptionLook(kFont, m_options.isFont != 0, fontOnly);
    setOptionLook(kFontOnly, fontOnly, false);
    setOptionLook(kDocumentFont, m_documentFontMode, fontOnly);
    setOptionLook(kSelectCompany, false, fontOnly);
    Button(kSelectCompany)->setEnabled(!fontOnly);
}

void CQuillmarkAgentDlg::OnToggleDetail()
{
    if (m_running || m_documentFontMode)
        return;
    m_options.isDetail = m_options.isDetail != 0 ? 0 : 1;
    setOptionLook(kDetail, m_options.isDetail != 0, false);
}

// Font search, fonts only and the document-font mode exclude each other.
void CQuillmarkAgentDlg::setExclusiveFontMode(int controlId)
{
    bool font = m_options.isFont != 0;
    bool fontOnly = m_options.isFontOnly != 0;
    bool document = m_documentFontMode;
    bool &toggled = controlId == kFont ? font : controlId == kFontOnly ? fontOnly : document;
    toggled = !toggled;
    if (toggled) {
        font = controlId == kFont;
        fontOnly = controlId == kFontOnly;
        document = controlId == kDocumentFont;
    }
    m_options.isFont = font ? 1 : 0;
    m_options.isFontOnly = fontOnly ? 1 : 0;
    m_documentFontMode = document;
    applyOptionLooks();
}

void CQuillmarkAgentDlg::OnToggleFont()
{
    if (!m_running)
        setExclusiveFontMode(kFont);
}

void CQuillmarkAgentDlg::OnToggleFontOnly()
{
    if (!m_running)
        setExclusiveFontMode(kFontOnly);
}

void CQuillmarkAgentDlg::OnToggleDocumentFont()
{
    if (!m_running)
        setExclusiveFontMode(kDocumentFont);
}

// The chosen rights holders limit the next inspection, which starts at once.
void CQuillmarkAgentDlg::OnSelectCompany()
{
    if (m_running || m_documentFontMode || !checklistReady())
        return;
    setOptionLook(kSelectCompany, true, false);
    CSelectCopyDlg select(RightsHoldersOf(*GetCheckListFile()->CheckList()), *m_prompt, this);
    const bool chosen = select.exec() == QDialog::Accepted;
    setOptionLook(kSelectCompany, false, false);
    if (!chosen)
        return;
    SetSelectedCompanyChoice(select.Result());
    OnStartInspection();
}

void CQuillmarkAgentDlg::OnSearchFile()
{
    QString error;
    const TargetSystem *system = GetTargetSystem(&error);
    if (!system) {
        m_prompt->ShowMessage(kNoTargetSystemMessage.arg(error));
        return;
    }
    CSearchFileDlg search(*system, *m_prompt, this);
    search.exec();
}

void CQuillmarkAgentDlg::OnTransferSetting()
{
    CQuillmarkFileTransferSettingDlg setting(m_iptSender, *m_prompt, this);
    if (setting.exec() != QDialog::Accepted)
        return;
    m_transfer.ip = setting.Address();
    m_transfer.port = setting.Port();
}

void CQuillmarkAgentDlg::OnListExpand()
{
    CListExpandDlg expand(*m_resultList, this);
    expand.exec();
}

// A click on the tray icon brings the window back; its context menu (끝내기) is the icon's own.
void CQuillmarkAgentDlg::onTrayActivated(int reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    showNormal();
    raise();
    activateWindow();
}
