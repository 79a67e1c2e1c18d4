#include "support/PacedClock.h"

#include <utility>

PacedClock::PacedClock(std::function<qint64()> progress) : m_progress(std::move(progress)) {}

std::chrono::milliseconds PacedClock::now() const { return std::chrono::milliseconds(m_now.load()); }

QCoro::Task<bool> PacedClock::sleep(std::chrono::milliseconds duration, CancelToken token)
{
    const qint64 mark = m_progress();
    const bool passed = co_await Clock::steady().sleep(duration, token);
    if (!passed)
        co_return false;
    while (m_progress() <= mark) {
        const bool waited = co_await Clock::steady().sleep(std::chrono::milliseconds(10), token);
        if (!waited)
            co_return false;
    }
    m_now += duration.count();
    co_return true;
}
