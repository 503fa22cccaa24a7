/*
 * Writes texts to stderr as UTF-8 behind one process-wide atomic switch, whose starting state
 * comes from the environment at its first use.
 */
#include "common/platform/debug_log.h"

#include <QByteArray>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::atomic<bool> &enabledFlag()
{
    static std::atomic<bool> enabled{qEnvironmentVariable("QMK_DEBUG_LOG") == QLatin1String("1")};
    return enabled;
}

} // namespace

void SetDebugLogEnabled(bool enabled)
{
    enabledFlag() = enabled;
}

bool IsDebugLogEnabled()
{
    return enabledFlag();
}

void DebugLog(const QString &text)
{
    if (!IsDebugLogEnabled())
        return;
    static std::mutex mutex;
    const QByteArray bytes = text.toUtf8();
    // Keeps the write and flush of one text together when several threads trace at once.
    std::lock_guard lock(mutex);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}
