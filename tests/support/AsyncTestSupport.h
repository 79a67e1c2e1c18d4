#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QMetaObject>
#include <QTest>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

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

// Runs a task to its end on a local event loop and returns its result, or
// rethrows its exception (QCoro::waitFor would wait forever for a task that
// throws).
template<typename T>
T awaitValue(QCoro::Task<T> task)
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr failure;
    QCoro::waitFor([](QCoro::Task<T> inner, auto &out, std::exception_ptr &error) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await inner;
                out = true;
            } else {
                out = co_await inner;
            }
        } catch (...) {
            error = std::current_exception();
        }
    }(std::move(task), value, failure));
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

// Spins the event loop until `condition` holds or `timeoutMs` pass.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Lets what is already posted to this thread's event loop run, and what
// that posts in turn, `rounds` deep: the wait before a check that something
// did NOT happen (a manual clock moved short of a deadline, a dropped
// answer), in place of a fixed pause. Each round ends when a marker posted
// behind everything else has arrived.
inline void drainPostedEvents(int rounds = 8)
{
    for (int round = 0; round < rounds; ++round) {
        bool reached = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&reached] { return reached; }, 5000))
            return; // the event loop is stuck: the check that follows fails
    }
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

// A task left running while the test drives it (a manual clock, a server
// gate); `done` turns true on the test thread when it has ended.
template<typename T>
struct BackgroundTask
{
    bool done = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
};

template<typename T>
std::shared_ptr<BackgroundTask<T>> startInBackground(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<BackgroundTask<T>>();
    [](QCoro::Task<T> inner, std::shared_ptr<BackgroundTask<T>> out) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await inner;
                out->value = true;
            } else {
                out->value = co_await inner;
            }
        } catch (...) {
            out->error = std::current_exception();
        }
        out->done = true;
    }(std::move(task), outcome);
    return outcome;
}
