#include "Features/Settings/FirstRunSetupStep.h"

std::optional<FirstRunSetupStep> FirstRunSetupStep::fromRawValue(int rawValue)
{
    if (rawValue < int(language) || rawValue > int(finish))
        return std::nullopt;
    return FirstRunSetupStep(Value(rawValue));
}

QList<FirstRunSetupStep> FirstRunSetupStep::allCases()
{
    return {language, appearance, expert, updates, finish};
}

std::optional<FirstRunSetupStep> FirstRunSetupStep::next() const { return fromRawValue(rawValue() + 1); }

std::optional<FirstRunSetupStep> FirstRunSetupStep::previous() const
{
    return fromRawValue(rawValue() - 1);
}

QString FirstRunSetupStep::title() const
{
    switch (m_value) {
    case language: return QStringLiteral("Willkommen: Sprache");
    case appearance: return QStringLiteral("Darstellung");
    case expert: return QStringLiteral("Professioneller Netzwerker");
    case updates: return QStringLiteral("RouterOS-Updates");
    case finish: return QStringLiteral("Alles bereit");
    }
    return {};
}
