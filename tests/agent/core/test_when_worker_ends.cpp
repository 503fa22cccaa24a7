/*
 * Runs WhenWorkerEnds against lambdas that play a busy or an idle worker and records what reaches
 * the callback. The answer is true once the worker is idle and false once the time bound passes
 * with the worker still busy. The busy cases need a turning event loop, which QTRY_COMPARE and
 * qWait provide.
 */
#include "agent/app/core/run/when_worker_ends.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

class TestWhenWorkerEnds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anIdleWorkerAnswersAtOnce()
    {
        QObject owner;
        std::optional<bool> answer;
        WhenWorkerEnds(
            &owner, [] { return false; }, 1s, [&](bool ended) { answer = ended; });
        // Compared before the event loop turns, so the callback must have run inside the call
        // itself.
        QCOMPARE(answer, std::optional<bool>(true));
    }

    // The caller's event loop goes on while the worker runs: a timer of the same thread fires.
    void theAnswerFollowsTheWorkersEndWhileTheLoopTurns()
    {
        QObject owner;
        bool active = true;
        QTimer::singleShot(100, [&] { active = false; });
        std::optional<bool> answer;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        WhenWorkerEnds(
            &owner, [&] { return active; }, 5s, [&](bool ended) { answer = ended; });
        QVERIFY(!answer);
        QTRY_COMPARE(answer, std::optional<bool>(true));
        // About ten ticks of 10 ms fit into the 100 ms; five leaves room for a slow machine.
        QVERIFY(ticks >= 5);
    }

    void aWorkerBusyBeyondTheBoundGivesUp()
    {
        QObject owner;
        QElapsedTimer clock;
        clock.start();
        std::optional<bool> answer;
        WhenWorkerEnds(
            &owner, [] { return true; }, 150ms, [&](bool ended) { answer = ended; });
        QTRY_COMPARE(answer, std::optional<bool>(false));
        QVERIFY(clock.elapsed() >= 150);
    }

    void nothingIsCalledOnceTheOwnerIsGone()
    {
        auto owner = std::make_unique<QObject>();
        bool called = false;
        WhenWorkerEnds(
            owner.get(), [] { return true; }, 50ms, [&](bool) { called = true; });
        // The owner goes before the 50 ms bound, and the wait of 100 ms lets a late call show.
        owner.reset();
        QTest::qWait(100);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TestWhenWorkerEnds)
#include "test_when_worker_ends.moc"
