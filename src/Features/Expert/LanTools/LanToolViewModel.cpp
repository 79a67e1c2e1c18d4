#include "Features/Expert/LanTools/LanToolViewModel.h"

#include "Core/Services/ConnectionService.h"

LanToolViewModel::LanToolViewModel(ConnectionService *connectionService, BackupService backupService,
                                   QObject *parent)
    : QObject(parent), m_connection(connectionService), m_backupService(std::move(backupService))
{
    if (!m_connection)
        return;
    m_router.follow(*m_connection);
    connect(m_connection, &ConnectionService::changed, this, &LanToolViewModel::followConnection);
}

ConnectionService *LanToolViewModel::connectionService() const { return m_connection.data(); }

QString LanToolViewModel::backupStep() { return QStringLiteral("Sichere aktuelle Konfiguration…"); }

QString LanToolViewModel::backupDoneStep() { return QStringLiteral("Aktuelle Konfiguration gesichert"); }

QString LanToolViewModel::routerChangedMessage()
{
    return QStringLiteral("Der verbundene Router hat gewechselt. Das Anwenden wurde abgebrochen.");
}

void LanToolViewModel::followConnection()
{
    if (m_router.follow(*m_connection)) {
        ++m_routerGeneration;
        m_reloadPending = true;
        clearRouterResults();
        notify();
    }
    if (m_reloadPending && m_connection->state().isConnected()) {
        m_reloadPending = false;
        reloadForNewRouter();
    }
}
