#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// The worker thread of the inspection runs: at most one runs at a time, and the program can wait
// for it. Its owner (the run state) refuses a new run while IsActive.
class ScanWorker
{
public:
    ScanWorker() = default;
    // Waits for a worker that is still running.
    ~ScanWorker();
    ScanWorker(const ScanWorker &) = delete;
    ScanWorker &operator=(const ScanWorker &) = delete;

    // Runs body on a new thread. False, and nothing started, while an earlier body has not
    // returned. An exception that leaves body is traced and ends only that thread, never the
    // process. Any thread but the worker's own.
    bool Start(std::function<void()> body);

    // True from Start until the body has returned. Any thread.
    bool IsActive() const { return m_active.load(); }

    // Blocks until the body has returned (at once when none runs). Call it before the program
    // ends, after stopping the run; never from the worker itself.
    void Wait();

private:
    std::mutex m_mutex;
    std::thread m_thread;
    std::atomic<bool> m_active = false;
};
