#include "common/transfer/wrong_token_guard.h"

#include <algorithm>

WrongTokenGuard::WrongTokenGuard(std::chrono::milliseconds window) : m_window(window) {}

void WrongTokenGuard::RecordWrongToken(const QHostAddress &address, Clock::time_point now)
{
    forgetExpired(now);
    AddressRecord &record = m_records[address];
    record.wrongTokens.append(now);
    if (record.wrongTokens.size() >= kWrongTokensRefused) {
        record.refusedUntil = now + m_window;
        record.wrongTokens.clear();
    }
}

bool WrongTokenGuard::IsRefused(const QHostAddress &address, Clock::time_point now) const
{
    const auto found = m_records.constFind(address);
    return found != m_records.constEnd() && now < found->refusedUntil;
}

// Drops the wrong tokens older than the window, and the addresses left with neither a count nor a
// refusal.
void WrongTokenGuard::forgetExpired(Clock::time_point now)
{
    const Clock::time_point since = now - m_window;
    for (auto record = m_records.begin(); record != m_records.end();) {
        QList<Clock::time_point> &times = record->wrongTokens;
        times.erase(times.begin(), std::find_if(times.begin(), times.end(),
                                                [since](Clock::time_point time) { return time >= since; }));
        if (times.isEmpty() && record->refusedUntil <= now)
            record = m_records.erase(record);
        else
            ++record;
    }
}
