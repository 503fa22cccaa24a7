#pragma once

#include "common/user/user_data.h"

#include <QDialog>

class UserPrompt;
class QListWidget;
class UserDataForm;

// In namespace agent: the console has a CUserDlg of its own (see about_dlg.h).
namespace agent {

// The user data of a software inspection (dialog kIddUserDlg): the fields of UserDataForm and the
// drives of the inspected system to walk, all checked at first. OK is refused, with the reason told
// through the prompt, until CheckUserDrives accepts the input. GUI thread only.
class CUserDlg : public QDialog
{
    Q_OBJECT

public:
    // suggested fills the fields; drives are the texts of the inspected system's drives. prompt
    // must outlive the dialog.
    CUserDlg(const UserData &suggested, const QStringList &drives, UserPrompt &prompt,
             QWidget *parent = nullptr);

    // The input with the checked drives, flattened for the cells of the inspection file.
    UserData Result() const;

    void accept() override;

private:
    UserData input() const;

    UserPrompt &m_prompt;
    UserDataForm *m_form;
    QListWidget *m_drives;
};

} // namespace agent
