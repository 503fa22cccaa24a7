#pragma once

#include "common/prompt/user_prompt.h"

#include <QList>
#include <QStringList>

// A prompt that answers every question with a scripted answer and records what it was asked and told.
class ScriptedPrompt final : public UserPrompt
{
public:
    explicit ScriptedPrompt(bool answer = false) : m_answer(answer) {}

    bool AskYesNo(const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? m_answer : answers.takeFirst();
    }
    bool AskYesNoWithoutIcon(const QString &text) override { return AskYesNo(text); }
    // The next of threeWayAnswers; Cancel once they run out.
    PromptAnswer AskYesNoCancel(const QString &text) override
    {
        questions << text;
        return threeWayAnswers.isEmpty() ? PromptAnswer::Cancel : threeWayAnswers.takeFirst();
    }
    void ShowMessage(const QString &text) override { messages << text; }
    void ShowWarning(const QString &text) override { warnings << text; }
    // The next path of chosenFiles, or of chosenFolders for a folder (empty once they run out: the
    // user cancels).
    QString ChooseFile(const FileChoice &choice) override
    {
        choices << choice;
        QStringList &chosen = choice.mode == FileChoice::Folder ? chosenFolders : chosenFiles;
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    }
    // The next list of chosenFileLists (empty once they run out: the user cancels).
    QStringList ChooseFiles(const FileChoice &choice) override
    {
        choices << choice;
        return chosenFileLists.isEmpty() ? QStringList() : chosenFileLists.takeFirst();
    }

    // Answers given in order before the fixed answer is used.
    QList<bool> answers;
    QList<PromptAnswer> threeWayAnswers;
    QStringList questions;
    QStringList messages;
    QStringList warnings;
    QList<FileChoice> choices;
    QStringList chosenFiles;
    QStringList chosenFolders;
    QList<QStringList> chosenFileLists;

private:
    bool m_answer;
};
