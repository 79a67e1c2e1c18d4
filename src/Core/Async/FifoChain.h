#pragma once

#include "Core/Async/AsyncEvent.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <mutex>
#include <type_traits>

// Runs jobs one at a time in the order they were handed in. A job starts only
// after the previous one has ended, whether it succeeded or failed; its
// result or exception goes to its own caller alone.
class FifoChain
{
public:
    template<typename Job, typename T = typename std::invoke_result_t<Job &>::value_type>
    QCoro::Task<T> run(Job job)
    {
        return runTask<T>(std::function<QCoro::Task<T>()>(std::move(job)));
    }

private:
    template<typename T>
    QCoro::Task<T> runTask(std::function<QCoro::Task<T>()> job)
    {
        // Only this first, synchronous part touches the chain itself, so the
        // chain may go away while jobs are still waiting their turn.
        std::optional<AsyncEvent> previous;
        AsyncEvent mine;
        {
            std::lock_guard lock(m_mutex);
            previous = m_tail;
            m_tail = mine;
        }
        if (previous)
            co_await previous->wait();

        struct Release
        {
            AsyncEvent event;
            ~Release() { event.set(); }
        } release{mine};
        co_return co_await job();
    }

    std::mutex m_mutex;
    std::optional<AsyncEvent> m_tail;
};
