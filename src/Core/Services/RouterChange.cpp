#include "Core/Services/RouterChange.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "Core/Services/SideSessions.h"
#include "Core/Services/TolerantWrites.h"

// The open write bracket, shared with the watch on the owner so that either
// side may close it, once.
struct RouterChange::Bracket
{
    QPointer<RouterAccess> router;
    bool open = false;

    void close()
    {
        if (!open)
            return;
        open = false;
        if (router)
            router->endWrite();
    }
};

QString RouterChange::backupStep() { return QStringLiteral("Sichere aktuelle Konfiguration…"); }

QString RouterChange::backupDoneStep() { return QStringLiteral("Aktuelle Konfiguration gesichert"); }

RouterOSError RouterChange::routerChangedError()
{
    return RouterOSError::transportUnavailable(
        QStringLiteral("Der verbundene Router hat gewechselt. Das Anwenden wurde abgebrochen."));
}

RouterChange::Check RouterChange::sameRouterCheck(const RouterAccess &connection)
{
    return [&connection, generation = connection.routerGeneration()] {
        if (connection.routerGeneration() != generation)
            throw routerChangedError();
    };
}

RouterChange::RouterChange(RouterAccess *router, BackupService backups, QObject *owner, Publish publish)
    : m_router(router), m_backups(std::move(backups)), m_owner(owner), m_hasOwner(owner != nullptr),
      m_publish(std::move(publish)), m_bracket(std::make_shared<Bracket>())
{
    m_bracket->router = router;
}

RouterChange::~RouterChange()
{
    QObject::disconnect(m_ownerGone);
    m_bracket->close();
}

void RouterChange::start(qint64 steps, Backup backup)
{
    if (m_bracket->open)
        return;
    m_hadRouter = m_router != nullptr;
    m_routerGeneration = m_router ? m_router->routerGeneration() : 0;
    m_backupIsDue = backup == Backup::whenDue && m_router && m_router->sessionBackup().sessionBackupIsDue();
    m_state = State{ApplyProgress{steps + (m_backupIsDue ? 1 : 0), 0, std::nullopt, std::nullopt, {}}, true,
                    std::nullopt, false};
    if (m_router) {
        m_router->beginWrite();
        m_bracket->open = true;
    }
    if (m_owner) {
        // A screen that goes away mid-change leaves no bracket open behind it,
        // whenever the change itself resumes.
        const std::weak_ptr<Bracket> bracket = m_bracket;
        m_ownerGone = QObject::connect(m_owner.data(), &QObject::destroyed, [bracket] {
            if (const std::shared_ptr<Bracket> open = bracket.lock())
                open->close();
        });
    }
    publish();
}

void RouterChange::check() const
{
    if (ownerIsGone())
        throw Abandoned{};
    if (!m_router)
        throw RouterOSError::notConnected();
    if (m_router->routerGeneration() != m_routerGeneration)
        throw routerChangedError();
}

bool RouterChange::reachesSameRouter() const
{
    if (!m_hadRouter)
        return true; // nothing to compare with: a change by credentials alone
    return m_router && m_router->routerGeneration() == m_routerGeneration;
}

RouterAccess &RouterChange::router() const
{
    check();
    return *m_router;
}

QCoro::Task<void> RouterChange::backUpIfDue(QString step, QString doneStep)
{
    if (!m_backupIsDue)
        co_return;
    check();
    setStep(step);
    BackupService backups = m_backups;
    co_await backups.ensureSessionBackup(m_router.data());
    check();
    completeStep(doneStep);
}

QCoro::Task<void> RouterChange::send(RouterOSCommand command)
{
    RouterAccess &router = this->router();
    co_await router.apply(std::move(command));
    check();
}

QCoro::Task<void> RouterChange::sendTolerant(RouterOSCommand command)
{
    TolerantWrites writes(*this);
    co_await writes.applyIdempotently(std::move(command));
    check();
}

QCoro::Task<void> RouterChange::sendViaSSH(RouterOSCommand command)
{
    SideSessions sessions(router());
    co_await sessions.applyViaSSH(std::move(command));
    check();
}

QCoro::Task<RouterOSMenuItemList> RouterChange::read(QString menuPath)
{
    RouterAccess &router = this->router();
    const RouterOSMenuItemList items = co_await router.fetchMenuItems(std::move(menuPath));
    check();
    co_return items;
}

void RouterChange::setStep(const QString &label)
{
    m_state.progress.currentStep = label;
    publish();
}

void RouterChange::completeStep(const std::optional<QString> &label)
{
    m_state.progress.complete(label);
    publish();
}

void RouterChange::appendDoneSteps(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    m_state.progress.doneSteps.append(lines);
    publish();
}

bool RouterChange::finish(std::exception_ptr failure)
{
    QObject::disconnect(m_ownerGone);
    m_bracket->close();
    bool abandoned = ownerIsGone();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const Abandoned &) {
            abandoned = true;
        } catch (...) {
        }
    }
    if (abandoned)
        return false;
    if (failure) {
        // Whatever failed once the connection reached another router (a
        // wait it cut short, a refusal of the old one) is told as that.
        if (!reachesSameRouter() && m_router)
            failure = std::make_exception_ptr(routerChangedError());
        if (m_router)
            m_router->noteIfUntrustedSSHHostKey(failure);
        m_state.progress.fail();
        m_state.error = describeError(failure);
    } else {
        m_state.succeeded = true;
    }
    m_state.isRunning = false;
    publish();
    return true;
}

void RouterChange::dropOutcome()
{
    QObject::disconnect(m_ownerGone);
    m_bracket->close();
    m_state = State();
    publish();
}

void RouterChange::publish()
{
    if (m_publish && !ownerIsGone())
        m_publish(m_state);
}
