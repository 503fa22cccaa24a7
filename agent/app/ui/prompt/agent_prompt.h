#pragma once

#include <QString>

class QWidget;

// The questions and messages the agent puts to the user. Start-up, the main dialog and its checks
// ask through this interface and never open a box themselves: the program answers with message
// boxes (MessageBoxPrompt), tests script the answers. Called on the GUI thread.
class AgentPrompt
{
public:
    virtual ~AgentPrompt() = default;

    // A yes/no question with the question icon; true for Yes.
    virtual bool AskYesNo(const QString &text) = 0;
    // A message with an OK button and no caption.
    virtual void ShowMessage(const QString &text) = 0;
};

// Answers with modal message boxes over parent (none: a top-level box).
class MessageBoxPrompt final : public AgentPrompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr) : m_parent(parent) {}

    bool AskYesNo(const QString &text) override;
    void ShowMessage(const QString &text) override;

private:
    QWidget *m_parent;
};
