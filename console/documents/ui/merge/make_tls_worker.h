#pragma once

#include "common/datafile/make_tls.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class UserPrompt;

// What the merge dialog and its worker share for one run; each holds it, so that it lives as long
// as the longer of the two.
struct MakeTlsRun
{
    QStringList names; // bare names of CheckOut/IPT
    QString path;      // the totals file, a full path
    std::atomic<bool> running{true};
};

// The merge's worker: waits kSettleMs, tells kPreparingText, runs MakeTls over the run with its
// stop flag, and on success tells kDoneText and waits kSettleMs again. Then it posts kMsgMergeDone
// (saved) or kMsgMergeStop (stopped or failed) to receiver. It never touches a widget: it tells
// through queued signals and asks through prompt, which must answer from the GUI thread
// (GuiThreadPrompt). receiver and prompt must outlive the thread.
class MakeTlsWorker : public QThread
{
    Q_OBJECT

public:
    static constexpr int kMsgMergeDone = 1026;
    static constexpr int kMsgMergeStop = 1124;
    static constexpr unsigned long kSettleMs = 500;
    inline static const QString kPreparingText = QStringLiteral("패키지 작업을 준비 중입니다.");
    inline static const QString kDoneText = QStringLiteral("취합 완료");

    MakeTlsWorker(std::shared_ptr<MakeTlsRun> run, UserPrompt &prompt, QObject &receiver,
                  QObject *parent = nullptr);

Q_SIGNALS:
    void StatusChanged(const QString &text);
    void ProgressChanged(const MakeTlsProgress &progress);

protected:
    void run() override;

private:
    void post(int message);

    std::shared_ptr<MakeTlsRun> m_run;
    UserPrompt &m_prompt;
    QObject &m_receiver;
};
