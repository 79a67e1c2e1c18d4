#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

// A certificate with its private key, made in memory for a test run (EC
// P-256, valid from yesterday for a year). Alternative names cover 127.0.0.1,
// ::1 and localhost unless told otherwise.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey privateKey;

    // Fingerprint of the certificate as the program writes it.
    QString fingerprint() const;

    // A router-style self-signed certificate.
    static TestCertificate selfSigned(const QString &commonName = QStringLiteral("router"));
    // A certificate authority that can issue server certificates.
    static TestCertificate authority(const QString &commonName = QStringLiteral("Test CA"));
    // A server certificate signed by `issuer`, so that a client trusting the
    // issuer sees a chain that validates; `extraAddresses` are IP addresses
    // it covers besides the loopback ones.
    static TestCertificate issuedBy(const TestCertificate &issuer,
                                    const QString &commonName = QStringLiteral("router"),
                                    const QStringList &extraAddresses = {});
};
