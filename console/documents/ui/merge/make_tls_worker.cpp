/*
 * Runs one merge on its own thread and closes it with a single message, put in the Qt event queue
 * so that the receiver handles it on the receiver's own thread.
 */
#include "console/documents/ui/merge/make_tls_worker.h"

#include "common/event/inspect_event.h"

#include <QCoreApplication>

MakeTlsWorker::MakeTlsWorker(std::shared_ptr<MakeTlsRun> run, UserPrompt &prompt, QObject &receiver,
                             QObject *parent)
    : QThread(parent), m_run(std::move(run)), m_prompt(prompt), m_receiver(receiver)
{
}

void MakeTlsWorker::run()
{
    msleep(kSettleMs);
    Q_EMIT StatusChanged(kPreparingText);
    const std::shared_ptr<MakeTlsRun> run = m_run;
    const MakeTlsResult result = MakeTls(
        run->names, run->path, m_prompt, [run] { return !run->running.load(); },
        [this](const MakeTlsProgress &progress) { Q_EMIT ProgressChanged(progress); });
    if (result.outcome != MakeTlsResult::Outcome::Saved) {
        post(kMsgMergeStop);
        return;
    }
    Q_EMIT StatusChanged(kDoneText);
    msleep(kSettleMs);
    post(kMsgMergeDone);
}

void MakeTlsWorker::post(int message)
{
    // postEvent takes ownership of the event, which must therefore come from new.
    QCoreApplication::postEvent(&m_receiver, new InspectEvent(message));
}
