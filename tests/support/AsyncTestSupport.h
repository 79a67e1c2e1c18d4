#pragma once

#include <QCoroTask>
#include <QTest>

#include <exception>
#include <functional>
#include <optional>

// Runs a task to its end on a local event loop and hands back its exception,
// or none when it succeeded.
template<typename T>
std::exception_ptr awaitFailure(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    QCoro::waitFor([](QCoro::Task<T> inner, std::exception_ptr &out) -> QCoro::Task<void> {
        try {
            co_await inner;
        } catch (...) {
            out = std::current_exception();
        }
    }(std::move(task), failure));
    return failure;
}

// Spins the event loop until `condition` holds or `timeoutMs` pass.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// The exception behind `failure` as an E, when it is one.
template<typename E>
std::optional<E> exceptionAs(std::exception_ptr failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const E &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}
