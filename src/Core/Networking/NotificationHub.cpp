#include "Core/Networking/NotificationHub.h"

#include <QCoreApplication>
#include <QThread>

NotificationHub::NotificationHub()
{
    qRegisterMetaType<SSHHostKeyRejection>();
    // Whichever thread asks first, the hub belongs to the GUI thread.
    if (auto *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

NotificationHub &NotificationHub::instance()
{
    static NotificationHub hub;
    return hub;
}

void NotificationHub::postSSHHostKeyRejected(const SSHHostKeyRejection &rejection)
{
    Q_EMIT posted(QString::fromLatin1(sshHostKeyRejectedName), QVariant::fromValue(rejection));
    Q_EMIT sshHostKeyRejected(rejection);
}
