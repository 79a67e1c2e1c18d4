#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One RouterOS package as the router lists it.
struct RouterPackage
{
    QString name;
    bool isAvailable = false; // offered for installation, not installed
    bool isDisabled = false;
    QString scheduled;        // change waiting for the next reboot, empty when none
    qint64 sizeBytes = 0;
    QString version;

    const QString &id() const { return name; }

    // A change waiting for the reboot that installs the package.
    bool isScheduledForInstall() const;

    // Lower-case ASCII letters, digits and "-", at least one.
    static bool isValidName(const QString &name);

    // One line "name;available;disabled;scheduled;size;version"; none for
    // headings, errors and anything else that is not such a line.
    static std::optional<RouterPackage> parse(const QString &line);
    // Every line that parses, in order.
    static QList<RouterPackage> parseList(const QString &text);

    // German one-line description by package name.
    static const QMap<QString, QString> &descriptions();
    // Menu path -> the package that provides it.
    static const QMap<QString, QString> &menuPackages();
    // The package a menu (or a menu below it) needs, if any.
    static std::optional<QString> requiredPackage(const QString &menuPath);

    bool operator==(const RouterPackage &other) const = default;
};
