#include "Core/Networking/Fingerprint.h"

#include <QCryptographicHash>

QString Fingerprint::sha256(const QByteArray &keyMaterial)
{
    const QByteArray digest = QCryptographicHash::hash(keyMaterial, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

std::optional<QString> Fingerprint::sha256(const QList<QSslCertificate> &chain)
{
    if (chain.isEmpty() || chain.first().isNull())
        return std::nullopt;
    return sha256(chain.first().toDer());
}
