/*
 * Passes each question or message of the merge on to the prompt; a yes is returned as true and
 * means stop.
 */
#include "common/datafile/user_merge_prompt.h"

#include "common/prompt/user_prompt.h"

bool UserMergePrompt::StopAfterAddFailure(const QString &name)
{
    return m_prompt.AskYesNo(AddFailureQuestion(name));
}

bool UserMergePrompt::StopAfterMergeFailure(const QString &path)
{
    return m_prompt.AskYesNo(MergeFailureQuestion(path));
}

void UserMergePrompt::ShowTlsCreateFailure(const QString &reason)
{
    m_prompt.ShowMessage(TlsCreateFailureMessage(reason));
}
