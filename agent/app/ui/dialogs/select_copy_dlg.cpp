/*
 * Lets the user check rights holders in a list that can be filtered. The check state of the list
 * items is the only record of the choice: the buttons write it, Chosen reads it, and Result and
 * accept both build on Chosen. The filter only hides rows, so a holder checked earlier stays
 * chosen when it is out of sight.
 */
#include "agent/app/ui/dialogs/select_copy_dlg.h"

#include "agent/app/core/user/rights_holders.h"
#include "agent/app/ui/dialogs/small_dialog_ids.h"
#include "common/prompt/user_prompt.h"
#include "widgets/buttons/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSelectCopyDlg::CSelectCopyDlg(const QStringList &holders, UserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_filter(new QLineEdit(this)), m_holders(new QListWidget(this))
{
    setObjectName(QString::number(kIddSelectCopyDlg));
    setWindowTitle(QStringLiteral("선별 점검"));
    m_filter->setObjectName(QString::number(kIdcHolderFilter));
    m_filter->setPlaceholderText(QStringLiteral("저작권사 찾기"));
    m_holders->setObjectName(QString::number(kIdcHolderList));
    for (const QString &holder : holders) {
        auto *item = new QListWidgetItem(holder, m_holders);
        // Leaving out the selectable flag means that only the check mark expresses a choice, with
        // no highlighted row to confuse it with.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so unchecked must be set too.
        item->setCheckState(Qt::Unchecked);
    }
    connect(m_filter, &QLineEdit::textChanged, this, &CSelectCopyDlg::applyFilter);

    auto *all = new QPushButton(QStringLiteral("모두 선택"), this);
    all->setObjectName(QString::number(kIdcHolderAll));
    connect(all, &QPushButton::clicked, this, [this] { checkShown(Qt::Checked); });
    auto *none = new QPushButton(QStringLiteral("모두 해제"), this);
    none->setObjectName(QString::number(kIdcHolderNone));
    connect(none, &QPushButton::clicked, this, [this] { checkShown(Qt::Unchecked); });

    auto *choiceButtons = new QHBoxLayout;
    choiceButtons->addWidget(all);
    choiceButtons->addWidget(none);
    choiceButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_holders);
    layout->addLayout(choiceButtons);
    layout->addWidget(AddOkCancelButtons(*this));
}

void CSelectCopyDlg::applyFilter(const QString &text)
{
    // An empty or blank filter shows every holder, since each text contains the empty string. With
    // holders "Alpha" and "Beta", " al " is trimmed to "al" and leaves only "Alpha".
    const QString part = text.trimmed();
    for (int i = 0; i < m_holders->count(); ++i) {
        QListWidgetItem *item = m_holders->item(i);
        item->setHidden(!item->text().contains(part, Qt::CaseInsensitive));
    }
}

// Touches only the rows the filter leaves visible. With 2 of 10 holders shown, the select-all
// button checks those 2 and the other 8 keep their state.
void CSelectCopyDlg::checkShown(Qt::CheckState state)
{
    for (int i = 0; i < m_holders->count(); ++i) {
        if (!m_holders->item(i)->isHidden())
            m_holders->item(i)->setCheckState(state);
    }
}

QStringList CSelectCopyDlg::Chosen() const
{
    QStringList chosen;
    for (int i = 0; i < m_holders->count(); ++i) {
        if (m_holders->item(i)->checkState() == Qt::Checked)
            chosen << m_holders->item(i)->text();
    }
    return chosen;
}

QMap<QString, int> CSelectCopyDlg::Result() const
{
    return ChosenHolderMap(Chosen());
}

void CSelectCopyDlg::accept()
{
    const QString problem = CheckChosenHolders(Chosen());
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    QDialog::accept();
}
