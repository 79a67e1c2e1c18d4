#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// Passwords in the system secret service (QtKeychain, no insecure fallback),
// one item per account under one service name. Nothing is kept in memory and
// no password is ever logged.
class KeychainService
{
public:
    static constexpr const char *applicationService = "org.kestrune.Kestrune";
    static constexpr const char *backupEncryptionAccount = "backup-encryption";

    explicit KeychainService(const QString &service = QString::fromLatin1(applicationService));

    const QString &service() const { return m_service; }

    // True when the item holds `password` afterwards. An item that already
    // holds it is not written again. Never throws.
    QCoro::Task<bool> save(QString password, QString account) const;
    // None for a missing item, any keychain error and data that is not UTF-8.
    QCoro::Task<std::optional<QString>> loadPassword(QString account) const;
    // Removes the item; a missing item or a failure is ignored.
    QCoro::Task<void> deletePassword(QString account) const;

    // Whether a secret service (GNOME Keyring, KWallet, …) answers at all:
    // looking up an item that does not exist finds nothing, or fails when
    // there is nobody to ask. Never throws.
    QCoro::Task<bool> isAvailable() const;

    // "<username>@<host>", plus "#<serial>" when a serial number is given,
    // even an empty one.
    static QString account(const QString &host, const QString &username,
                           const std::optional<QString> &serialNumber);

private:
    QString m_service;
};
