#pragma once

#include <QString>

// A file the user is asked to choose: to open (it must exist) or to save (an existing one is
// replaced only after the user confirms, when confirmReplace is set).
struct FileChoice
{
    enum Mode { Open, Save };

    Mode mode = Open;
    QString start;         // the folder, or the file name, the dialog starts with
    QString filter;        // as QFileDialog takes it, e.g. "IPT 문서 (*.ipt)"
    QString defaultSuffix; // appended to a name typed without one; empty: none
    bool confirmReplace = true;
    QString title; // the dialog's caption; empty: the platform's own
};

// The answer to a Yes/No/Cancel question.
enum class PromptAnswer { Yes, No, Cancel };

// The questions and messages both programs put to the user. Start-up, dialogs, views and their
// checks ask through this interface and never open a box themselves: the programs answer with
// message boxes (MessageBoxPrompt), tests script the answers. Called on the GUI thread.
class UserPrompt
{
public:
    virtual ~UserPrompt() = default;

    // A yes/no question with the question icon; true for Yes.
    virtual bool AskYesNo(const QString &text) = 0;
    // A yes/no question without an icon; true for Yes.
    virtual bool AskYesNoWithoutIcon(const QString &text) = 0;
    // A Yes/No/Cancel question with the question icon; closing the box answers Cancel.
    virtual PromptAnswer AskYesNoCancel(const QString &text) = 0;
    // A message with an OK button and no caption.
    virtual void ShowMessage(const QString &text) = 0;
    // A message with the warning icon, an OK button and no caption.
    virtual void ShowWarning(const QString &text) = 0;
    // The path of the chosen file; empty when the user cancels.
    virtual QString ChooseFile(const FileChoice &choice) = 0;
};
