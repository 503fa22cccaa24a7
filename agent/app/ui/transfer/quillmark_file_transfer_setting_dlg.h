#pragma once

#include "common/transfer/ipt_send_job.h"

#include <QDialog>

class QLineEdit;
class UserPrompt;

// "설정": the console's address and port (section "FileTransfer" of QmkSetting.ini), and a button
// that sends one chosen inspection file through sendFile (the main dialog's sender) to the address
// and port typed in. Without a valid transfer token nothing can be sent, which the dialog says
// from the moment it opens.
class CQuillmarkFileTransferSettingDlg : public QDialog
{
    Q_OBJECT

public:
    using SendFile = IptSendStarter;

    // Reads IP (default empty) and PORT (default "8090") into the controls. prompt must outlive
    // the dialog and the sends it starts.
    CQuillmarkFileTransferSettingDlg(SendFile sendFile, UserPrompt &prompt, QWidget *parent = nullptr);

    QString Address() const;
    QString Port() const;

public Q_SLOTS:
    // "저장": refuses an empty address or a port outside 1 to 65535 with a warning and stays open;
    // otherwise writes IP and PORT and closes with OK (warning first when there is no valid
    // token). An empty port is stored empty.
    void OnOK();
    // "선택파일전송": sends the .ipt file the user chooses, starting in CheckOut/IPT, to the address
    // and port typed in; the user is told how the send ended. With no address, port or token the
    // user is told so and no file is asked for.
    void OnSendSelectedFile();

private:
    QLineEdit *m_address;
    QLineEdit *m_port;
    SendFile m_sendFile;
    UserPrompt &m_prompt;
};
