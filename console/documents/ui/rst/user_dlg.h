#pragma once

#include "common/user/user_data.h"

#include <QDialog>

class UserDataForm;
class UserPrompt;

// A PC the user adds to a result (dialog kDialogId): the fields of UserDataForm but the file-name
// part, which names no inspection file here. OK is refused, with the reason told through the
// prompt, until CheckManualPcFields accepts the input. GUI thread.
class CUserDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 28915;

    // prompt must outlive the dialog.
    explicit CUserDlg(UserPrompt &prompt, QWidget *parent = nullptr);

    // The fields as typed (AddManualPc flattens them).
    UserData Result() const;

    void accept() override;

private:
    UserPrompt &m_prompt;
    UserDataForm *m_form;
};
