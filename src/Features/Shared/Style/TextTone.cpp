#include "Features/Shared/Style/TextTone.h"

#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"

#include <QApplication>
#include <QWidget>

namespace {

constexpr const char *toneProperty = "kestruneTextTone";

} // namespace

void TextTone::set(QWidget *widget, Tone tone)
{
    widget->setProperty(toneProperty, int(tone));
    refresh(widget);
}

void TextTone::refresh(QWidget *widget)
{
    const QVariant stored = widget->property(toneProperty);
    if (!stored.isValid())
        return;
    const Tone tone = Tone(stored.toInt());
    if (tone == primary || tone == secondary) {
        widget->setPalette(QPalette());
        widget->setForegroundRole(tone == secondary ? QPalette::PlaceholderText
                                                    : QPalette::WindowText);
        return;
    }
    const bool dark = AppPalette::currentIsDark();
    const QColor color = tone == warning ? NamedColor::orange.resolved(dark)
                         : tone == error ? NamedColor::red.resolved(dark)
                                         : NamedColor::green.resolved(dark);
    QPalette palette;
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    // A destructive button shows its title in red.
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
    widget->setForegroundRole(QPalette::WindowText);
}
