#pragma once

#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/PortConflict.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "Core/Services/BackupService.h"
#include "Features/Expert/ExpertExtraField.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

class RouterAccess;
class DeviceModeUnlock;

// The state of expert mode: the menu shown, its items as the router lists
// them, the pick lists of the item form, the form itself and the one command
// it produces, and the writes (save, removal, MQTT actions) with their step
// texts and errors. GUI thread only; it reaches the router through the
// connection service alone.
//
// Every change of a published field emits the signal of its group (listed
// with the signals) once the change is complete, each group once, and only
// when something of it changed.
//
// Answers that arrive after the user moved on are dropped: item lists of a
// menu that is no longer selected, port checks of an earlier value, and
// everything read from a router other than the connected one.
//
// Running tasks keep the view model alive: owners hand it to release()
// (Owner does that) instead of deleting it.
class ExpertViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString customMenuPath READ customMenuPath WRITE setCustomMenuPath NOTIFY menuChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY itemsChanged)
    Q_PROPERTY(QStringList liveInterfaceNames READ liveInterfaceNames NOTIFY pickListsChanged)
    Q_PROPERTY(bool editingNewItem READ isEditingNewItem NOTIFY formChanged)
    Q_PROPERTY(bool checkingInterfacePortConflict READ isCheckingInterfacePortConflict NOTIFY formChanged)
    Q_PROPERTY(bool acknowledgedInterfacePortConflict READ acknowledgedInterfacePortConflict
                   WRITE setAcknowledgedInterfacePortConflict NOTIFY formChanged)
    Q_PROPERTY(bool applying READ isApplying NOTIFY changeStateChanged)
    Q_PROPERTY(bool publishingMQTT READ isPublishingMQTT WRITE setPublishingMQTT NOTIFY mqttChanged)

public:
    using ExtraField = ExpertExtraField;

    // Deletes the view model once its tasks have ended.
    struct Release
    {
        void operator()(ExpertViewModel *viewModel) const { viewModel->release(); }
    };
    using Owner = std::unique_ptr<ExpertViewModel, Release>;

    // "Diesen Bereich gibt es auf deinem Router nicht. ...": a menu the
    // router does not know, mostly for a missing package.
    static QString missingMenuText();
    // The step texts of a write.
    static QString backupStep();
    static QString sendStep();
    static QString removeStep();

    ExpertViewModel(RouterAccess *connectionService, BackupService backupService);
    static Owner make(RouterAccess *connectionService, BackupService backupService = BackupService());

    RouterAccess *connectionService() const;
    // Deletes the view model now, or when its last running task has ended.
    void release();

    // The menu and its items.
    const std::optional<RouterOSMenuSchema> &selectedSchema() const { return m_selectedSchema; }
    // The expert screen clears it when it shows a guided tool.
    void clearSelectedSchema();
    const QString &customMenuPath() const { return m_customMenuPath; }
    void setCustomMenuPath(const QString &path);
    // The typed path as it would be opened; none while it is no menu path.
    std::optional<QString> customMenuPathToOpen() const;
    const RouterOSMenuItemList &items() const { return m_items; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    const std::optional<QString> &requestedPackage() const { return m_requestedPackage; }
    void setRequestedPackage(const std::optional<QString> &package);
    const QMap<QString, QStringList> &crossReferenceOptions() const { return m_crossReferenceOptions; }
    const QStringList &liveInterfaceNames() const { return m_liveInterfaceNames; }
    // Made on first use, kept for the life of the view model.
    DeviceModeUnlock *hotspotUnlock();

    // The form.
    const std::optional<RouterOSMenuItem> &editingItem() const { return m_editingItem; }
    bool isEditingNewItem() const { return m_editingItem && m_editingItem->id.isEmpty(); }
    const QMap<QString, QString> &formValues() const { return m_formValues; }
    QString formValue(const QString &key) const { return m_formValues.value(key); }
    void setFormValue(const QString &key, const QString &value);
    const QList<ExtraField> &extraFields() const { return m_extraFields; }
    void addExtraField();
    void setExtraFieldKey(const QUuid &id, const QString &key);
    void setExtraFieldValue(const QUuid &id, const QString &value);
    // Removes every row with this id.
    void removeExtraField(const QUuid &id);

    // Writes.
    bool isApplying() const { return m_isApplying; }
    const std::optional<QString> &applyStep() const { return m_applyStep; }
    const std::optional<QString> &applyError() const { return m_applyError; }
    void clearApplyError();
    const std::optional<RouterOSMenuItem> &pendingRemoval() const { return m_pendingRemoval; }
    void setPendingRemoval(const std::optional<RouterOSMenuItem> &item);
    const std::optional<QString> &actionError() const { return m_actionError; }
    bool isPublishingMQTT() const { return m_isPublishingMQTT; }
    void setPublishingMQTT(bool publishing);

    // The port check of the form's interface field.
    const std::optional<PortConflict> &interfacePortConflict() const { return m_interfacePortConflict; }
    bool isCheckingInterfacePortConflict() const { return m_isCheckingInterfacePortConflict; }
    bool acknowledgedInterfacePortConflict() const { return m_acknowledgedInterfacePortConflict; }
    void setAcknowledgedInterfacePortConflict(bool acknowledged);

    // Shows a menu and starts reading its items; returns at once.
    void open(const RouterOSMenuSchema &schema);
    // Opens the typed path as a menu without fields; a path that is no
    // RouterOS menu path opens nothing.
    void openCustomPath();
    // Never fails: failures end in loadError().
    QCoro::Task<void> reloadItems();
    // The item `itemID` of `menuPath` as the router lists it now, with
    // storage of its own; none when the menu no longer has it. Throws
    // RouterOSError (notConnected without a connection). Publishes nothing.
    QCoro::Task<std::optional<RouterOSMenuItem>> fetchItem(QString menuPath, QString itemID);
    // "connect", "disconnect", "clear" and "publish" of the MQTT menus;
    // true when the router accepted it. Failures end in actionError().
    QCoro::Task<bool> runMQTT(QString action, QMap<QString, QString> arguments, QString menuPath);
    // Puts a hotspot login page's files into `folder` on the router, in a
    // session beside the connection; the folder they landed in. Throws
    // RouterOSError (notConnected without a connection).
    QCoro::Task<QString> uploadHotspotLoginPage(QList<HotspotLoginPage::File> files, QString folder);

    void startNewItem();
    void startEditing(const RouterOSMenuItem &item);
    void cancelEditing();
    // What saving would send now; none when nothing changed.
    std::optional<RouterOSCommand> pendingCommand() const;
    // Why the open item can be neither changed nor removed, if so.
    std::optional<QString> editingItemProblem() const;
    // Free rows that would be sent with a key RouterOS does not take.
    QList<QUuid> invalidExtraFieldIds() const;
    // Whether the form may be saved: a command, no unresolved port conflict,
    // no refused key.
    bool canSave() const;
    std::optional<QString> interfaceFieldKey() const;
    bool hasUnresolvedInterfacePortConflict() const;
    // Starts the check of the port in the interface field; returns at once.
    void checkInterfacePortConflict();
    // Never fail: failures end in applyError().
    QCoro::Task<void> saveEditingItem();
    QCoro::Task<void> confirmRemoval(RouterOSMenuItem item);

Q_SIGNALS:
    // selectedSchema(), customMenuPath() and requestedPackage().
    void menuChanged();
    // items(), isLoading() and loadError().
    void itemsChanged();
    // crossReferenceOptions() and liveInterfaceNames().
    void pickListsChanged();
    // The form: editingItem(), formValues(), extraFields() and the port
    // check (interfacePortConflict(), isCheckingInterfacePortConflict(),
    // acknowledgedInterfacePortConflict()).
    void formChanged();
    // The write of the form or of a removal, and the step of any write:
    // isApplying(), applyStep() and applyError().
    void changeStateChanged();
    // pendingRemoval().
    void removalChanged();
    // The MQTT actions: isPublishingMQTT() and actionError().
    void mqttChanged();

private:
    class TaskGuard;
    friend class TaskGuard;

    ~ExpertViewModel() override;
    void taskEnded();

    QCoro::Task<void> loadCrossReferenceOptions(RouterOSMenuSchema schema, quint64 generation);
    QCoro::Task<void> loadLiveInterfaceNames(RouterOSMenuSchema schema, quint64 generation);
    QCoro::Task<void> watchPortConflict(QString interfaceName, qint64 generation);
    // Where a write's error shows: the form's and the removal's, or the
    // MQTT actions'.
    enum class Outcome { apply, action };
    // One write on the road of every write (RouterChange): the session
    // backup for a change of the configuration, then the commands in order,
    // the last one over the command line when `lastViaSSH`. The bracket is
    // closed and the outcome shown before this returns; true when the router
    // took every command.
    QCoro::Task<bool> writeToRouter(QList<RouterOSCommand> commands, bool lastViaSSH, QString step,
                                    Outcome outcome);
    void forgetRouterData();
    // Empties the form, unannounced.
    void clearForm();
    void resetPortConflictWatch();

    // The groups of published fields, one bit each, in the order they are
    // announced.
    enum Group : unsigned {
        menuGroup = 1 << 0,
        itemsGroup = 1 << 1,
        pickListsGroup = 1 << 2,
        formGroup = 1 << 3,
        changeStateGroup = 1 << 4,
        removalGroup = 1 << 5,
        mqttGroup = 1 << 6,
    };
    // Sets a published field; its group is announced by the next
    // announce() when the value differs.
    template<typename Field, typename Value>
    void set(Field &field, Value &&value, Group group)
    {
        if (field == value)
            return;
        field = std::forward<Value>(value);
        m_unannounced |= group;
    }
    void touch(Group group) { m_unannounced |= group; }
    // Emits the signal of every group changed since the last call, each
    // once. A slot that changes more announces it by its own call.
    void announce();

    QPointer<RouterAccess> m_connectionService;
    BackupService m_backupService;
    DeviceModeUnlock *m_hotspotUnlock = nullptr;

    std::optional<RouterOSMenuSchema> m_selectedSchema;
    QString m_customMenuPath;
    RouterOSMenuItemList m_items;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    std::optional<QString> m_requestedPackage;
    QMap<QString, QStringList> m_crossReferenceOptions;
    QStringList m_liveInterfaceNames;
    std::optional<RouterOSMenuItem> m_editingItem;
    QMap<QString, QString> m_formValues;
    QList<ExtraField> m_extraFields;
    bool m_isApplying = false;
    std::optional<QString> m_applyStep;
    std::optional<QString> m_applyError;
    std::optional<RouterOSMenuItem> m_pendingRemoval;
    std::optional<QString> m_actionError;
    bool m_isPublishingMQTT = false;
    std::optional<PortConflict> m_interfacePortConflict;
    bool m_isCheckingInterfacePortConflict = false;
    bool m_acknowledgedInterfacePortConflict = false;
    qint64 m_interfacePortConflictGeneration = 0;
    unsigned m_unannounced = 0;

    // Raised by every open(): lists read for another menu are dropped.
    quint64 m_menuGeneration = 0;
    int m_runningTasks = 0;
    bool m_released = false;
};
