#pragma once

#include "common/datafile/merge_prompt.h"

class UserPrompt;

// The merge's questions and messages put to the user through the programs' prompt, on the thread
// that calls them (the GUI thread, or a worker through a prompt that hands them over).
class UserMergePrompt final : public MergePrompt
{
public:
    // prompt must outlive this object.
    explicit UserMergePrompt(UserPrompt &prompt) : m_prompt(prompt) {}

    bool StopAfterAddFailure(const QString &name) override;
    bool StopAfterMergeFailure(const QString &path) override;
    void ShowTlsCreateFailure(const QString &reason) override;

private:
    UserPrompt &m_prompt;
};
