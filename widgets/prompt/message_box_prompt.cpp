#include "widgets/prompt/message_box_prompt.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QFileDialog::FileMode fileModeOf(FileChoice::Mode mode)
{
    switch (mode) {
    case FileChoice::Save:
        return QFileDialog::AnyFile;
    case FileChoice::Folder:
        return QFileDialog::Directory;
    case FileChoice::Open:
        break;
    }
    return QFileDialog::ExistingFile;
}

// The choices of a modal file dialog over parent; empty when it is cancelled.
QStringList runFileDialog(QWidget *parent, const FileChoice &choice, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(parent, choice.title, choice.start, choice.filter);
    dialog.setAcceptMode(choice.mode == FileChoice::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(fileMode);
    dialog.setOption(QFileDialog::ShowDirsOnly, fileMode == QFileDialog::Directory);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmReplace);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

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
    const QStringList chosen = runFileDialog(m_parent, choice, fileModeOf(choice.mode));
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

QStringList MessageBoxPrompt::ChooseFiles(const FileChoice &choice)
{
    return runFileDialog(m_parent, choice, QFileDialog::ExistingFiles);
}
