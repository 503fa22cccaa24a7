/*
 * Asks for the user data and for one document or folder to search for fonts. Two radio buttons
 * decide which path line is enabled and which one Request reads, so text left in the other line
 * has no effect. OK goes through accept, which closes the dialog only when the typed data and the
 * request pass the check.
 */
#include "agent/app/ui/dialogs/hwp_pdf_dlg.h"

#include "agent/app/ui/dialogs/path_line.h"
#include "agent/app/ui/dialogs/small_dialog_ids.h"
#include "common/prompt/user_prompt.h"
#include "widgets/buttons/dialog_buttons.h"
#include "widgets/user/user_data_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CHwpPdfDlg::CHwpPdfDlg(const UserData &suggested, UserPrompt &prompt, QWidget *parent)
    : QDialog(parent),
      m_prompt(prompt),
      m_form(new UserDataForm(suggested, this)),
      m_documentChoice(new QRadioButton(QStringLiteral("문서 한 개"), this)),
      m_folderChoice(new QRadioButton(QStringLiteral("폴더"), this)),
      m_document(NewPathLine(kIdcFontSearchDocument, QString(), this)),
      m_folder(NewPathLine(kIdcFontSearchFolder, QString(), this))
{
    setObjectName(QString::number(kIddHwpPdfDlg));
    setWindowTitle(QStringLiteral("문서 폰트 점검"));
    m_documentChoice->setObjectName(QString::number(kIdcFontSearchDocumentChoice));
    m_folderChoice->setObjectName(QString::number(kIdcFontSearchFolderChoice));
    m_document->setPlaceholderText(QStringLiteral("C:\\문서\\보고서.hwp"));
    m_folder->setPlaceholderText(QStringLiteral("C:\\문서"));
    m_documentChoice->setChecked(true);
    // The two choices exclude each other, so this one signal reports a change in either direction.
    // It is connected after setChecked, which is why showChoice is called once by hand.
    connect(m_documentChoice, &QRadioButton::toggled, this, &CHwpPdfDlg::showChoice);
    showChoice();

    // Each radio button takes the label place of its row, beside the line it enables.
    m_form->Layout()->addRow(m_documentChoice, m_document);
    m_form->Layout()->addRow(m_folderChoice, m_folder);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(AddOkCancelButtons(*this));
}

void CHwpPdfDlg::showChoice()
{
    m_document->setEnabled(m_documentChoice->isChecked());
    m_folder->setEnabled(m_folderChoice->isChecked());
}

UserData CHwpPdfDlg::Result() const
{
    return FlattenedForCells(m_form->Data());
}

FontScanRequest CHwpPdfDlg::Request() const
{
    if (m_documentChoice->isChecked())
        return BuildFontScanRequest(FontSearchTarget::Document, m_document->text());
    return BuildFontScanRequest(FontSearchTarget::Folder, m_folder->text());
}

void CHwpPdfDlg::accept()
{
    // The check sees the fields as typed; flattening happens only in Result.
    const QString problem = CheckFontSearchInput(m_form->Data(), Request());
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    QDialog::accept();
}
