#include "widgets/prompt/message_box_prompt.h"

#include <QFileDialog>
#include <QMessageBox>

bool MessageBoxPrompt::AskYesNo(const QString &text)
{
    return QMessageBox::question(m_parent, QString(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool MessageBoxPrompt::AskYesNoWithoutIcon(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

PromptAnswer MessageBoxPrompt::AskYesNoCancel(const QString &text)
{
    switch (QMessageBox::question(m_parent, QString(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

void MessageBoxPrompt::ShowMessage(const QString &text)
{
    QMessageBox::information(m_parent, QString(), text);
}

void MessageBoxPrompt::ShowWarning(const QString &text)
{
    QMessageBox::warning(m_parent, QString(), text);
}

QString MessageBoxPrompt::ChooseFile(const FileChoice &choice)
{
    QFileDialog dialog(m_parent, choice.title, choice.start, choice.filter);
    dialog.setAcceptMode(choice.mode == FileChoice::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.mode == FileChoice::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmReplace);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
