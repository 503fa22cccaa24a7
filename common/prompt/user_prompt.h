#pragma once

#include <QString>
#include <QStringList>

// A file the user is asked to choose: to open (it must exist), to save (an existing one is
// replaced only after the user confirms, when confirmReplace is set), or an existing folder (filter,
// defaultSuffix and confirmReplace do not apply).
struct FileChoice
{
    enum Mode { Open, Save, Folder };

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
    // The path of the chosen file (the chosen folder in Folder mode); empty when the user cancels.
    virtual QString ChooseFile(const FileChoice &choice) = 0;
    // The paths of several existing files chosen at once (choice.mode is Open), in the order the
    // dialog gives them; empty when the user cancels. A prompt that offers one file at a time
    // answers with the one of ChooseFile.
    virtual QStringList ChooseFiles(const FileChoice &choice)
    {
        const QString path = ChooseFile(choice);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
};
