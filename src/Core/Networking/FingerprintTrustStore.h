#pragma once

#include <QString>

#include <optional>

// Trust on first use: host -> fingerprint, stored in the settings under one
// key. Nothing is held in memory, so every store with the same key sees the
// same map at once. Hosts are compared exactly, as typed.
class FingerprintTrustStore
{
public:
    static constexpr const char *certificateKey = "Kestrune.TrustedCertificateFingerprints";
    static constexpr const char *sshHostKeyKey = "Kestrune.TrustedSSHHostKeyFingerprints";

    explicit FingerprintTrustStore(const QString &key);

    const QString &key() const { return m_key; }

    bool hasTrustedKey(const QString &host) const;
    std::optional<QString> fingerprint(const QString &host) const;
    // Replaces any earlier entry for the host. Called on the GUI thread only.
    void trust(const QString &host, const QString &fingerprint);

private:
    QString m_key;
};
