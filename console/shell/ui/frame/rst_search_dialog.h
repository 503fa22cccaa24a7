#pragma once

#include <QDialog>

// The modeless result search dialog as the main frame keeps it (CMainFrame::ShowRstSearchDlg): the
// frame switches its search controls on while a result is the current document and off otherwise.
class RstSearchDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Enables or disables the search text and the two search buttons.
    virtual void EnableSearch(bool enable) = 0;
};
