#pragma once

#include <chrono>
#include <functional>

// Runs work on a thread of its own and says whether it ended within limit. A limit only catches a
// hang: work that never ends is left running on its thread (the test has failed by then).
bool FinishesWithin(const std::function<void()> &work, std::chrono::milliseconds limit);

// The limit of FinishesWithin for "refused within a second": generous, it only catches a hang.
inline constexpr std::chrono::milliseconds kHangLimit{10'000};
