#include "console/documents/ui/rst/del_privacy_dlg.h"

#include "widgets/buttons/dialog_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CDelPrivacyDlg::CDelPrivacyDlg(QWidget *parent)
    : QDialog(parent),
      m_groupName(addBox(kPrivacyGroupNameBoxId, kPrivacyGroupNameBoxText)),
      m_ip(addBox(kPrivacyIpBoxId, kPrivacyIpBoxText)),
      m_pcName(addBox(kPrivacyPcNameBoxId, kPrivacyPcNameBoxText)),
      m_userName(addBox(kPrivacyUserNameBoxId, kPrivacyUserNameBoxText))
{
    setObjectName(QString::number(kDelPrivacyDialogId));
    setWindowTitle(QStringLiteral("개인정보삭제"));
    auto *layout = new QVBoxLayout(this);
    for (QCheckBox *box : {m_groupName, m_ip, m_pcName, m_userName})
        layout->addWidget(box);
    layout->addWidget(AddOkCancelButtons(*this));
}

PrivacyColumns CDelPrivacyDlg::Columns() const
{
    PrivacyColumns columns;
    columns.groupName = m_groupName->isChecked();
    columns.ip = m_ip->isChecked();
    columns.pcName = m_pcName->isChecked();
    columns.userName = m_userName->isChecked();
    return columns;
}

QCheckBox *CDelPrivacyDlg::addBox(int id, const char16_t *text)
{
    auto *box = new QCheckBox(QString::fromUtf16(text), this);
    box->setObjectName(QString::number(id));
    return box;
}
