#pragma once

#include "Core/Models/SpeedTestResult.h"

#include <QList>
#include <QString>

#include <optional>

// The speed-test history of all routers (one JSON array under
// "Kestrune.SpeedTestHistory", newest first, at most 200 entries) and the
// contracted speeds per router (a map under "Kestrune.SpeedTestPlans" from
// router key to [download, upload] in Mbit/s, 0 meaning "not set").
//
// Nothing is kept in memory: every operation reads the settings afresh. An
// entry this version cannot read is left out of history() but written back
// unchanged, so one bad entry never costs the others; the same holds for the
// plans of other routers. A stored history this version cannot read at all
// (another form, say of a newer version) is never overwritten: before the
// first write it moves, unchanged, to "Kestrune.SpeedTestHistoryUnreadable"
// (or the first of "…Unreadable2", "…Unreadable3", … that is free) and the
// history starts anew. GUI thread only.
class SpeedTestStore
{
public:
    static constexpr const char *historyKey = "Kestrune.SpeedTestHistory";
    static constexpr const char *plansKey = "Kestrune.SpeedTestPlans";
    static constexpr const char *unreadableHistoryKey = "Kestrune.SpeedTestHistoryUnreadable";
    static constexpr int historyLimit = 200;

    struct Plan
    {
        std::optional<double> down;
        std::optional<double> up;

        bool operator==(const Plan &other) const = default;
    };

    // What a write did besides its own work.
    enum class Outcome { nothingElse, unreadableHistoryKeptAside };

    QList<SpeedTestResult> history() const;
    // Puts `result` in front; the oldest entries beyond 200 are dropped. A
    // result with a number that is not finite is not stored (and nothing
    // is moved).
    Outcome add(const SpeedTestResult &result) const;
    // Removes the whole history, of every router; an unreadable one is kept
    // aside first.
    void clearHistory() const;
    // Removes the results of one router (an entry without host counts as the
    // empty host); every other entry stays as stored.
    void removeHistory(const QString &routerHost) const;

    Plan plan(const QString &routerKey) const;
    // Absent or non-positive values are stored as 0.
    void setPlan(const std::optional<double> &down, const std::optional<double> &up,
                 const QString &routerKey) const;

    // The CSV text of `results` in their order, one line each after the
    // header, every line ending in a line feed.
    static QString csv(const QList<SpeedTestResult> &results);
};
