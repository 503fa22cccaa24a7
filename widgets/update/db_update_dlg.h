#pragma once

#include "common/net/data_file_download.h"

#include <QDialog>

#include <atomic>

class CProgressCtrlWithText;
class QLabel;
class QPushButton;
class QThread;

// The data-file update dialog, "체크리스트 갱신" (dialogId: kIddDbUpdateDlg in the agent, kDbUpdateDialogId
// in the console): runs the data-file download (DownloadDataFiles) on a thread of its own as soon as it
// is shown, with the file in progress and a bar over all files. When every file was replaced it closes
// itself (accepted); otherwise it stays open with one line per file (or the reason nothing was asked)
// until the user closes it. Closing it while the download runs stops the download; files not yet
// replaced keep their local copies. When any file was replaced, message kMsgChecklistVersion
// (InspectEventVersion: the new checklist's "VERSION" of row 0, "0" without a checklist, and today
// "%Y-%m-%d") is posted to versionReceiver. GUI thread only.
class CDbUpdateDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kProgressId = 1001;
    static constexpr int kStatusId = 1002;
    static constexpr int kCloseId = 2;

    CDbUpdateDlg(int dialogId, QObject *versionReceiver, QWidget *parent = nullptr);
    ~CDbUpdateDlg() override;

    bool IsFinished() const { return m_finished; }
    // The download's report; empty until IsFinished().
    const DataFileDownloadReport &Report() const { return m_report; }

    // Closes a finished dialog; while the download runs, asks it to stop and closes once it has.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void StartDownload();
    void ShowProgress(int fileIndex, const QString &fileName, qint64 received, qint64 total);
    void OnFinished(const DataFileDownloadReport &report);
    void PostChecklistVersion();

    QObject *m_versionReceiver;
    CProgressCtrlWithText *m_progress;
    QLabel *m_status;
    QPushButton *m_close;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    bool m_finished = false;
    DataFileDownloadReport m_report;
};
