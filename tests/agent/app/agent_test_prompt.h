#pragma once

#include "agent/app/ui/prompt/agent_prompt.h"

#include <QList>
#include <QStringList>

// A prompt that answers every question with a scripted answer and records what it was asked and told.
class ScriptedPrompt final : public AgentPrompt
{
public:
    explicit ScriptedPrompt(bool answer = false) : m_answer(answer) {}

    bool AskYesNo(const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? m_answer : answers.takeFirst();
    }
    bool AskYesNoWithoutIcon(const QString &text) override { return AskYesNo(text); }
    void ShowMessage(const QString &text) override { messages << text; }
    // The next path of chosenFiles (empty once they run out: the user cancels).
    QString ChooseFile(const FileChoice &choice) override
    {
        choices << choice;
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }

    // Answers given in order before the fixed answer is used.
    QList<bool> answers;
    QStringList questions;
    QStringList messages;
    QList<FileChoice> choices;
    QStringList chosenFiles;

private:
    bool m_answer;
};
