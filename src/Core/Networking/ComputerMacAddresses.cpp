#include "Core/Networking/ComputerMacAddresses.h"

#include <QNetworkInterface>

QSet<QString> ComputerMacAddresses::current()
{
    QSet<QString> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString address = interface.hardwareAddress().toUpper();
        // Six bytes, and not the all-zero address of virtual devices.
        if (address.size() == 17 && address != QLatin1String("00:00:00:00:00:00"))
            addresses.insert(address);
    }
    return addresses;
}
