#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Progress of one multi-step change (setup, restore, package changes...).
struct ApplyProgress
{
    qint64 total = 0;
    qint64 completed = 0;
    std::optional<QString> currentStep;
    std::optional<QString> failedStep;
    QStringList doneSteps;

    // Marks one step finished: records `label`, or else the current step,
    // counts it and clears the current step.
    void complete(const std::optional<QString> &label = std::nullopt);

    // Moves the current step into failedStep.
    void fail();

    bool operator==(const ApplyProgress &other) const = default;
};
