#pragma once

#include <QString>

class QWidget;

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
};

// The questions and messages the agent puts to the user. Start-up, the main dialog and its checks
// ask through this interface and never open a box themselves: the program answers with message
// boxes (MessageBoxPrompt), tests script the answers. Called on the GUI thread.
class AgentPrompt
{
public:
    virtual ~AgentPrompt() = default;

    // A yes/no question with the question icon; true for Yes.
    virtual bool AskYesNo(const QString &text) = 0;
    // A yes/no question without an icon; true for Yes.
    virtual bool AskYesNoWithoutIcon(const QString &text) = 0;
    // A message with an OK button and no caption.
    virtual void ShowMessage(const QString &text) = 0;
    // The path of the chosen file; empty when the user cancels.
    virtual QString ChooseFile(const FileChoice &choice) = 0;
};

// Answers with modal message boxes and file dialogs over parent (none: top-level ones).
class MessageBoxPrompt final : public AgentPrompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr) : m_parent(parent) {}

    bool AskYesNo(const QString &text) override;
    bool AskYesNoWithoutIcon(const QString &text) override;
    void ShowMessage(const QString &text) override;
    QString ChooseFile(const FileChoice &choice) override;

private:
    QWidget *m_parent;
};
