/*
 * Collects the user data and the drives to inspect before a run. The form holds the text fields
 * and the list holds the drives; input joins both as typed, accept checks that, and Result gives
 * the flattened copy.
 */
#include "agent/app/ui/dialogs/user_dlg.h"

#include "agent/app/ui/dialogs/small_dialog_ids.h"
#include "common/prompt/user_prompt.h"
#include "widgets/buttons/dialog_buttons.h"
#include "widgets/user/user_data_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace agent {

CUserDlg::CUserDlg(const UserData &suggested, const QStringList &drives, UserPrompt &prompt, QWidget *parent)
    : QDialog(parent),
      m_prompt(prompt),
      m_form(new UserDataForm(suggested, this)),
      m_drives(new QListWidget(this))
{
    setObjectName(QString::number(kIddUserDlg));
    setWindowTitle(QStringLiteral("사용자 정보"));
    m_drives->setObjectName(QString::number(kIdcUserDrives));
    for (const QString &drive : drives) {
        auto *item = new QListWidgetItem(drive, m_drives);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Every drive starts checked, so the user removes drives rather than adding them.
        item->setCheckState(Qt::Checked);
    }
    m_form->Layout()->addRow(QStringLiteral("점검 드라이브"), m_drives);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(AddOkCancelButtons(*this));
}

// Adds the checked drives in list order: with "C:\" checked and "D:\" unchecked, drives holds just
// "C:\". If none is checked it stays empty, and accept leaves the decision to CheckUserDrives.
UserData CUserDlg::input() const
{
    UserData typed = m_form->Data();
    for (int i = 0; i < m_drives->count(); ++i) {
        if (m_drives->item(i)->checkState() == Qt::Checked)
            typed.drives << m_drives->item(i)->text();
    }
    return typed;
}

UserData CUserDlg::Result() const
{
    return FlattenedForCells(input());
}

void CUserDlg::accept()
{
    const QString problem = CheckUserDrives(input());
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    QDialog::accept();
}

} // namespace agent
