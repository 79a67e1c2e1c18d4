#pragma once

#include "Core/Async/CancelToken.h"

#include <QCoroTask>

#include <chrono>

// Monotonic time and waiting. The program uses the steady clock; tests use a
// manual clock so that long waits pass in an instant.
class Clock
{
public:
    virtual ~Clock() = default;

    // Time since an arbitrary fixed point; never goes backwards.
    virtual std::chrono::milliseconds now() const = 0;

    // Waits for `duration`. Cancelling `token` ends the wait early; that is
    // not an error. Returns true when the whole duration passed.
    virtual QCoro::Task<bool> sleep(std::chrono::milliseconds duration,
                                    CancelToken token = CancelToken()) = 0;

    // The process-wide steady clock.
    static Clock &steady();
};
