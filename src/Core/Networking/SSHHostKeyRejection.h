#pragma once

#include <QMetaType>
#include <QString>

// An SSH host key that no trust store knew, as reported by the transport.
struct SSHHostKeyRejection
{
    QString host;
    QString fingerprint;
    bool isKeyChange = false; // a different key was trusted for this host before

    bool operator==(const SSHHostKeyRejection &other) const = default;
};

Q_DECLARE_METATYPE(SSHHostKeyRejection)
