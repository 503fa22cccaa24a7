#pragma once

#include <QDialog>
#include <QMap>
#include <QStringList>

class UserPrompt;
class QLineEdit;
class QListWidget;

// The choice of rights holders for a selective inspection (dialog kIddSelectCopyDlg): a checkable
// list of the holders, none checked at first, a filter that shows the holders containing its text,
// and buttons that check or uncheck every shown holder. OK is refused, with the reason told through
// the prompt, while nothing is checked. GUI thread only.
class CSelectCopyDlg : public QDialog
{
    Q_OBJECT

public:
    // holders as RightsHoldersOf gives them; prompt must outlive the dialog.
    CSelectCopyDlg(const QStringList &holders, UserPrompt &prompt, QWidget *parent = nullptr);

    // The checked holders, in list order (also those the filter hides).
    QStringList Chosen() const;
    // The map for SetSelectedCompanies.
    QMap<QString, int> Result() const;

    void accept() override;

private:
    void applyFilter(const QString &text);
    void checkShown(Qt::CheckState state);

    UserPrompt &m_prompt;
    QLineEdit *m_filter;
    QListWidget *m_holders;
};
