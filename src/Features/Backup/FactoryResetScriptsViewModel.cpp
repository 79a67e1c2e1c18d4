#include "Features/Backup/FactoryResetScriptsViewModel.h"

#include "Core/Services/ConnectionService.h"
#include "Features/Backup/FactoryResetScriptList.h"

#include <QCoroTask>

namespace {

QCoro::Task<QStringList> readScripts(QPointer<ConnectionService> connection)
{
    if (!connection || !connection->activeTransport())
        co_return QStringList();
    RouterOSMenuItemList files;
    bool read = true;
    try {
        files = co_await connection->fetchMenuItems(QStringLiteral("/file"));
    } catch (...) {
        read = false;
    }
    if (!read)
        co_return QStringList();
    co_return FactoryResetScriptList::fromFiles(files);
}

} // namespace

FactoryResetScriptsViewModel::FactoryResetScriptsViewModel(ConnectionService *connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
}

void FactoryResetScriptsViewModel::load()
{
    setScripts({});
    deliver(this, ++m_generation);
}

QCoro::Task<void> FactoryResetScriptsViewModel::deliver(QPointer<FactoryResetScriptsViewModel> self,
                                                        quint64 generation)
{
    auto read = readScripts(self->m_connection);
    const QStringList scripts = co_await read;
    if (self && self->m_generation == generation)
        self->setScripts(scripts);
}

void FactoryResetScriptsViewModel::cancel() { ++m_generation; }

void FactoryResetScriptsViewModel::setScripts(const QStringList &scripts)
{
    if (scripts == m_scripts)
        return;
    m_scripts = scripts;
    Q_EMIT scriptsChanged();
}
