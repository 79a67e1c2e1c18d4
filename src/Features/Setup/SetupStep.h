#pragma once

#include <QList>

#include <optional>

// The pages of the setup wizard, in their order.
enum class SetupStep { mode = 0, wan = 1, lan = 2, vlan = 3, wifi = 4, firewall = 5, review = 6 };

namespace SetupSteps {

inline const QList<SetupStep> &all()
{
    static const QList<SetupStep> steps{SetupStep::mode, SetupStep::wan,      SetupStep::lan,   SetupStep::vlan,
                                        SetupStep::wifi, SetupStep::firewall, SetupStep::review};
    return steps;
}

// The step of a raw value 0 to 6, else none.
inline std::optional<SetupStep> fromRawValue(int value)
{
    if (value < 0 || value > 6)
        return std::nullopt;
    return SetupStep(value);
}

} // namespace SetupSteps
