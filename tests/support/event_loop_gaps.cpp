#include "tests/support/event_loop_gaps.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

qint64 LargestTickGap(int durationMs)
{
    QTimer ticker;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 largest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        largest = std::max(largest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticker.start(10);
    QTest::qWait(durationMs);
    return std::max(largest, clock.elapsed() - last);
}
