#pragma once

#include "Core/Async/AsyncEvent.h"

#include <QCoroTask>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace RunOnWorkerDetail {

template<typename T>
struct State
{
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    AsyncEvent ended;
};

} // namespace RunOnWorkerDetail

// Runs `work` on a thread of `pool` and resumes the awaiting coroutine on its
// own thread's event loop once the work has ended; the work's result or
// exception becomes the task's. For CPU-heavy or blocking work that must not
// hold up the GUI thread. The work runs on another thread: it must not touch
// objects that live on the caller's thread, and what it captures should be
// owned by it (values, implicitly shared Qt containers).
template<typename Work, typename T = std::invoke_result_t<Work &>>
QCoro::Task<T> runOnWorker(Work work, QThreadPool *pool = QThreadPool::globalInstance())
{
    auto state = std::make_shared<RunOnWorkerDetail::State<T>>();
    auto job = std::make_shared<Work>(std::move(work));
    pool->start([state, job]() mutable {
        try {
            if constexpr (std::is_void_v<T>)
                (*job)();
            else
                state->value.emplace((*job)());
        } catch (...) {
            state->error = std::current_exception();
        }
        // Whatever the work captured is released before the caller resumes.
        job.reset();
        state->ended.set();
    });

    co_await state->ended.wait();
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*state->value);
}
