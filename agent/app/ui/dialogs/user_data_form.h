#pragma once

#include "agent/app/ui/dialogs/user_data.h"

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLineEdit;

// The fields of the user data that both start dialogs ask for (all of UserData but the drives),
// laid out as a form. Each field carries its control number as objectName.
class UserDataForm : public QWidget
{
    Q_OBJECT

public:
    explicit UserDataForm(const UserData &suggested, QWidget *parent = nullptr);

    // The fields as typed; drives empty.
    UserData Data() const;
    // For the dialog to add its own rows below the fields.
    QFormLayout *Layout() const { return m_layout; }

private:
    QLineEdit *addLine(int controlId, const QString &label, const QString &text);

    QFormLayout *m_layout;
    QLineEdit *m_group;
    QLineEdit *m_pcName;
    QLineEdit *m_user;
    QLineEdit *m_filePart;
    QComboBox *m_pcKind;
    QLineEdit *m_internalIp;
    QLineEdit *m_cpu;
};
