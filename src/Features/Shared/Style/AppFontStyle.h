#pragma once

#include <QFont>

#include <optional>

class QWidget;

enum class FontDesign { standard, monospaced, rounded, serif };

// The text styles every screen sets its texts with, each with a base size in
// points (logical pixels) and a base weight. The size grows with the text
// size the user chose.
class AppFontStyle
{
public:
    enum Kind { fixed, title2, title3, headline, body, callout, subheadline, caption, caption2 };

    constexpr AppFontStyle(Kind kind) : m_kind(kind) {}
    static AppFontStyle fixedSize(double size, QFont::Weight weight = QFont::Normal,
                                  FontDesign design = FontDesign::standard);

    Kind kind() const { return m_kind; }
    double baseSize() const;
    QFont::Weight baseWeight() const;
    // The design a fixed style carries; the standard design for the others.
    FontDesign design() const { return m_design; }

private:
    Kind m_kind;
    double m_size = 0;
    QFont::Weight m_weight = QFont::Normal;
    FontDesign m_design = FontDesign::standard;
};

// The font of `style` at `scale`: base size times scale, the given weight or
// the style's, the given design or the style's.
QFont appFontFor(const AppFontStyle &style, double scale,
                 std::optional<QFont::Weight> weight = std::nullopt,
                 std::optional<FontDesign> design = std::nullopt);

// Sets the widget's font for `style` at the current text size and keeps it
// there when the user changes the text size (see AppFontStyle::refresh).
void appFont(QWidget *widget, const AppFontStyle &style,
             std::optional<QFont::Weight> weight = std::nullopt,
             std::optional<FontDesign> design = std::nullopt);

namespace AppFont {

// The font scale of the stored "textSize".
double currentScale();
// A length given in points at the standard text size, at the current one:
// fields and columns grow with their texts.
int scaled(int points);
// A fixed or minimum width that follows the text size (see refresh).
void setScaledFixedWidth(QWidget *widget, int points);
void setScaledMinimumWidth(QWidget *widget, int points);
// Applies the style stored by appFont() and the widths set above again, at
// the current scale.
void refresh(QWidget *widget);

} // namespace AppFont
