#pragma once

#include "Core/Networking/SSHHostKeyRejection.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The process-wide notification centre. Posting is allowed from any thread;
// receivers on the GUI thread get the signal queued.
class NotificationHub : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *sshHostKeyRejectedName = "Kestrune.SSHHostKeyRejected";

    static NotificationHub &instance();

    // Emits `posted` with the name and object, then the typed signal.
    void postSSHHostKeyRejected(const SSHHostKeyRejection &rejection);

Q_SIGNALS:
    void posted(const QString &name, const QVariant &object);
    void sshHostKeyRejected(const SSHHostKeyRejection &rejection);

private:
    NotificationHub();
};
