#pragma once

#include "common/user/user_data.h"

#include <QWidget>

// The numbers of the form's fields.
inline constexpr int kIdcUserGroup = 2001;
inline constexpr int kIdcUserPcName = 2002;
inline constexpr int kIdcUserName = 2003;
inline constexpr int kIdcUserFilePart = 2004;
inline constexpr int kIdcUserPcKind = 2005;
inline constexpr int kIdcUserInternalIp = 2007;
inline constexpr int kIdcUserCpu = 2008;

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
