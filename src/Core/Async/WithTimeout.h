#pragma once

#include "Core/Async/Clock.h"
#include "Core/Models/RouterOSError.h"

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace WithTimeoutDetail {

enum class Outcome { pending, finished, timedOut };

template<typename T>
struct State
{
    std::mutex mutex;
    Outcome outcome = Outcome::pending;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    AsyncEvent operationEnded;

    // The first of completion and time-out to claim the outcome wins.
    bool claim(Outcome claimed)
    {
        std::lock_guard lock(mutex);
        if (outcome != Outcome::pending)
            return false;
        outcome = claimed;
        return true;
    }
};

template<typename T>
QCoro::Task<void> runOperation(std::shared_ptr<State<T>> state,
                               std::function<QCoro::Task<T>(CancelToken)> operation,
                               CancelToken token)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await operation(token);
        } else {
            auto result = co_await operation(token);
            state->value.emplace(std::move(result));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->claim(Outcome::finished);
    state->operationEnded.set();
}

template<typename T>
QCoro::Task<void> runTimer(std::shared_ptr<State<T>> state, Clock &clock,
                           std::chrono::milliseconds limit, CancelToken timerToken,
                           CancelToken operationToken)
{
    const bool elapsed = co_await clock.sleep(limit, timerToken);
    if (elapsed && state->claim(Outcome::timedOut))
        operationToken.cancel();
}

} // namespace WithTimeoutDetail

template<typename T>
QCoro::Task<T> withTimeoutTask(Clock &clock, std::chrono::milliseconds limit,
                               std::function<QCoro::Task<T>(CancelToken)> operation,
                               CancelToken outer);

// Runs `operation` against a time limit on `clock`. When the limit passes
// first, the operation's token is cancelled and, once the operation has
// actually ended, the call fails with RouterOSError::timedOut. It never
// returns while the operation is still running, so nothing the operation uses
// is torn down under it. Cancelling `outer` cancels the operation too.
template<typename Operation,
         typename T = typename std::invoke_result_t<Operation &, CancelToken>::value_type>
QCoro::Task<T> withTimeout(Clock &clock, std::chrono::milliseconds limit, Operation operation,
                           CancelToken outer = CancelToken())
{
    return withTimeoutTask<T>(clock, limit,
                              std::function<QCoro::Task<T>(CancelToken)>(std::move(operation)),
                              std::move(outer));
}

template<typename T>
QCoro::Task<T> withTimeoutTask(Clock &clock, std::chrono::milliseconds limit,
                               std::function<QCoro::Task<T>(CancelToken)> operation,
                               CancelToken outer)
{
    using namespace WithTimeoutDetail;
    auto state = std::make_shared<State<T>>();
    CancelToken operationToken = outer.child();
    CancelToken timerToken;

    runOperation<T>(state, std::move(operation), operationToken);
    runTimer<T>(state, clock, limit, timerToken, operationToken);

    co_await state->operationEnded.wait();
    timerToken.cancel();

    bool timedOut = false;
    {
        std::lock_guard lock(state->mutex);
        timedOut = state->outcome == Outcome::timedOut;
    }
    if (timedOut)
        throw RouterOSError::timedOut(limit);
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*state->value);
}
