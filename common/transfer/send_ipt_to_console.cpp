#include "common/transfer/send_ipt_to_console.h"

#include "common/transfer/ipt_send_job.h"

#include <QEventLoop>

bool SendIptToConsole(const QString &path, const TransferTarget &target)
{
    // The loop first: it gives a thread without one the event dispatcher the job's socket needs.
    QEventLoop loop;
    IptSendJob job;
    TransferOutcome outcome = TransferOutcome::SendFailed;
    QObject::connect(&job, &IptSendJob::Finished, &loop, [&](TransferOutcome result) {
        outcome = result;
        loop.quit();
    });
    job.Start(path, target);
    loop.exec();
    return outcome == TransferOutcome::Sent;
}
