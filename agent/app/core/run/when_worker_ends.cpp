#include "agent/app/core/run/when_worker_ends.h"

#include <QDeadlineTimer>
#include <QTimer>

void WhenWorkerEnds(QObject *owner, std::function<bool()> isActive, std::chrono::milliseconds bound,
                    std::function<void(bool ended)> done)
{
    if (!isActive()) {
        done(true);
        return;
    }
    auto *poll = new QTimer(owner);
    const QDeadlineTimer deadline(bound);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, deadline, isActive = std::move(isActive), done = std::move(done)] {
                         const bool ended = !isActive();
                         if (!ended && !deadline.hasExpired())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         done(ended);
                     });
    poll->start(kWorkerPollInterval);
}
