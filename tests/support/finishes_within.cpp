#include "tests/support/finishes_within.h"

#include <future>
#include <memory>
#include <thread>

bool FinishesWithin(const std::function<void()> &work, std::chrono::milliseconds limit)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work, done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}
