#include "Core/Services/ConnectionState.h"

ConnectionState::ConnectionState(Case which, RouterOSTransportKind kind, const QString &text)
    : m_case(which), m_kind(kind), m_text(text)
{
}

ConnectionState ConnectionState::connected(RouterOSTransportKind kind)
{
    return ConnectionState(Case::connected, kind, {});
}

ConnectionState ConnectionState::needsCertificateConfirmation(const QString &fingerprint)
{
    return ConnectionState(Case::needsCertificateConfirmation, RouterOSTransportKind::rest, fingerprint);
}

ConnectionState ConnectionState::needsSSHHostKeyConfirmation(const QString &fingerprint)
{
    return ConnectionState(Case::needsSSHHostKeyConfirmation, RouterOSTransportKind::rest, fingerprint);
}

ConnectionState ConnectionState::failed(const QString &description)
{
    return ConnectionState(Case::failed, RouterOSTransportKind::rest, description);
}

ConnectionState ConnectionState::connecting()
{
    return ConnectionState(Case::connecting, RouterOSTransportKind::rest, {});
}

bool ConnectionState::operator==(const ConnectionState &other) const
{
    if (m_case != other.m_case)
        return false;
    switch (m_case) {
    case Case::connected:
        return m_kind == other.m_kind;
    case Case::needsCertificateConfirmation:
    case Case::needsSSHHostKeyConfirmation:
    case Case::failed:
        return m_text == other.m_text;
    case Case::idle:
    case Case::connecting:
        return true;
    }
    return false;
}

QString ConnectionState::debugText() const
{
    switch (m_case) {
    case Case::connected:
        return QStringLiteral("connected(%1)")
            .arg(m_kind == RouterOSTransportKind::rest ? QStringLiteral("rest") : QStringLiteral("ssh"));
    case Case::needsCertificateConfirmation:
        return QStringLiteral("needsCertificateConfirmation(%1)").arg(m_text);
    case Case::needsSSHHostKeyConfirmation:
        return QStringLiteral("needsSSHHostKeyConfirmation(%1)").arg(m_text);
    case Case::failed:
        return QStringLiteral("failed(%1)").arg(m_text);
    case Case::idle:
        return QStringLiteral("idle");
    case Case::connecting:
        return QStringLiteral("connecting");
    }
    return {};
}
