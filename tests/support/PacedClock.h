#pragma once

#include "Core/Async/Clock.h"

#include <QtGlobal>

#include <atomic>
#include <functional>

// The time of a measuring window in tests. A sleep ends once its time has
// passed on the steady clock and `progress` (bytes a test server moved) has
// grown since it began; only then does this clock move on by it. So a busy
// machine that is slow to get the transfers going cannot leave the window
// without data.
class PacedClock : public Clock
{
public:
    explicit PacedClock(std::function<qint64()> progress);

    std::chrono::milliseconds now() const override;
    QCoro::Task<bool> sleep(std::chrono::milliseconds duration, CancelToken token) override;

private:
    std::function<qint64()> m_progress;
    std::atomic<qint64> m_now{0};
};
