#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ConnectionService;

// The scripts the factory-reset sheet offers to run after the reset: read
// from the router's "/file" each time the sheet opens (FactoryResetScriptList).
// A read of an earlier opening that ends later changes nothing. QtCore
// only; GUI thread only.
class FactoryResetScriptsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList scripts READ scripts NOTIFY scriptsChanged)

public:
    explicit FactoryResetScriptsViewModel(ConnectionService *connection, QObject *parent = nullptr);

    const QStringList &scripts() const { return m_scripts; }

    // Empties the list and reads it again. Never fails: without a
    // connection, or when the read fails, the list stays empty, since a
    // reset without a script is still possible.
    void load();
    // Drops the read that is running (the sheet closed).
    void cancel();

Q_SIGNALS:
    void scriptsChanged();

private:
    void setScripts(const QStringList &scripts);
    static QCoro::Task<void> deliver(QPointer<FactoryResetScriptsViewModel> self, quint64 generation);

    QPointer<ConnectionService> m_connection;
    QStringList m_scripts;
    quint64 m_generation = 0;
};
