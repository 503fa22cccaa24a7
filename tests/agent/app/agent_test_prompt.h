#pragma once

#include "agent/app/ui/prompt/agent_prompt.h"

#include <QStringList>

// A prompt that answers every question with a scripted answer and records what it was asked and told.
class ScriptedPrompt final : public AgentPrompt
{
public:
    explicit ScriptedPrompt(bool answer = false) : m_answer(answer) {}

    bool AskYesNo(const QString &text) override
    {
        questions << text;
        return m_answer;
    }
    void ShowMessage(const QString &text) override { messages << text; }

    QStringList questions;
    QStringList messages;

private:
    bool m_answer;
};
