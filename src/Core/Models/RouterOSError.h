#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <exception>

// The one error of all router work. Its description is a German sentence;
// screens show it through L10n::t.
class RouterOSError : public std::exception
{
public:
    enum class Kind {
        invalidResponse,
        untrustedCertificate,
        untrustedSSHHostKey,
        transportUnavailable,
        notConnected,
        authenticationFailed,
    };

    static RouterOSError invalidResponse(const QString &text);
    static RouterOSError untrustedCertificate(const QString &fingerprint);
    static RouterOSError untrustedSSHHostKey(const QString &fingerprint);
    static RouterOSError transportUnavailable(const QString &sentence);
    static RouterOSError notConnected();
    static RouterOSError authenticationFailed();

    // transportUnavailable with "Zeitüberschreitung (<s>s) — Router antwortet
    // nicht.", the whole seconds of `limit`.
    static RouterOSError timedOut(std::chrono::milliseconds limit);

    Kind kind() const { return m_kind; }
    // The text or fingerprint the error carries; empty for the kinds without one.
    const QString &payload() const { return m_payload; }
    QString errorDescription() const;

    const char *what() const noexcept override;

    bool operator==(const RouterOSError &other) const
    {
        return m_kind == other.m_kind && m_payload == other.m_payload;
    }

private:
    RouterOSError(Kind kind, const QString &payload);

    Kind m_kind;
    QString m_payload;
    QByteArray m_what;
};
