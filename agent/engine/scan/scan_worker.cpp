/*
 * Runs one body at a time on a std::thread: Start and Wait guard the thread object with m_mutex,
 * while the atomic m_active alone tells whether a body is still going.
 */
#include "agent/engine/scan/scan_worker.h"

#include "common/platform/debug_log.h"

#include <QString>

#include <exception>
#include <system_error>

namespace {

void runGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &failure) {
        DebugLog(QStringLiteral("WORKER FAIL : %1\n").arg(QString::fromLocal8Bit(failure.what())));
    } catch (...) {
        DebugLog(QStringLiteral("WORKER FAIL\n"));
    }
}

} // namespace

ScanWorker::~ScanWorker()
{
    // Destroying a std::thread that is still joinable would end the process.
    Wait();
}

bool ScanWorker::Start(std::function<void()> body)
{
    const std::lock_guard lock(m_mutex);
    if (m_active.load())
        return false;
    if (m_thread.joinable())
        m_thread.join(); // returned already: IsActive is false
    // Set before the thread exists, so the body's own reset at its end cannot come first and be
    // overwritten.
    m_active.store(true);
    try {
        m_thread = std::thread([this, body = std::move(body)] {
            runGuarded(body);
            m_active.store(false);
        });
    } catch (const std::system_error &) {
        m_active.store(false);
        return false;
    }
    return true;
}

void ScanWorker::Wait()
{
    const std::lock_guard lock(m_mutex);
    if (m_thread.joinable())
        m_thread.join();
}
