#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// A router the user has connected to, remembered for the connect screen.
// Passwords are never part of it; they live in the keychain.
struct SavedRouter
{
    QUuid id;
    QString host;
    QString username;
    QString name;
    QString location;
    QDateTime lastConnectedAt;
    std::optional<QString> serialNumber;

    bool operator==(const SavedRouter &other) const = default;

    // The stored form: "id" upper case and hyphenated, "lastConnectedAt" in
    // seconds since 2001-01-01 00:00:00 UTC, "serialNumber" only when known.
    QJsonObject toJson() const;
    // None when a required member is missing or of the wrong type.
    static std::optional<SavedRouter> fromJson(const QJsonObject &object);
};
