#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// One completed speed test: what this computer measured against the public
// speed-test service, what the router measured itself, the computer's own
// link and the contracted speeds. Rates in Mbit/s (1 Mbit = 1,000,000 bits),
// times in milliseconds.
struct SpeedTestResult
{
    QUuid id;
    QDateTime date;
    std::optional<QString> routerHost;
    std::optional<QString> routerName;
    // The measuring location ("FRA, DE"), or "Cloudflare".
    QString server;
    double pingMs = 0;
    double jitterMs = 0;
    double downloadMbps = 0;
    double uploadMbps = 0;
    std::optional<double> routerDownloadMbps;
    std::optional<double> wanPortMbps;
    std::optional<QString> wanInterface;
    // "WLAN" or "Ethernet".
    std::optional<QString> macLink;
    std::optional<double> macLinkMbps;
    std::optional<double> planDownloadMbps;
    std::optional<double> planUploadMbps;

    bool operator==(const SpeedTestResult &other) const = default;

    // The stored form: "id" upper case and hyphenated, "date" in seconds
    // since 2001-01-01 00:00:00 UTC, absent values left out. Nothing when a
    // number is not finite: such a result cannot be stored.
    std::optional<QJsonObject> toJson() const;
    // Nothing when a required key is missing or of the wrong type; optional
    // keys may be missing or null; unknown keys are ignored.
    static std::optional<SpeedTestResult> fromJson(const QJsonObject &object);
};
