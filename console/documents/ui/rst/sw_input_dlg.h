#pragma once

#include "console/documents/core/rst_manual_add.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;
class UserPrompt;

// A program the user types into a result ("직접입력", dialog kDialogId): company, product and a
// remark. OK is refused, with the reason told through the prompt, until CheckManualProgramFields
// accepts the input. GUI thread.
class CSwInputDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 28916;
    static constexpr int kCompanyId = 2051;
    static constexpr int kProductId = 2052;
    static constexpr int kRemarkId = 2053;

    // prompt must outlive the dialog.
    explicit CSwInputDlg(UserPrompt &prompt, QWidget *parent = nullptr);

    // The fields as typed (AddManualProgram flattens them).
    RstManualProgram Result() const;

    void accept() override;

private:
    QLineEdit *addLine(int id, const QString &label);

    UserPrompt &m_prompt;
    QFormLayout *m_fields;
    QLineEdit *m_company;
    QLineEdit *m_product;
    QLineEdit *m_remark;
};
