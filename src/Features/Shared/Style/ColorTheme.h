#pragma once

#include "Core/Models/OverviewEdgeKind.h"
#include "Core/Models/OverviewNode.h"
#include "Core/Models/RouterOSMenuCategory.h"

#include <QColor>
#include <QStringList>

#include <optional>

// The colour theme the user chose (preference "colorTheme"), stored by its
// raw text, which is the case name.
class PastelColor;

class ColorTheme
{
public:
    enum Value { pastel, standard, highContrast };

    constexpr ColorTheme(Value value) : m_value(value) {}

    QString rawValue() const;
    QString id() const { return rawValue(); }
    // Exact, case-sensitive match; nothing for any other text.
    static std::optional<ColorTheme> fromRawValue(const QString &rawValue);
    static QList<ColorTheme> allCases();

    // The colour of a menu category in this theme, resolved for a light or a
    // dark window.
    QColor color(RouterOSMenuCategory category, bool dark) const;
    // The colour of an overview column and of a kind of overview edge.
    QColor color(OverviewNode::Category category, bool dark) const;
    QColor color(OverviewEdgeKind kind, bool dark) const;

    // The tint of a section card or category block under the stored theme
    // text: neutral grey without a category; the theme's category colour at
    // 0.12 for "standard" and "highContrast"; the pastel block tint for
    // "pastel" and any text that names no theme.
    static QColor blockTint(std::optional<RouterOSMenuCategory> category, const QString &themeRaw,
                            bool dark);

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const ColorTheme &other) const = default;

private:
    QColor pick(int pastelRow, const PastelColor &standardColor, const PastelColor &highContrastColor, bool dark) const;
    static QColor pastelBlock(RouterOSMenuCategory category, bool dark);

    Value m_value;
};
