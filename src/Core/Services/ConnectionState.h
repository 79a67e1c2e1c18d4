#pragma once

#include "Core/Models/RouterOSTransportKind.h"

#include <QString>

// Where the one connection to the router stands. Two states are equal when
// they are the same case with equal payloads.
class ConnectionState
{
public:
    enum class Case {
        connected,                   // payload: the transport kind
        needsCertificateConfirmation, // payload: the certificate's fingerprint
        needsSSHHostKeyConfirmation,  // payload: the host key's fingerprint
        failed,                      // payload: the error's German description
        idle,
        connecting,
    };

    ConnectionState() = default;

    static ConnectionState connected(RouterOSTransportKind kind);
    static ConnectionState needsCertificateConfirmation(const QString &fingerprint);
    static ConnectionState needsSSHHostKeyConfirmation(const QString &fingerprint);
    static ConnectionState failed(const QString &description);
    static ConnectionState idle() { return {}; }
    static ConnectionState connecting();

    Case stateCase() const { return m_case; }
    bool is(Case which) const { return m_case == which; }
    bool isConnected() const { return m_case == Case::connected; }
    // The kind of a connected state (rest otherwise).
    RouterOSTransportKind kind() const { return m_kind; }
    // The fingerprint of a confirmation state, or the text of a failure.
    const QString &text() const { return m_text; }

    // For test output and logs: "connected(rest)", "failed(…)".
    QString debugText() const;

    bool operator==(const ConnectionState &other) const;

private:
    ConnectionState(Case which, RouterOSTransportKind kind, const QString &text);

    Case m_case = Case::idle;
    RouterOSTransportKind m_kind = RouterOSTransportKind::rest;
    QString m_text;
};
