#include "Core/Async/AsyncEvent.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <mutex>
#include <vector>

namespace {

// One plain QObject per thread that has awaited an event: resumptions are
// posted to it so that they run on that thread's event loop.
QObject *resumeContextForCurrentThread()
{
    thread_local std::unique_ptr<QObject> context;
    if (!context)
        context = std::make_unique<QObject>();
    return context.get();
}

struct Waiter
{
    std::coroutine_handle<> handle;
    QPointer<QObject> context;
};

} // namespace

struct AsyncEventState
{
    std::mutex mutex;
    bool isSet = false;
    std::vector<Waiter> waiters;
};

AsyncEvent::AsyncEvent() : m_state(std::make_shared<AsyncEventState>()) {}

void AsyncEvent::set() const
{
    std::vector<Waiter> waiters;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->isSet)
            return;
        m_state->isSet = true;
        waiters.swap(m_state->waiters);
    }
    for (const Waiter &waiter : waiters) {
        if (!waiter.context)
            continue; // the waiting thread is gone
        auto handle = waiter.handle;
        QMetaObject::invokeMethod(waiter.context.data(), [handle] { handle.resume(); },
                                  Qt::QueuedConnection);
    }
}

bool AsyncEvent::isSet() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->isSet;
}

AsyncEvent::Awaiter AsyncEvent::wait() const { return Awaiter(m_state); }

AsyncEvent::Awaiter::Awaiter(std::shared_ptr<AsyncEventState> state) : m_state(std::move(state)) {}

bool AsyncEvent::Awaiter::await_ready() const noexcept
{
    std::lock_guard lock(m_state->mutex);
    return m_state->isSet;
}

bool AsyncEvent::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    QObject *context = resumeContextForCurrentThread();
    std::lock_guard lock(m_state->mutex);
    if (m_state->isSet)
        return false; // set meanwhile: carry on without suspending
    m_state->waiters.push_back({handle, context});
    return true;
}
