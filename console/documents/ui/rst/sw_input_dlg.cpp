#include "console/documents/ui/rst/sw_input_dlg.h"

#include "common/prompt/user_prompt.h"
#include "widgets/buttons/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CSwInputDlg::CSwInputDlg(UserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_fields(new QFormLayout)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("직접입력"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    m_company = addLine(kCompanyId, QStringLiteral("저작권사"));
    m_product = addLine(kProductId, QStringLiteral("프로그램명"));
    m_remark = addLine(kRemarkId, QStringLiteral("비고"));
    layout->addWidget(AddOkCancelButtons(*this));
}

RstManualProgram CSwInputDlg::Result() const
{
    return {m_company->text(), m_product->text(), m_remark->text()};
}

void CSwInputDlg::accept()
{
    const QString problem = CheckManualProgramFields(Result());
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    QDialog::accept();
}

QLineEdit *CSwInputDlg::addLine(int id, const QString &label)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(QString::number(id));
    m_fields->addRow(label, line);
    return line;
}
