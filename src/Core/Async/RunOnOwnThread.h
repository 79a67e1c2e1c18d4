#pragma once

#include "Core/Async/AsyncEvent.h"

#include <QCoroTask>
#include <QObject>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace RunOnOwnThreadDetail {

template<typename T>
struct State
{
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    AsyncEvent threadEnded;
};

} // namespace RunOnOwnThreadDetail

// Starts a new thread with an event loop of its own, runs the coroutine that
// `work()` returns there and ends the thread again once it has finished; the
// awaiting coroutine resumes on its own thread with the work's result or
// exception. For network work that must not share the caller's event loop:
// everything the work makes (sockets, network access managers) belongs to
// the new thread, and its callbacks never wait for the caller. The work must
// not touch objects of the caller's thread; what it captures should be
// owned by it or be safe to share.
template<typename Work, typename T = typename std::invoke_result_t<Work &>::value_type>
QCoro::Task<T> runOnOwnThread(Work work)
{
    auto state = std::make_shared<RunOnOwnThreadDetail::State<T>>();
    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("Kestrune worker"));
    QObject::connect(thread.get(), &QThread::finished, [state] { state->threadEnded.set(); });
    auto *anchor = new QObject;
    anchor->moveToThread(thread.get());
    thread->start();

    QMetaObject::invokeMethod(
        anchor,
        [state, work = std::move(work), anchor]() mutable {
            const auto body = [](std::shared_ptr<RunOnOwnThreadDetail::State<T>> shared, Work job,
                                 QObject *owner) -> QCoro::Task<void> {
                try {
                    if constexpr (std::is_void_v<T>) {
                        co_await job();
                        shared->value = true;
                    } else {
                        T result = co_await job();
                        shared->value.emplace(std::move(result));
                    }
                } catch (...) {
                    shared->error = std::current_exception();
                }
                delete owner;
                QThread::currentThread()->quit();
            };
            body(state, std::move(work), anchor);
        },
        Qt::QueuedConnection);

    co_await state->threadEnded.wait();
    thread->wait();
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*state->value);
}
