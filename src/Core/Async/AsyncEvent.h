#pragma once

#include <coroutine>
#include <memory>

struct AsyncEventState;

// A one-shot event that coroutines can await. Setting it is thread-safe and
// idempotent; every waiter is resumed later from the event loop of the thread
// it was waiting on, never inside set() itself, so setters never run foreign
// code on their own stack.
class AsyncEvent
{
public:
    AsyncEvent();

    void set() const;
    bool isSet() const;

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<AsyncEventState> state);
        bool await_ready() const noexcept;
        bool await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<AsyncEventState> m_state;
    };

    Awaiter wait() const;
    Awaiter operator co_await() const { return wait(); }

private:
    std::shared_ptr<AsyncEventState> m_state;
};
