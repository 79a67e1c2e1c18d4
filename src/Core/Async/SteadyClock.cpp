#include "Core/Async/SteadyClock.h"

#include <QTimer>

#include <atomic>
#include <memory>

Clock &Clock::steady()
{
    static SteadyClock clock;
    return clock;
}

std::chrono::milliseconds SteadyClock::now() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

QCoro::Task<bool> SteadyClock::sleep(std::chrono::milliseconds duration, CancelToken token)
{
    if (token.isCancelled())
        co_return false;
    if (duration.count() <= 0)
        co_return true;

    AsyncEvent done;
    auto elapsed = std::make_shared<std::atomic<bool>>(false);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [done, elapsed] {
        elapsed->store(true);
        done.set();
    });
    timer.start(duration);
    auto registration = token.onCancel([done] { done.set(); });
    co_await done.wait();
    co_return elapsed->load();
}
