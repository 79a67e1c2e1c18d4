#pragma once

#include "Core/Async/Clock.h"

#include <map>
#include <mutex>

// A clock that only moves when told to. Sleepers whose deadline has been
// reached are released by advance(), in deadline order.
class ManualClock : public Clock
{
public:
    std::chrono::milliseconds now() const override;
    QCoro::Task<bool> sleep(std::chrono::milliseconds duration, CancelToken token) override;

    void advance(std::chrono::milliseconds step);

    // Number of sleeps currently waiting: lets a test wait until the code
    // under test has reached its wait before moving the time on.
    int pendingSleepCount() const;

private:
    mutable std::mutex m_mutex;
    std::chrono::milliseconds m_now{0};
    quint64 m_nextId = 1;
    struct Sleeper
    {
        AsyncEvent event;
        bool *elapsed;
    };
    std::multimap<std::chrono::milliseconds, std::pair<quint64, Sleeper>> m_sleepers;
};
