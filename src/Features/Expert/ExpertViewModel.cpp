#include "Features/Expert/ExpertViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterAnalyses.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/SideSessions.h"
#include "Features/Expert/ExpertItemCommand.h"
#include "Features/Expert/ExpertMenuPath.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"

#include <QSet>

#include <algorithm>

namespace {

const QSet<QString> &portCheckedMenus()
{
    static const QSet<QString> menus{QStringLiteral("/interface bridge port"), QStringLiteral("/ip address"),
                                     QStringLiteral("/ip dhcp-client"), QStringLiteral("/interface pppoe-client")};
    return menus;
}

bool namesMissingMenu(const QString &description)
{
    return description.contains(QLatin1String("bad command name"))
           || description.contains(QLatin1String("no such command"));
}

} // namespace

// Held by every task for its whole run, so that a released view model lives
// until its tasks have ended.
class ExpertViewModel::TaskGuard
{
public:
    explicit TaskGuard(ExpertViewModel *viewModel) : m_viewModel(viewModel) { ++viewModel->m_runningTasks; }
    ~TaskGuard() { m_viewModel->taskEnded(); }
    TaskGuard(const TaskGuard &) = delete;
    TaskGuard &operator=(const TaskGuard &) = delete;

private:
    ExpertViewModel *m_viewModel;
};

QString ExpertViewModel::missingMenuText()
{
    return QStringLiteral("Diesen Bereich gibt es auf deinem Router nicht. Meist fehlt ein RouterOS-Paket "
                          "(z.B. hotspot): \"/system package print\" zeigt verfügbare, nicht installierte Pakete "
                          "mit Flag A.");
}

QString ExpertViewModel::backupStep() { return QStringLiteral("Erstelle Sicherung…"); }
QString ExpertViewModel::sendStep() { return QStringLiteral("Sende Befehl an den Router…"); }
QString ExpertViewModel::removeStep() { return QStringLiteral("Lösche Eintrag…"); }

ExpertViewModel::ExpertViewModel(RouterAccess *connectionService, BackupService backupService)
    : m_connectionService(connectionService), m_backupService(std::move(backupService))
{
    // Another router: the old state does not show for it. A disconnect
    // alone keeps it, for the same router coming back.
    if (m_connectionService)
        connect(m_connectionService, &RouterAccess::routerChanged, this, &ExpertViewModel::forgetRouterData);
}

ExpertViewModel::Owner ExpertViewModel::make(RouterAccess *connectionService, BackupService backupService)
{
    return Owner(new ExpertViewModel(connectionService, std::move(backupService)));
}

ExpertViewModel::~ExpertViewModel() = default;

RouterAccess *ExpertViewModel::connectionService() const { return m_connectionService; }

void ExpertViewModel::release()
{
    m_released = true;
    if (m_runningTasks == 0)
        delete this;
}

void ExpertViewModel::taskEnded()
{
    --m_runningTasks;
    if (m_released && m_runningTasks == 0)
        deleteLater();
}

// --- Router changes ----------------------------------------------------------

// Another router: nothing read from the previous one stays, not even the
// menu, whose list the user would take for this router's.
void ExpertViewModel::forgetRouterData()
{
    ++m_menuGeneration;
    set(m_selectedSchema, std::nullopt, menuGroup);
    if (!m_items.isEmpty()) {
        m_items.clear();
        touch(itemsGroup);
    }
    set(m_isLoading, false, itemsGroup);
    set(m_loadError, std::nullopt, itemsGroup);
    set(m_crossReferenceOptions, QMap<QString, QStringList>(), pickListsGroup);
    set(m_liveInterfaceNames, QStringList(), pickListsGroup);
    set(m_pendingRemoval, std::nullopt, removalGroup);
    set(m_actionError, std::nullopt, mqttGroup);
    set(m_isPublishingMQTT, false, mqttGroup);
    if (m_hotspotUnlock)
        m_hotspotUnlock->setIsBlocked(false);
    clearForm();
    announce();
}

// --- Announcing ------------------------------------------------------------------

void ExpertViewModel::announce()
{
    static constexpr std::pair<Group, void (ExpertViewModel::*)()> groups[] = {
        {menuGroup, &ExpertViewModel::menuChanged},
        {itemsGroup, &ExpertViewModel::itemsChanged},
        {pickListsGroup, &ExpertViewModel::pickListsChanged},
        {formGroup, &ExpertViewModel::formChanged},
        {changeStateGroup, &ExpertViewModel::changeStateChanged},
        {removalGroup, &ExpertViewModel::removalChanged},
        {mqttGroup, &ExpertViewModel::mqttChanged},
    };
    for (const auto &[group, signal] : groups) {
        if (!(m_unannounced & group))
            continue;
        m_unannounced &= ~unsigned(group);
        Q_EMIT(this->*signal)();
    }
}

// --- Published setters ---------------------------------------------------------

void ExpertViewModel::clearSelectedSchema()
{
    ++m_menuGeneration;
    set(m_isLoading, false, itemsGroup);
    set(m_selectedSchema, std::nullopt, menuGroup);
    announce();
}

void ExpertViewModel::setCustomMenuPath(const QString &path)
{
    set(m_customMenuPath, path, menuGroup);
    announce();
}

std::optional<QString> ExpertViewModel::customMenuPathToOpen() const
{
    return ExpertMenuPath::normalized(m_customMenuPath);
}

void ExpertViewModel::setRequestedPackage(const std::optional<QString> &package)
{
    set(m_requestedPackage, package, menuGroup);
    announce();
}

void ExpertViewModel::clearApplyError()
{
    set(m_applyError, std::nullopt, changeStateGroup);
    announce();
}

void ExpertViewModel::setPendingRemoval(const std::optional<RouterOSMenuItem> &item)
{
    set(m_pendingRemoval, item, removalGroup);
    announce();
}

void ExpertViewModel::setPublishingMQTT(bool publishing)
{
    set(m_isPublishingMQTT, publishing, mqttGroup);
    announce();
}

void ExpertViewModel::setAcknowledgedInterfacePortConflict(bool acknowledged)
{
    set(m_acknowledgedInterfacePortConflict, acknowledged, formGroup);
    announce();
}

DeviceModeUnlock *ExpertViewModel::hotspotUnlock()
{
    if (!m_hotspotUnlock) {
        m_hotspotUnlock = new DeviceModeUnlock(QStringLiteral("hotspot"), m_connectionService, m_backupService, this);
        const QPointer<ExpertViewModel> self(this);
        m_hotspotUnlock->setOnUnlocked([self]() -> QCoro::Task<void> {
            if (self)
                co_await self->reloadItems();
        });
    }
    return m_hotspotUnlock;
}

// --- Menu and items -----------------------------------------------------------

void ExpertViewModel::open(const RouterOSMenuSchema &schema)
{
    ++m_menuGeneration;
    set(m_selectedSchema, schema, menuGroup);
    if (!m_items.isEmpty()) {
        m_items.clear();
        touch(itemsGroup);
    }
    set(m_loadError, std::nullopt, itemsGroup);
    set(m_actionError, std::nullopt, mqttGroup);
    // A publish sheet belongs to the brokers' list it was opened from.
    set(m_isPublishingMQTT, false, mqttGroup);
    hotspotUnlock()->setIsBlocked(false);
    auto task = reloadItems(); // announces the change
    Q_UNUSED(task);
}

void ExpertViewModel::openCustomPath()
{
    const std::optional<QString> path = customMenuPathToOpen();
    if (path)
        open(ExpertMenuPath::customSchema(*path));
}

QCoro::Task<void> ExpertViewModel::reloadItems()
{
    if (!m_selectedSchema)
        co_return;
    const TaskGuard guard(this);
    const RouterOSMenuSchema schema = *m_selectedSchema;
    const quint64 generation = m_menuGeneration;
    const QPointer<RouterAccess> service = m_connectionService;
    set(m_isLoading, true, itemsGroup);
    set(m_loadError, std::nullopt, itemsGroup);
    // The read goes out before the change is announced: the router answers
    // while the screen builds the menu's pane. A hotspot menu is read only
    // once its check is done.
    const bool checksHotspot = schema.menuPath.startsWith(QLatin1String("/ip hotspot"));
    std::optional<QCoro::Task<RouterOSMenuItemList>> read;
    if (service && !checksHotspot)
        read = service->fetchMenuItems(schema.menuPath);
    announce();

    if (checksHotspot) {
        auto check = hotspotUnlock()->check();
        co_await check;
        if (generation != m_menuGeneration)
            co_return;
    }

    std::exception_ptr failure;
    RouterOSMenuItemList items;
    try {
        if (!service)
            throw RouterOSError::notConnected();
        if (!read)
            read = service->fetchMenuItems(schema.menuPath);
        items = co_await std::move(*read);
    } catch (...) {
        failure = std::current_exception();
    }
    if (generation != m_menuGeneration)
        co_return; // another menu is shown now
    if (failure) {
        const QString description = describeError(failure);
        set(m_loadError, namesMissingMenu(description) ? missingMenuText() : description, itemsGroup);
    } else {
        m_items = std::move(items);
        touch(itemsGroup);
    }
    set(m_isLoading, false, itemsGroup);
    announce();

    co_await loadCrossReferenceOptions(schema, generation);
    co_await loadLiveInterfaceNames(schema, generation);
}

QCoro::Task<void> ExpertViewModel::loadCrossReferenceOptions(RouterOSMenuSchema schema, quint64 generation)
{
    for (const RouterOSFieldSchema &field : schema.fields) {
        if (field.kind.type() != RouterOSFieldSchema::Kind::Type::menuItemPick || field.kind.menuPath().isEmpty()
            || field.kind.valueField().isEmpty())
            continue;
        QStringList options;
        try {
            if (!m_connectionService)
                throw RouterOSError::notConnected();
            const std::optional<RouterOSMenuItemList> read =
                co_await m_connectionService->fetchMenuItemsOfThisRouter(field.kind.menuPath());
            if (!read)
                co_return; // read from another router
            const RouterOSMenuItemList &items = *read;
            QSet<QString> seen;
            for (const RouterOSMenuItem &item : items) {
                const std::optional<QString> value = item.field(field.kind.valueField());
                if (value && !seen.contains(*value)) {
                    seen.insert(*value);
                    options << *value;
                }
            }
            std::sort(options.begin(), options.end());
        } catch (...) {
            options.clear();
        }
        if (generation != m_menuGeneration)
            co_return;
        if (!m_crossReferenceOptions.contains(field.kind.menuPath())
            || m_crossReferenceOptions.value(field.kind.menuPath()) != options) {
            m_crossReferenceOptions.insert(field.kind.menuPath(), options);
            touch(pickListsGroup);
        }
        announce();
    }
}

QCoro::Task<void> ExpertViewModel::loadLiveInterfaceNames(RouterOSMenuSchema schema, quint64 generation)
{
    const bool hasInterfaceField = std::any_of(schema.fields.cbegin(), schema.fields.cend(), [](const auto &field) {
        return field.kind.type() == RouterOSFieldSchema::Kind::Type::interfacePick;
    });
    if (!hasInterfaceField)
        co_return;
    QStringList names;
    try {
        if (!m_connectionService)
            throw RouterOSError::notConnected();
        const std::optional<RouterOSMenuItemList> items =
            co_await m_connectionService->fetchMenuItemsOfThisRouter(QStringLiteral("/interface"));
        if (!items)
            co_return; // read from another router
        for (const RouterOSMenuItem &item : *items) {
            if (const std::optional<QString> name = item.field(QStringLiteral("name")))
                names << *name;
        }
        std::sort(names.begin(), names.end());
    } catch (...) {
        names.clear();
    }
    if (generation != m_menuGeneration)
        co_return;
    set(m_liveInterfaceNames, names, pickListsGroup);
    announce();
}

QCoro::Task<std::optional<RouterOSMenuItem>> ExpertViewModel::fetchItem(QString menuPath, QString itemID)
{
    const QPointer<RouterAccess> service = m_connectionService;
    if (!service)
        throw RouterOSError::notConnected();
    const RouterOSMenuItemList items = co_await service->fetchMenuItems(menuPath);
    for (const RouterOSMenuItem &item : items) {
        if (item.id == itemID)
            co_return RouterOSMenuItem(item.id, item.toMap());
    }
    co_return std::nullopt;
}

QCoro::Task<QString> ExpertViewModel::uploadHotspotLoginPage(QList<HotspotLoginPage::File> files, QString folder)
{
    const TaskGuard guard(this);
    // Files beside the configuration: no backup, but the bracket and the
    // check that they reach the router the user chose.
    RouterChange change(m_connectionService.data(), m_backupService);
    change.start(1, RouterChange::Backup::none);
    QString placed;
    std::exception_ptr failure;
    try {
        SideSessions sessions(change.router());
        placed = co_await sessions.uploadHotspotLoginPage(std::move(files), std::move(folder));
        change.check();
    } catch (...) {
        failure = std::current_exception();
    }
    change.finish(failure);
    if (failure)
        std::rethrow_exception(failure);
    co_return placed;
}

QCoro::Task<bool> ExpertViewModel::runMQTT(QString action, QMap<QString, QString> arguments, QString menuPath)
{
    const TaskGuard guard(this);
    const RouterOSCommand command(menuPath, RouterOSCommand::Operation::run(action), arguments,
                                  QStringLiteral("MQTT ") + action);
    QCoro::Task<bool> write = writeToRouter({command}, false, sendStep(), Outcome::action);
    const bool accepted = co_await write;
    if (accepted)
        co_await reloadItems();
    co_return accepted;
}

QCoro::Task<bool> ExpertViewModel::writeToRouter(QList<RouterOSCommand> commands, bool lastViaSSH, QString step,
                                                 Outcome outcome)
{
    const TaskGuard guard(this);
    const bool changesConfiguration = outcome == Outcome::apply;
    RouterChange change(m_connectionService.data(), m_backupService, this,
                        [this, outcome](const RouterChange::State &state) {
                            set(m_isApplying, state.isRunning, changeStateGroup);
                            set(m_applyStep, state.progress.currentStep, changeStateGroup);
                            if (outcome == Outcome::apply)
                                set(m_applyError, state.error, changeStateGroup);
                            else
                                set(m_actionError, state.error, mqttGroup);
                            announce();
                        });
    change.start(1, changesConfiguration ? RouterChange::Backup::whenDue : RouterChange::Backup::none);
    std::exception_ptr failure;
    try {
        co_await change.backUpIfDue(backupStep(), backupStep());
        change.setStep(step);
        for (qsizetype index = 0; index < commands.size(); ++index) {
            if (lastViaSSH && index == commands.size() - 1)
                co_await change.sendViaSSH(commands.at(index));
            else
                co_await change.send(commands.at(index));
        }
        change.completeStep();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return change.finish(failure) && !failure;
}

// --- The form -------------------------------------------------------------------

// A form opened or closed starts without the last one's error and port check.
void ExpertViewModel::resetPortConflictWatch()
{
    set(m_applyError, std::nullopt, changeStateGroup);
    set(m_interfacePortConflict, std::nullopt, formGroup);
    set(m_isCheckingInterfacePortConflict, false, formGroup);
    set(m_acknowledgedInterfacePortConflict, false, formGroup);
    ++m_interfacePortConflictGeneration;
}

void ExpertViewModel::startNewItem()
{
    if (!m_selectedSchema)
        return;
    set(m_editingItem, RouterOSMenuItem{}, formGroup);
    set(m_formValues, ExpertItemCommand::defaultValues(*m_selectedSchema), formGroup);
    set(m_extraFields, QList<ExtraField>(), formGroup);
    resetPortConflictWatch();
    announce();
}

void ExpertViewModel::startEditing(const RouterOSMenuItem &item)
{
    if (!m_selectedSchema)
        return;
    set(m_editingItem, item, formGroup);
    set(m_formValues, ExpertItemCommand::formValues(*m_selectedSchema, item), formGroup);
    set(m_extraFields, ExpertItemCommand::extraFields(*m_selectedSchema, item), formGroup);
    resetPortConflictWatch();
    announce();
}

void ExpertViewModel::clearForm()
{
    set(m_editingItem, std::nullopt, formGroup);
    set(m_formValues, QMap<QString, QString>(), formGroup);
    set(m_extraFields, QList<ExtraField>(), formGroup);
    resetPortConflictWatch();
}

void ExpertViewModel::cancelEditing()
{
    clearForm();
    announce();
}

void ExpertViewModel::setFormValue(const QString &key, const QString &value)
{
    if (!m_editingItem)
        return;
    // A field typed into for the first time is in the form now, also with
    // the value it showed.
    if (!m_formValues.contains(key) || m_formValues.value(key) != value) {
        m_formValues.insert(key, value);
        touch(formGroup);
    }
    announce();
}

void ExpertViewModel::addExtraField()
{
    if (!m_editingItem)
        return;
    m_extraFields.append(ExtraField::make());
    touch(formGroup);
    announce();
}

void ExpertViewModel::setExtraFieldKey(const QUuid &id, const QString &key)
{
    for (ExtraField &row : m_extraFields) {
        if (row.id == id && row.key != key) {
            row.key = key;
            touch(formGroup);
        }
    }
    announce();
}

void ExpertViewModel::setExtraFieldValue(const QUuid &id, const QString &value)
{
    for (ExtraField &row : m_extraFields) {
        if (row.id == id && row.value != value) {
            row.value = value;
            touch(formGroup);
        }
    }
    announce();
}

void ExpertViewModel::removeExtraField(const QUuid &id)
{
    if (m_extraFields.removeIf([&id](const ExtraField &row) { return row.id == id; }) > 0)
        touch(formGroup);
    announce();
}

std::optional<RouterOSCommand> ExpertViewModel::pendingCommand() const
{
    if (!m_selectedSchema || !m_editingItem)
        return std::nullopt;
    return ExpertItemCommand::pending(*m_selectedSchema, *m_editingItem, m_formValues, m_extraFields);
}

std::optional<QString> ExpertViewModel::editingItemProblem() const
{
    if (!m_selectedSchema || !m_editingItem || m_editingItem->id.isEmpty())
        return std::nullopt;
    return ExpertItemCommand::identityProblem(*m_selectedSchema, *m_editingItem);
}

QList<QUuid> ExpertViewModel::invalidExtraFieldIds() const
{
    if (!m_editingItem)
        return {};
    return ExpertItemCommand::rowsWithInvalidKeys(*m_editingItem, m_extraFields);
}

bool ExpertViewModel::canSave() const
{
    return !m_isApplying && pendingCommand() && !hasUnresolvedInterfacePortConflict()
           && invalidExtraFieldIds().isEmpty();
}

std::optional<QString> ExpertViewModel::interfaceFieldKey() const
{
    if (!m_selectedSchema || !portCheckedMenus().contains(m_selectedSchema->menuPath))
        return std::nullopt;
    for (const RouterOSFieldSchema &field : m_selectedSchema->fields) {
        if (field.kind.type() == RouterOSFieldSchema::Kind::Type::interfacePick)
            return field.key;
    }
    return std::nullopt;
}

bool ExpertViewModel::hasUnresolvedInterfacePortConflict() const
{
    return m_interfacePortConflict && !m_acknowledgedInterfacePortConflict;
}

void ExpertViewModel::checkInterfacePortConflict()
{
    const std::optional<QString> key = interfaceFieldKey();
    if (!key)
        return;
    const QString interfaceName = m_formValues.value(*key);
    set(m_acknowledgedInterfacePortConflict, false, formGroup);
    set(m_interfacePortConflict, std::nullopt, formGroup);
    if (interfaceName.isEmpty()) {
        announce();
        return;
    }
    set(m_isCheckingInterfacePortConflict, true, formGroup);
    const qint64 generation = ++m_interfacePortConflictGeneration;
    announce();
    auto task = watchPortConflict(interfaceName, generation);
    Q_UNUSED(task);
}

QCoro::Task<void> ExpertViewModel::watchPortConflict(QString interfaceName, qint64 generation)
{
    const TaskGuard guard(this);
    std::optional<PortConflict> conflict;
    try {
        if (!m_connectionService)
            throw RouterOSError::notConnected();
        conflict = co_await RouterAnalyses(*m_connectionService).checkPortConflict(interfaceName, false);
    } catch (...) {
        conflict.reset(); // a failed check is silent: the form stays savable
    }
    if (generation != m_interfacePortConflictGeneration)
        co_return;
    set(m_interfacePortConflict, conflict, formGroup);
    set(m_isCheckingInterfacePortConflict, false, formGroup);
    announce();
}

QCoro::Task<void> ExpertViewModel::saveEditingItem()
{
    const std::optional<RouterOSCommand> command = pendingCommand();
    if (!command || !invalidExtraFieldIds().isEmpty())
        co_return;
    const TaskGuard guard(this);
    const bool viaSSH = m_selectedSchema && m_selectedSchema->writesRequireSSH;
    QList<RouterOSCommand> commands;
    if (m_interfacePortConflict && m_acknowledgedInterfacePortConflict)
        commands = m_interfacePortConflict->resolutionCommandsIncludingBridgeDetach();
    commands.append(*command);
    QCoro::Task<bool> write = writeToRouter(commands, viaSSH, sendStep(), Outcome::apply);
    const bool written = co_await write;
    if (!written)
        co_return;
    cancelEditing();
    co_await reloadItems();
}

QCoro::Task<void> ExpertViewModel::confirmRemoval(RouterOSMenuItem item)
{
    if (!m_selectedSchema)
        co_return;
    const TaskGuard guard(this);
    const RouterOSMenuSchema schema = *m_selectedSchema;
    if (const std::optional<QString> problem = ExpertItemCommand::identityProblem(schema, item)) {
        set(m_applyError, problem, changeStateGroup);
        announce();
        co_return;
    }
    QCoro::Task<bool> write = writeToRouter({ExpertItemCommand::removal(schema, item)}, false, removeStep(),
                                            Outcome::apply);
    const bool removed = co_await write;
    if (!removed)
        co_return;
    set(m_pendingRemoval, std::nullopt, removalGroup);
    announce();
    co_await reloadItems();
}
