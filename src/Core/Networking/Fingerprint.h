#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <optional>

// SHA-256 fingerprints as 32 upper-case hex pairs joined by ":".
namespace Fingerprint {

// Of raw key material, e.g. an SSH host key's wire-encoded blob.
QString sha256(const QByteArray &keyMaterial);

// Of the leaf (first) certificate's DER encoding; none for an empty chain.
std::optional<QString> sha256(const QList<QSslCertificate> &chain);

} // namespace Fingerprint
