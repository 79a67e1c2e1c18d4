#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/SideSessions.h"

#include <QCoreApplication>

QString DeviceModeUnlock::notConfirmedMessage()
{
    return QStringLiteral("Am Router nicht rechtzeitig bestätigt. Es wurde nichts geändert.");
}

QString DeviceModeUnlock::stillBlockedMessage()
{
    return QStringLiteral("Der Router ist wieder erreichbar, die Funktion ist aber weiterhin gesperrt. "
                          "Wurde am Router bestätigt?");
}

QString DeviceModeUnlock::notBackMessage()
{
    return QStringLiteral("Der Router ist nach dem Neustart nicht wieder erreichbar.");
}

DeviceModeUnlock::DeviceModeUnlock(const QString &feature, RouterAccess *connectionService,
                                   BackupService backupService, QObject *parent)
    : QObject(parent), m_feature(feature), m_connectionService(connectionService),
      m_backupService(std::move(backupService))
{
}

DeviceModeUnlock::~DeviceModeUnlock()
{
    if (m_task)
        m_task->cancel();
}

void DeviceModeUnlock::setIsBlocked(bool blocked)
{
    m_isBlocked = blocked;
    Q_EMIT blockedChanged();
}

void DeviceModeUnlock::setState(const State &state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

QCoro::Task<bool> DeviceModeUnlock::check()
{
    const QPointer<DeviceModeUnlock> self(this);
    const QPointer<RouterAccess> service = m_connectionService;
    if (!service || !service->hasActiveTransport())
        co_return false;
    RouterOSMenuItemList items;
    bool read = true;
    try {
        items = co_await service->fetchMenuItems(QString(menuPath));
    } catch (...) {
        read = false;
    }
    if (!self || !read || items.isEmpty())
        co_return false;
    const std::optional<QString> value = items.first().field(m_feature);
    setIsBlocked(value && (*value == QLatin1String("no") || *value == QLatin1String("false")));
    co_return true;
}

void DeviceModeUnlock::start()
{
    if (m_task)
        m_task->cancel();
    const CancelToken token;
    m_task = token;
    setState(State::preparing());
    run(token);
}

void DeviceModeUnlock::cancel()
{
    if (m_task)
        m_task->cancel();
    m_task.reset();
    setState(State::idle());
}

void DeviceModeUnlock::showRouterLine(const QString &line, const CancelToken &token)
{
    if (token.isCancelled())
        return;
    if (m_state.is(State::Case::preparing) || m_state.is(State::Case::waitingForButton))
        setState(State::waitingForButton(line));
}

QCoro::Task<void> DeviceModeUnlock::run(CancelToken token)
{
    const QPointer<DeviceModeUnlock> self(this);
    const QString setting = m_feature + QStringLiteral("=yes");
    // Output arrives on the session's thread; it is shown on this one.
    const auto onOutput = [self, token](QString line) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, token, line] {
            if (self)
                self->showRouterLine(line, token);
        });
    };

    // The backup and the request; the bracket closes before the router
    // restarts, so that the connection's watch brings it back.
    RouterChange change(m_connectionService.data(), m_backupService, this);
    change.start(1);
    std::exception_ptr failure;
    bool confirmed = false;
    try {
        co_await change.backUpIfDue();
        // Cancelled while the backup ran: nothing is sent to the router.
        if (!token.isCancelled()) {
            SideSessions sessions(change.router());
            confirmed = co_await sessions.requestDeviceModeChange(setting, onOutput, token);
            change.check();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    const bool here = change.finish(failure);
    // A cancelled flow publishes nothing more; cancel() has shown idle.
    if (!here || !self || token.isCancelled())
        co_return;
    if (failure) {
        setState(State::failed(describeError(failure)));
        co_return;
    }
    if (!confirmed) {
        setState(State::failed(notConfirmedMessage()));
        co_return;
    }
    setState(State::restarting());
    co_await waitForRouterAndRecheck(token);
}

QCoro::Task<void> DeviceModeUnlock::waitForRouterAndRecheck(CancelToken token)
{
    const QPointer<DeviceModeUnlock> self(this);
    const QPointer<RouterAccess> service = m_connectionService;
    if (!service)
        co_return;
    Clock &clock = service->clock();
    // The router restarts meanwhile; the connection service's reconnection
    // brings the transport back, and the checks succeed from then on.
    for (int attempt = 0; attempt < recheckCount; ++attempt) {
        co_await clock.sleep(recheckPause, token);
        if (!self || token.isCancelled())
            co_return;
        const bool answered = co_await check();
        if (!self || token.isCancelled())
            co_return;
        if (!answered)
            continue;
        if (m_isBlocked) {
            setState(State::failed(stillBlockedMessage()));
        } else {
            setState(State::idle());
            if (m_onUnlocked) {
                const std::function<QCoro::Task<void>()> onUnlocked = m_onUnlocked;
                co_await onUnlocked();
            }
        }
        co_return;
    }
    setState(State::failed(notBackMessage()));
}
