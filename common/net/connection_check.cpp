#include "common/net/connection_check.h"

#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/net/split_url.h"
#include "common/platform/debug_log.h"

#include <QTcpSocket>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// What a check's worker reports; shared by the worker and the waiting caller, so that it outlives
// whichever of them finishes last.
struct CheckState
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool answer = false;
};

// Runs probe on a detached worker and waits for its answer at most timeoutMs; false when the time
// ran out. The worker must end by itself.
bool RunWithTimeout(std::function<bool()> probe, int timeoutMs)
{
    if (timeoutMs <= 0)
        return false;
    const auto state = std::make_shared<CheckState>();
    std::thread([state, probe = std::move(probe)] {
        const bool answer = probe();
        const std::lock_guard lock(state->mutex);
        state->answer = answer;
        state->done = true;
        state->finished.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    state->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&state] { return state->done; });
    return state->done && state->answer;
}

bool CanConnect(const QString &host, int port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(host, static_cast<quint16>(port));
    const bool connected = socket.waitForConnected(timeoutMs);
    socket.abort();
    return connected;
}

} // namespace

bool IsInternetConnected(int timeoutMs)
{
    return RunWithTimeout(
        [] {
            const bool connected = HasNetworkConnection();
            DebugLog(QStringLiteral("InternetGetConnectedStateEx = %1, name = - \n").arg(connected ? 1 : 0));
            return connected;
        },
        timeoutMs);
}

bool IsUpdateServerReachable(int timeoutMs)
{
    const auto parts = SplitUrl(UpdateServerBaseUrl());
    if (!parts || timeoutMs <= 0)
        return false;
    return RunWithTimeout(
        [host = parts->host, port = parts->port, timeoutMs] {
            const bool reachable = CanConnect(host, port, timeoutMs);
            DebugLog(QStringLiteral("InternetCheckConnection = %1 \n").arg(reachable ? 1 : 0));
            return reachable;
        },
        timeoutMs);
}
