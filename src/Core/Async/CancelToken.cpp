#include "Core/Async/CancelToken.h"

#include <map>
#include <mutex>

struct CancelTokenState
{
    std::mutex mutex;
    bool cancelled = false;
    quint64 nextId = 1;
    std::map<quint64, std::function<void()>> callbacks;
    AsyncEvent event;
    CancelRegistration parentRegistration; // keeps a child linked to its parent
};

CancelRegistration::CancelRegistration(std::weak_ptr<CancelTokenState> state, quint64 id)
    : m_state(std::move(state)), m_id(id)
{
}

CancelRegistration::CancelRegistration(CancelRegistration &&other) noexcept
    : m_state(std::move(other.m_state)), m_id(other.m_id)
{
    other.m_id = 0;
}

CancelRegistration &CancelRegistration::operator=(CancelRegistration &&other) noexcept
{
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

CancelRegistration::~CancelRegistration() { reset(); }

void CancelRegistration::reset()
{
    if (m_id == 0)
        return;
    if (auto state = m_state.lock()) {
        std::lock_guard lock(state->mutex);
        state->callbacks.erase(m_id);
    }
    m_state.reset();
    m_id = 0;
}

CancelToken::CancelToken() : m_state(std::make_shared<CancelTokenState>()) {}

void CancelToken::cancel() const
{
    std::map<quint64, std::function<void()>> callbacks;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->cancelled)
            return;
        m_state->cancelled = true;
        callbacks.swap(m_state->callbacks);
    }
    m_state->event.set();
    // Outside the lock: a callback may cancel other tokens or register again.
    for (auto &entry : callbacks)
        entry.second();
}

bool CancelToken::isCancelled() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->cancelled;
}

CancelRegistration CancelToken::onCancel(std::function<void()> callback) const
{
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled) {
            const quint64 id = m_state->nextId++;
            m_state->callbacks.emplace(id, std::move(callback));
            return CancelRegistration(m_state, id);
        }
    }
    callback();
    return {};
}

AsyncEvent::Awaiter CancelToken::cancelled() const { return m_state->event.wait(); }

CancelToken CancelToken::child() const
{
    CancelToken child;
    std::weak_ptr<CancelTokenState> weakChild = child.m_state;
    auto registration = onCancel([weakChild] {
        if (auto state = weakChild.lock()) {
            CancelToken token;
            token.m_state = state;
            token.cancel();
        }
    });
    std::lock_guard lock(child.m_state->mutex);
    child.m_state->parentRegistration = std::move(registration);
    return child;
}

void CancelToken::throwIfCancelled() const
{
    if (isCancelled())
        throw OperationCancelled();
}
