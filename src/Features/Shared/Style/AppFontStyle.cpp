#include "Features/Shared/Style/AppFontStyle.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppTextSize.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <cmath>

namespace {

constexpr const char *kindProperty = "kestruneFontKind";
constexpr const char *sizeProperty = "kestruneFontSize";
constexpr const char *weightProperty = "kestruneFontWeight";
constexpr const char *designProperty = "kestruneFontDesign";
constexpr const char *styleWeightProperty = "kestruneFontStyleWeight";
constexpr const char *styleDesignProperty = "kestruneFontStyleDesign";
constexpr const char *fixedWidthProperty = "kestruneFixedWidth";
constexpr const char *minimumWidthProperty = "kestruneMinimumWidth";

void applyWidths(QWidget *widget)
{
    if (const QVariant width = widget->property(fixedWidthProperty); width.isValid())
        widget->setFixedWidth(AppFont::scaled(width.toInt()));
    if (const QVariant width = widget->property(minimumWidthProperty); width.isValid())
        widget->setMinimumWidth(AppFont::scaled(width.toInt()));
}

} // namespace

AppFontStyle AppFontStyle::fixedSize(double size, QFont::Weight weight, FontDesign design)
{
    AppFontStyle style(fixed);
    style.m_size = size;
    style.m_weight = weight;
    style.m_design = design;
    return style;
}

double AppFontStyle::baseSize() const
{
    switch (m_kind) {
    case fixed: return m_size;
    case title2: return 17;
    case title3: return 15;
    case headline: return 13;
    case body: return 13;
    case callout: return 12;
    case subheadline: return 11;
    case caption: return 10;
    case caption2: return 9;
    }
    return 13;
}

QFont::Weight AppFontStyle::baseWeight() const
{
    if (m_kind == fixed)
        return m_weight;
    return m_kind == headline ? QFont::DemiBold : QFont::Normal;
}

QFont appFontFor(const AppFontStyle &style, double scale, std::optional<QFont::Weight> weight,
                 std::optional<FontDesign> design)
{
    QFont font = QApplication::font();
    const FontDesign chosen = design.value_or(style.design());
    if (chosen == FontDesign::monospaced) {
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        font.setStyleHint(QFont::Monospace);
    } else if (chosen == FontDesign::serif) {
        font.setFamily(QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
    }
    font.setPixelSize(std::max(1, int(std::lround(style.baseSize() * scale))));
    font.setWeight(weight.value_or(style.baseWeight()));
    // With the default hinting the dots of capital umlauts rise a pixel
    // above the ascent of a 10-point caption, where a label's edge cuts them
    // ("Änderungen" read "Anderungen"); full hinting keeps them inside.
    if (style.kind() == AppFontStyle::caption)
        font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void appFont(QWidget *widget, const AppFontStyle &style, std::optional<QFont::Weight> weight,
             std::optional<FontDesign> design)
{
    widget->setProperty(kindProperty, int(style.kind()));
    widget->setProperty(sizeProperty, style.baseSize());
    widget->setProperty(styleWeightProperty, int(style.baseWeight()));
    widget->setProperty(styleDesignProperty, int(style.design()));
    widget->setProperty(weightProperty, weight ? QVariant(int(*weight)) : QVariant());
    widget->setProperty(designProperty, design ? QVariant(int(*design)) : QVariant());
    AppFont::refresh(widget);
}

double AppFont::currentScale()
{
    return AppTextSize::forRawValue(AppPreferences::instance().get(AppPreferences::textSize)).fontScale();
}

int AppFont::scaled(int points) { return int(std::lround(points * currentScale())); }

void AppFont::setScaledFixedWidth(QWidget *widget, int points)
{
    widget->setProperty(fixedWidthProperty, points);
    applyWidths(widget);
}

void AppFont::setScaledMinimumWidth(QWidget *widget, int points)
{
    widget->setProperty(minimumWidthProperty, points);
    applyWidths(widget);
}

void AppFont::refresh(QWidget *widget)
{
    applyWidths(widget);
    const QVariant kind = widget->property(kindProperty);
    if (!kind.isValid())
        return;
    const AppFontStyle style =
        AppFontStyle::Kind(kind.toInt()) == AppFontStyle::fixed
            ? AppFontStyle::fixedSize(widget->property(sizeProperty).toDouble(),
                                      QFont::Weight(widget->property(styleWeightProperty).toInt()),
                                      FontDesign(widget->property(styleDesignProperty).toInt()))
            : AppFontStyle(AppFontStyle::Kind(kind.toInt()));
    const QVariant weight = widget->property(weightProperty);
    const QVariant design = widget->property(designProperty);
    widget->setFont(appFontFor(style, currentScale(),
                               weight.isValid() ? std::optional(QFont::Weight(weight.toInt()))
                                                : std::nullopt,
                               design.isValid() ? std::optional(FontDesign(design.toInt()))
                                                : std::nullopt));
}
