#pragma once

#include "Core/Async/Clock.h"

// Clock on std::chrono::steady_clock; sleeps are timers on the calling
// thread's event loop.
class SteadyClock : public Clock
{
public:
    std::chrono::milliseconds now() const override;
    QCoro::Task<bool> sleep(std::chrono::milliseconds duration, CancelToken token) override;
};
