#pragma once

#include "Core/Async/AsyncEvent.h"

#include <QCoroTask>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// An unbounded first-in, first-out stream between threads. Any thread may
// push and finish; one consumer takes the items, either by awaiting next()
// (resumed on its own thread's event loop) or, on a thread without an event
// loop, with takeAll() after the notifier told it that something arrived.
// Copies share one queue.
template<typename T>
class AsyncQueue
{
public:
    AsyncQueue() : m_state(std::make_shared<State>()) {}

    // Ignored once the queue is finished.
    void push(T item) const
    {
        std::optional<AsyncEvent> waiter;
        std::function<void()> notifier;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->finished)
                return;
            m_state->items.push_back(std::move(item));
            waiter.swap(m_state->waiter);
            notifier = m_state->notifier;
        }
        wake(waiter, notifier);
    }

    // No more items; the consumer still gets those already pushed.
    void finish() const
    {
        std::optional<AsyncEvent> waiter;
        std::function<void()> notifier;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->finished)
                return;
            m_state->finished = true;
            waiter.swap(m_state->waiter);
            notifier = m_state->notifier;
        }
        wake(waiter, notifier);
    }

    bool isFinished() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->finished;
    }

    // Nothing waiting to be taken (more may arrive at any time).
    bool isEmpty() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->items.empty();
    }

    // The next item; none once the queue is finished and empty.
    QCoro::Task<std::optional<T>> next() const
    {
        const auto state = m_state;
        while (true) {
            AsyncEvent arrived;
            {
                std::lock_guard lock(state->mutex);
                if (!state->items.empty()) {
                    T item = std::move(state->items.front());
                    state->items.pop_front();
                    co_return std::optional<T>(std::move(item));
                }
                if (state->finished)
                    co_return std::nullopt;
                state->waiter = arrived;
            }
            co_await arrived.wait();
        }
    }

    // The next item if one is queued, without waiting.
    std::optional<T> tryTake() const
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->items.empty())
            return std::nullopt;
        T item = std::move(m_state->items.front());
        m_state->items.pop_front();
        return item;
    }

    // Everything queued so far, without waiting.
    std::deque<T> takeAll() const
    {
        std::lock_guard lock(m_state->mutex);
        std::deque<T> items;
        items.swap(m_state->items);
        return items;
    }

    // Called on the pushing thread after each push and after finish(); for a
    // consumer that waits on something other than an event loop.
    void setNotifier(std::function<void()> notifier) const
    {
        std::lock_guard lock(m_state->mutex);
        m_state->notifier = std::move(notifier);
    }

private:
    struct State
    {
        std::mutex mutex;
        std::deque<T> items;
        bool finished = false;
        std::optional<AsyncEvent> waiter;
        std::function<void()> notifier;
    };

    static void wake(const std::optional<AsyncEvent> &waiter, const std::function<void()> &notifier)
    {
        if (waiter)
            waiter->set();
        if (notifier)
            notifier();
    }

    std::shared_ptr<State> m_state;
};
