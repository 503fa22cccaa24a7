#include "console/documents/ui/rst/user_dlg.h"

#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_manual_add.h"
#include "widgets/buttons/dialog_buttons.h"
#include "widgets/user/user_data_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CUserDlg::CUserDlg(UserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_form(new UserDataForm(UserData(), this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("PC 추가"));
    m_form->Layout()->setRowVisible(m_form->findChild<QLineEdit *>(QString::number(kIdcUserFilePart)), false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(AddOkCancelButtons(*this));
}

UserData CUserDlg::Result() const
{
    return m_form->Data();
}

void CUserDlg::accept()
{
    const QString problem = CheckManualPcFields(Result());
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    QDialog::accept();
}
