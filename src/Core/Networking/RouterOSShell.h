#pragma once

#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/RouterPackageAction.h"
#include "Core/Models/RouterPackageList.h"
#include "Core/Networking/RouterOSTransport.h"

#include <functional>

// A transport that also offers what only the RouterOS command line can do.
// Jobs that need it open a shell of their own, use it alone and disconnect
// it afterwards, also after a failure.
class RouterOSShell : public RouterOSTransport
{
public:
    // A "/ping", "/tool traceroute" or DNS resolve line; its text output.
    virtual QCoro::Task<QString> runDiagnosticCommand(QString command) = 0;
    // The configuration as a RouterOS script, in UTF-8 (as a backup file
    // keeps it).
    virtual QCoro::Task<QByteArray> exportConfiguration() = 0;
    // Removes tracked connections between two IPv4 networks (CIDR), both ways.
    virtual QCoro::Task<void> flushConnections(QString firstNetwork, QString secondNetwork) = 0;
    // The router restarts afterwards; callers expect the connection to drop.
    virtual QCoro::Task<void> resetToFactoryDefaults(FactoryResetOptions options) = 0;
    virtual QCoro::Task<bool> hasFlashDirectory() = 0;
    virtual QCoro::Task<void> uploadScript(QString remoteName, QString contents) = 0;
    // Stores every file below `directory`; returns the directory used.
    virtual QCoro::Task<QString> uploadFiles(QList<HotspotLoginPage::File> files,
                                             QString directory) = 0;
    // `setting` is a feature name followed by "=yes". Output pieces go to
    // `onOutput` as they arrive, from any thread. True when confirmed.
    virtual QCoro::Task<bool> requestDeviceModeChange(QString setting,
                                                      std::function<void(QString)> onOutput) = 0;
    // Replaces the configuration by an uploaded script (reset without defaults).
    virtual QCoro::Task<void> applyRestoreScript(QString remoteName) = 0;
    virtual QCoro::Task<void> reboot() = 0;
    virtual QCoro::Task<void> checkForPackageUpdates() = 0;
    virtual QCoro::Task<void> installPackageUpdate() = 0;
    // The router's answer, for display.
    virtual QCoro::Task<QString> upgradeRouterboardFirmware() = 0;
    virtual QCoro::Task<RouterPackageList> fetchPackages() = 0;
    virtual QCoro::Task<void> runPackageAction(RouterPackageAction action, QString name) = 0;
    virtual QCoro::Task<void> applyPackageChanges() = 0;
};
