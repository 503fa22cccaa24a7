#pragma once

#include "agent/app/core/user/font_search_input.h"

#include <QDialog>

class UserPrompt;
class QLineEdit;
class QRadioButton;
class UserDataForm;

// The user data of a document font search (dialog kIddHwpPdfDlg) and what it searches: one HWP or
// PDF document, or one folder, of the inspected system, each typed as a Windows path. OK is refused,
// with the reason told through the prompt, until CheckFontSearchInput accepts the input. GUI
// thread only.
class CHwpPdfDlg : public QDialog
{
    Q_OBJECT

public:
    // prompt must outlive the dialog.
    CHwpPdfDlg(const UserData &suggested, UserPrompt &prompt, QWidget *parent = nullptr);

    // The user data, flattened for the cells of the inspection file (no drives).
    UserData Result() const;
    // The document or the folder chosen.
    FontScanRequest Request() const;

    void accept() override;

private:
    void showChoice();

    UserPrompt &m_prompt;
    UserDataForm *m_form;
    QRadioButton *m_documentChoice;
    QRadioButton *m_folderChoice;
    QLineEdit *m_document;
    QLineEdit *m_folder;
};
