#include "Core/Models/RouterOSError.h"

RouterOSError::RouterOSError(Kind kind, const QString &payload)
    : m_kind(kind), m_payload(payload)
{
    m_what = errorDescription().toUtf8();
}

RouterOSError RouterOSError::invalidResponse(const QString &text)
{
    return RouterOSError(Kind::invalidResponse, text);
}

RouterOSError RouterOSError::untrustedCertificate(const QString &fingerprint)
{
    return RouterOSError(Kind::untrustedCertificate, fingerprint);
}

RouterOSError RouterOSError::untrustedSSHHostKey(const QString &fingerprint)
{
    return RouterOSError(Kind::untrustedSSHHostKey, fingerprint);
}

RouterOSError RouterOSError::transportUnavailable(const QString &sentence)
{
    return RouterOSError(Kind::transportUnavailable, sentence);
}

RouterOSError RouterOSError::notConnected() { return RouterOSError(Kind::notConnected, {}); }

RouterOSError RouterOSError::authenticationFailed()
{
    return RouterOSError(Kind::authenticationFailed, {});
}

RouterOSError RouterOSError::timedOut(std::chrono::milliseconds limit)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return transportUnavailable(QStringLiteral("Zeitüberschreitung (%1s) — Router antwortet nicht.")
                                    .arg(seconds));
}

QString RouterOSError::errorDescription() const
{
    switch (m_kind) {
    case Kind::invalidResponse:
        return QStringLiteral("Unerwartete Antwort vom Router: ") + m_payload;
    case Kind::untrustedCertificate:
        return QStringLiteral("Unbekanntes Zertifikat (Fingerabdruck ") + m_payload
               + QStringLiteral("). Bitte bestätigen.");
    case Kind::untrustedSSHHostKey:
        return QStringLiteral("Unbekannter SSH-Schlüssel (Fingerabdruck ") + m_payload
               + QStringLiteral("). Bitte bestätigen.");
    case Kind::transportUnavailable:
        return m_payload;
    case Kind::notConnected:
        return QStringLiteral("Keine Verbindung zum Router.");
    case Kind::authenticationFailed:
        return QStringLiteral("Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.");
    }
    return m_payload;
}

const char *RouterOSError::what() const noexcept { return m_what.constData(); }
