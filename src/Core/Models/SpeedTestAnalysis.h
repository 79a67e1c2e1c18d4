#pragma once

#include "Core/Models/SpeedTestResult.h"

#include <QList>
#include <QString>

#include <optional>

// What a result's download could have been and what limits it: the smallest
// known ceiling among the contracted speed, the router's internet port and
// this computer's link, the share of it that arrived, and whether the router
// itself measured much more than this computer. Pure; nothing is stored.
class SpeedTestAnalysis
{
public:
    // The raw value is also the German display name.
    enum class Limit { plan, wanPort, macLink };

    static QString rawValue(Limit limit);
    // Only an exact raw value gives a limit.
    static std::optional<Limit> limit(const QString &rawValue);

    // One bar of the report's comparison: title already translated.
    struct Bar
    {
        enum class Tone { grey, teal, blue };

        QString title;
        double value = 0;
        Tone tone = Tone::grey;

        bool operator==(const Bar &other) const = default;
    };

    explicit SpeedTestAnalysis(const SpeedTestResult &result);

    const std::optional<double> &possibleMbps() const { return m_possibleMbps; }
    const std::optional<Limit> &limit() const { return m_limit; }
    // Measured download over the possible speed (1.0 is 100 %).
    const std::optional<double> &share() const { return m_share; }
    // The router measured more than 1.3 times this computer's download.
    bool macPathSlower() const { return m_macPathSlower; }

    bool operator==(const SpeedTestAnalysis &other) const = default;

    // The verdict paragraph in `language`.
    static QString verdict(const SpeedTestResult &result, const QString &language);
    // The comparison bars, in their fixed order, titles in `language`.
    static QList<Bar> comparisonBars(const SpeedTestResult &result, const QString &language);

private:
    std::optional<double> m_possibleMbps;
    std::optional<Limit> m_limit;
    std::optional<double> m_share;
    bool m_macPathSlower = false;
};
