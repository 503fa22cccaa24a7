/*
 * Edits the server address and port kept in the settings file, and sends one chosen file to the
 * server typed in. The constructor fills the fields from the file; OnOK checks and writes them
 * back, while OnSendSelectedFile uses the current field texts without saving them. The transfer
 * token is not edited here, only read from the same settings file whenever it is needed.
 */
#include "agent/app/ui/transfer/quillmark_file_transfer_setting_dlg.h"

#include "agent/app/core/file_transfer_texts.h"
#include "agent/app/core/transfer_outcome_text.h"
#include "agent/app/ui/transfer/file_transfer_ids.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/settings/agent_settings.h"
#include "common/transfer/transfer_port.h"
#include "common/transfer/transfer_token.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The text must end with a zero character, because no length is passed.
QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

QLineEdit *numberedEdit(int id, const QString &value, QWidget *parent)
{
    auto *edit = new QLineEdit(value, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

QPushButton *numberedButton(int id, const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(QString::number(id));
    // An auto-default button would take over Enter when it gets the focus; switching this off
    // leaves Enter to the save button.
    button->setAutoDefault(false);
    return button;
}

bool hasTransferToken()
{
    return ReadTransferToken(QmkSettingFile()).has_value();
}

// Says that nothing can be sent without a token; hidden when there is one.
QLabel *tokenNote(QWidget *parent)
{
    auto *note = new QLabel(text(kNoTransferTokenText), parent);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Decided once, when the dialog is built; a token added later does not hide the note.
    note->setVisible(!hasTransferToken());
    return note;
}

// A free function that needs only the prompt, so the callback of a send can use it after the
// dialog is gone. Every outcome but Sent is shown as a warning.
void tellOutcome(UserPrompt &prompt, TransferOutcome outcome)
{
    if (outcome == TransferOutcome::Sent)
        prompt.ShowMessage(TransferOutcomeText(outcome));
    else
        prompt.ShowWarning(TransferOutcomeText(outcome));
}

} // namespace

CQuillmarkFileTransferSettingDlg::CQuillmarkFileTransferSettingDlg(SendFile sendFile, UserPrompt &prompt,
                                                                   QWidget *parent)
    : QDialog(parent), m_sendFile(std::move(sendFile)), m_prompt(prompt)
{
    setObjectName(QString::number(kIddFileTransferSetting));
    setWindowTitle(text(kTransferSettingTitle));

    const TransferSettings settings = ReadTransferSettings(QmkSettingFile());
    m_address = numberedEdit(kIdcServerAddress, settings.ip, this);
    m_address->setPlaceholderText(text(kServerAddressHint));
    m_port = numberedEdit(kIdcServerPort, settings.port, this);
    // The pattern limits typing to at most five digits and also allows an empty port. It does not
    // judge the value: 99999 can be typed, so OnOK still asks ParseTransferPort.
    m_port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_port));

    auto *group = new QGroupBox(text(kServerInfoGroup), this);
    auto *fields = new QFormLayout(group);
    fields->addRow(text(kServerAddressLabel), m_address);
    fields->addRow(text(kServerPortLabel), m_port);

    QPushButton *save = numberedButton(kIdOk, text(kSaveButton), this);
    save->setDefault(true);
    QPushButton *sendSelected = numberedButton(kIdcSendSelectedFile, text(kSendSelectedFileButton), this);
    connect(save, &QPushButton::clicked, this, &CQuillmarkFileTransferSettingDlg::OnOK);
    connect(sendSelected, &QPushButton::clicked, this, &CQuillmarkFileTransferSettingDlg::OnSendSelectedFile);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(sendSelected);
    buttons->addStretch();
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(tokenNote(this));
    layout->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CQuillmarkFileTransferSettingDlg::Address() const
{
    return m_address->text().trimmed();
}

QString CQuillmarkFileTransferSettingDlg::Port() const
{
    return m_port->text();
}

void CQuillmarkFileTransferSettingDlg::OnOK()
{
    if (Address().isEmpty()) {
        m_prompt.ShowWarning(text(kMissingAddressWarning));
        return;
    }
    // An empty port is accepted and saved as empty; only a port that was typed has to parse.
    if (!Port().isEmpty() && !ParseTransferPort(Port())) {
        m_prompt.ShowWarning(text(kInvalidPortWarning));
        return;
    }
    ProfileFile settings = QmkSettingFile();
    // The port is written only if the address was. When either write fails the dialog stays open,
    // so the typed values are not lost.
    if (!settings.Write(kFileTransferSection, kTransferIpKey, Address())
        || !settings.Write(kFileTransferSection, kTransferPortKey, Port())) {
        m_prompt.ShowWarning(text(kSaveFailedWarning));
        return;
    }
    // A missing token is only a warning: the settings are already saved and the dialog still
    // closes.
    if (!hasTransferToken())
        m_prompt.ShowWarning(text(kNoTransferTokenText));
    accept();
}

void CQuillmarkFileTransferSettingDlg::OnSendSelectedFile()
{
    const TransferTarget target{Address(), Port(), ReadTransferToken(QmkSettingFile())};
    // Refusing before the file dialog opens spares the user choosing a file that could not be
    // sent.
    if (const std::optional<TransferOutcome> refused = RefusedTarget(target)) {
        tellOutcome(m_prompt, *refused);
        return;
    }
    FileChoice choice;
    choice.start = CheckOutSubfolder(text(kIptFolder));
    choice.filter = text(kIptFileFilter);
    const QString path = m_prompt.ChooseFile(choice);
    // An empty path means that the user cancelled, so nothing is sent or reported.
    if (path.isEmpty())
        return;
    // The prompt outlives this dialog, which the user may close before the send ends.
    m_sendFile(path, target, [&prompt = m_prompt](TransferOutcome outcome) { tellOutcome(prompt, outcome); });
}
