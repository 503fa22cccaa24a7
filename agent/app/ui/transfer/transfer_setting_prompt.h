#pragma once

#include <QString>

class QWidget;

// What the transfer settings dialog asks of the user: the program answers with a message box and
// an open-file dialog (DialogTransferSettingPrompt), tests script the answers. GUI thread only.
class TransferSettingPrompt
{
public:
    virtual ~TransferSettingPrompt() = default;

    // A message with the warning icon and an OK button.
    virtual void ShowWarning(const QString &text) = 0;
    // An existing .ipt file chosen in an open-file dialog that starts in startFolder; empty when
    // the user cancels.
    virtual QString ChooseIptFile(const QString &startFolder) = 0;
};

class DialogTransferSettingPrompt final : public TransferSettingPrompt
{
public:
    explicit DialogTransferSettingPrompt(QWidget *parent) : m_parent(parent) {}

    void ShowWarning(const QString &text) override;
    QString ChooseIptFile(const QString &startFolder) override;

private:
    QWidget *m_parent;
};
