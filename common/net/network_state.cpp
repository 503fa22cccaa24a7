/*
 * Answers from a replaceable probe when one is set, otherwise by searching the interfaces for a
 * usable one; the mutex guards only the shared probe.
 */
#include "common/net/network_state.h"

#include <QNetworkInterface>

#include <mutex>

namespace {

std::mutex g_probeMutex;
std::function<bool()> g_probe;

bool HasActiveInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool HasNetworkConnection()
{
    std::function<bool()> probe;
    {
        const std::lock_guard lock(g_probeMutex);
        probe = g_probe;
    }
    // The copy runs after the lock is released, so a slow probe blocks nobody and a probe may
    // itself call SetNetworkStateProbe.
    return probe ? probe() : HasActiveInterface();
}

void SetNetworkStateProbe(std::function<bool()> probe)
{
    const std::lock_guard lock(g_probeMutex);
    g_probe = std::move(probe);
}
