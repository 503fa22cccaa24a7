#pragma once

#include "console/documents/ui/merge/make_tls_worker.h"

#include <QDialog>

#include <memory>
#include <optional>

class CProgressCtrlWithText;
class GuiThreadPrompt;
class QLabel;
class QPushButton;
class UserPrompt;
struct MakeTlsProgress;

// The merge dialog "Make TLS" (kDialogId): merges inspection files into a new totals file on a
// worker (MakeTlsWorker) and shows its progress. Once shown it posts kMsgStartMerge to itself,
// which starts the worker. The first closing message decides how it ends: kMsgMergeDone with OK,
// kMsgMergeStop (the worker's, Cancel or closing the window) with Cancel. Either stops the worker,
// which ends after the file at hand while the dialog shows kStoppingText; the dialog ends only once
// its worker has. Enter and Escape do nothing. The worker's questions go to prompt on the GUI
// thread. GUI thread; prompt must outlive the dialog.
class CMakeTlsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 323;
    static constexpr int kProgressId = 1000;
    static constexpr int kPercentId = 1001;
    static constexpr int kStatusId = 1002;
    static constexpr int kCounterId = 1003;
    static constexpr int kCancelId = 2;
    static constexpr int kMsgStartMerge = 1025;
    static constexpr int kMsgMergeDone = MakeTlsWorker::kMsgMergeDone;
    static constexpr int kMsgMergeStop = MakeTlsWorker::kMsgMergeStop;
    inline static const QString kTitle = QStringLiteral("Make TLS");
    inline static const QString kStartText = QStringLiteral("취합을 시작합니다.");
    inline static const QString kStoppingText = QStringLiteral("취합을 중지하는 중입니다.");
    inline static const QString kCancelText = QStringLiteral("취소");

    // names: bare names of CheckOut/IPT; totalsPath: the new totals file, a full path.
    CMakeTlsDlg(const QStringList &names, const QString &totalsPath, UserPrompt &prompt,
                QWidget *parent = nullptr);
    // A worker still running is stopped and waited for.
    ~CMakeTlsDlg() override;

    // Posts kMsgMergeStop.
    void reject() override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *addLabel(int id, const QString &text);
    void layOut();
    void startWorker();
    // The first closing message: stop the worker, end with result once it has ended.
    void stop(DialogCode result);
    void onWorkerFinished();
    void endIfStopped();
    // What the worker tells; nothing once the dialog is stopping.
    void showStatus(const QString &text);
    void showProgress(const MakeTlsProgress &progress);

    std::shared_ptr<MakeTlsRun> m_run;
    std::unique_ptr<GuiThreadPrompt> m_workerPrompt;
    MakeTlsWorker *m_worker;
    CProgressCtrlWithText *m_progress;
    QLabel *m_percent;
    QLabel *m_status;
    QLabel *m_counter;
    QPushButton *m_cancel;
    std::optional<DialogCode> m_closing;
    bool m_startPosted = false;
    bool m_workerRunning = false;
};
