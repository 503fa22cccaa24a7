#pragma once

#include "common/prompt/user_prompt.h"

#include <memory>

// A prompt for a worker thread: each question is put to target on the GUI thread by a queued call,
// and the worker waits for the answer. Cancel answers the question waited on, and every later one,
// without asking: No, Cancel, no file, no message. Create it on the GUI thread; target must outlive
// the questions that it is still answering. Call the questions on a worker only (on the GUI thread
// they would wait for themselves).
class GuiThreadPrompt final : public UserPrompt
{
public:
    explicit GuiThreadPrompt(UserPrompt &target);
    // Cancels: a worker still waiting is released.
    ~GuiThreadPrompt() override;
    GuiThreadPrompt(const GuiThreadPrompt &) = delete;
    GuiThreadPrompt &operator=(const GuiThreadPrompt &) = delete;

    // Any thread.
    void Cancel();

    bool AskYesNo(const QString &text) override;
    bool AskYesNoWithoutIcon(const QString &text) override;
    PromptAnswer AskYesNoCancel(const QString &text) override;
    void ShowMessage(const QString &text) override;
    void ShowWarning(const QString &text) override;
    QString ChooseFile(const FileChoice &choice) override;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
