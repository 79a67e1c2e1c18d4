#include "Core/Async/ManualClock.h"

#include <vector>

std::chrono::milliseconds ManualClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

QCoro::Task<bool> ManualClock::sleep(std::chrono::milliseconds duration, CancelToken token)
{
    if (token.isCancelled())
        co_return false;
    if (duration.count() <= 0)
        co_return true;

    bool elapsed = false;
    AsyncEvent done;
    quint64 id = 0;
    {
        std::lock_guard lock(m_mutex);
        id = m_nextId++;
        m_sleepers.emplace(m_now + duration, std::make_pair(id, Sleeper{done, &elapsed}));
    }
    auto registration = token.onCancel([this, id, done] {
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_sleepers.begin(); it != m_sleepers.end(); ++it) {
                if (it->second.first == id) {
                    m_sleepers.erase(it);
                    break;
                }
            }
        }
        done.set();
    });
    co_await done.wait();
    co_return elapsed;
}

void ManualClock::advance(std::chrono::milliseconds step)
{
    std::vector<AsyncEvent> due;
    {
        std::lock_guard lock(m_mutex);
        m_now += step;
        while (!m_sleepers.empty() && m_sleepers.begin()->first <= m_now) {
            Sleeper &sleeper = m_sleepers.begin()->second.second;
            *sleeper.elapsed = true;
            due.push_back(sleeper.event);
            m_sleepers.erase(m_sleepers.begin());
        }
    }
    for (const AsyncEvent &event : due)
        event.set();
}

int ManualClock::pendingSleepCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_sleepers.size());
}
