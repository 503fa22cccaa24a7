#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>

#include <chrono>

// Transfers with a wrong token that refuse their sender's address, within kWrongTokenWindow.
inline constexpr int kWrongTokensRefused = 5;
inline constexpr std::chrono::milliseconds kWrongTokenWindow = std::chrono::minutes(1);

// Keeps a receiver from being asked for its token over and over: an address that sends
// kWrongTokensRefused wrong tokens within the window is refused for the window from the last of
// them. Times are given by the caller, so the window can be tested without waiting.
class WrongTokenGuard
{
public:
    using Clock = std::chrono::steady_clock;

    explicit WrongTokenGuard(std::chrono::milliseconds window = kWrongTokenWindow);

    // Counts one wrong token from address at now.
    void RecordWrongToken(const QHostAddress &address, Clock::time_point now);
    // Whether connections from address are refused at now.
    bool IsRefused(const QHostAddress &address, Clock::time_point now) const;

private:
    struct AddressRecord
    {
        QList<Clock::time_point> wrongTokens; // within the window, oldest first
        Clock::time_point refusedUntil;
    };

    void forgetExpired(Clock::time_point now);

    std::chrono::milliseconds m_window;
    QHash<QHostAddress, AddressRecord> m_records;
};
