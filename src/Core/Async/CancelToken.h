#pragma once

#include "Core/Async/AsyncEvent.h"

#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

struct CancelTokenState;

// Removes its callback from the token when destroyed.
class CancelRegistration
{
public:
    CancelRegistration() = default;
    CancelRegistration(std::weak_ptr<CancelTokenState> state, quint64 id);
    CancelRegistration(CancelRegistration &&other) noexcept;
    CancelRegistration &operator=(CancelRegistration &&other) noexcept;
    CancelRegistration(const CancelRegistration &) = delete;
    CancelRegistration &operator=(const CancelRegistration &) = delete;
    ~CancelRegistration();

    void reset();

private:
    std::weak_ptr<CancelTokenState> m_state;
    quint64 m_id = 0;
};

// Cooperative cancellation for coroutines, which cannot be cancelled from the
// outside. Copies share one state; cancelling is thread-safe and idempotent.
class CancelToken
{
public:
    CancelToken();

    void cancel() const;
    bool isCancelled() const;

    // Runs `callback` once on the cancelling thread when the token is
    // cancelled, or at once when it already is. Keep the registration alive
    // for as long as the callback may run.
    [[nodiscard]] CancelRegistration onCancel(std::function<void()> callback) const;

    // Awaitable that completes when the token is cancelled.
    AsyncEvent::Awaiter cancelled() const;

    // A token that is cancelled with this one but can also be cancelled alone.
    CancelToken child() const;

    // Throws OperationCancelled when the token is cancelled.
    void throwIfCancelled() const;

private:
    std::shared_ptr<CancelTokenState> m_state;
};

// Thrown by loops that notice their token was cancelled; callers that cancel
// expect it and drop it.
class OperationCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "operation cancelled"; }
};
