#pragma once

#include "common/prompt/user_prompt.h"

class QWidget;

// Answers with modal message boxes and file dialogs over parent (none: top-level ones).
class MessageBoxPrompt final : public UserPrompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr) : m_parent(parent) {}

    bool AskYesNo(const QString &text) override;
    bool AskYesNoWithoutIcon(const QString &text) override;
    PromptAnswer AskYesNoCancel(const QString &text) override;
    void ShowMessage(const QString &text) override;
    void ShowWarning(const QString &text) override;
    QString ChooseFile(const FileChoice &choice) override;
    QStringList ChooseFiles(const FileChoice &choice) override;

private:
    QWidget *m_parent;
};
