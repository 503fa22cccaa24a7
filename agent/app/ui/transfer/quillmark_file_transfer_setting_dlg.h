#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class UserPrompt;

// "설정": the console's address and port (section "FileTransfer" of QmkSetting.ini), and a button
// that sends one chosen inspection file through sendFile (the main dialog's SendIptToConsole).
class CQuillmarkFileTransferSettingDlg : public QDialog
{
    Q_OBJECT

public:
    using SendFile = std::function<bool(const QString &path)>;

    // Reads IP (default empty) and PORT (default "8090") into the controls. prompt must outlive
    // the dialog.
    CQuillmarkFileTransferSettingDlg(SendFile sendFile, UserPrompt &prompt, QWidget *parent = nullptr);

    QString Address() const;
    QString Port() const;

public Q_SLOTS:
    // "저장": refuses an empty address or a port outside 1 to 65535 with a warning and stays open;
    // otherwise writes IP and PORT and closes with OK. An empty port is stored empty.
    void OnOK();
    // "선택파일전송": sends the .ipt file the user chooses, starting in CheckOut/IPT.
    void OnSendSelectedFile();

private:
    QLineEdit *m_address;
    QLineEdit *m_port;
    SendFile m_sendFile;
    UserPrompt &m_prompt;
};
