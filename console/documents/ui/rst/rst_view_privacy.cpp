// The privacy deletion of CRstView (kPrivacyDeleteId).
#include "common/prompt/user_prompt.h"
#include "console/documents/core/privacy_deletion.h"
#include "console/documents/ui/rst/del_privacy_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_view.h"

void CRstView::OnDeletePrivacy()
{
    CDelPrivacyDlg dialog(this);
    if ((m_runDialog ? m_runDialog(dialog) : dialog.exec()) != QDialog::Accepted)
        return;
    const bool deleted = DeletePrivacy(m_document.GetRst(), dialog.Columns());
    if (deleted)
        m_document.SetModified();
    FillTopList();
    if (deleted)
        m_prompt.ShowMessage(kPrivacyDeletedMessage);
}
