/*
 * Shows modal message boxes that block the caller until closed; a question dismissed without Yes
 * gives false.
 */
#include "agent/app/ui/prompt/agent_prompt.h"

#include <QMessageBox>

bool MessageBoxPrompt::AskYesNo(const QString &text)
{
    return QMessageBox::question(m_parent, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxPrompt::ShowMessage(const QString &text)
{
    QMessageBox::information(m_parent, QString(), text);
}
