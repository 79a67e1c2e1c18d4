#include "Features/Devices/DeviceStatus.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/PastelColor.h"

#include <QPalette>

namespace {

// The program palette's rows of the device list's colours.
constexpr int pastelOrange = 4;
constexpr int pastelPink = 5;
constexpr int pastelGreen = 25;

QColor resolved(const PastelColor &color, const QPalette &palette)
{
    return color.resolved(AppPalette::isDark(palette));
}

} // namespace

DeviceStatus::Lease DeviceStatus::leaseOf(const LanDevice &device)
{
    if (!device.hasLease)
        return Lease::none;
    return device.isStatic ? Lease::staticLease : Lease::dynamicLease;
}

QString DeviceStatus::text(Lease lease)
{
    switch (lease) {
    case Lease::none:
        return QStringLiteral("Kein DHCP");
    case Lease::staticLease:
        return QStringLiteral("Fest");
    case Lease::dynamicLease:
        return QStringLiteral("Dynamisch");
    }
    return {};
}

QString DeviceStatus::symbol(Lease lease)
{
    switch (lease) {
    case Lease::none:
        return QStringLiteral("questionmark.circle");
    case Lease::staticLease:
        return QStringLiteral("pin.fill");
    case Lease::dynamicLease:
        return QStringLiteral("circle.fill");
    }
    return {};
}

QColor DeviceStatus::color(Lease lease, ColorTheme theme, const QPalette &palette)
{
    if (lease == Lease::none)
        return resolved(NamedColor::secondary, palette);
    const bool isStatic = lease == Lease::staticLease;
    switch (theme.value()) {
    case ColorTheme::pastel:
        return resolved(PastelColor::paletteRow(isStatic ? pastelOrange : pastelGreen), palette);
    case ColorTheme::standard:
        return resolved(isStatic ? NamedColor::orange : NamedColor::green, palette);
    case ColorTheme::highContrast:
        return resolved(isStatic ? NamedColor::purple : NamedColor::blue, palette);
    }
    return {};
}

QString DeviceStatus::text(PortScanTable::PortStatus status)
{
    switch (status) {
    case PortScanTable::PortStatus::open:
        return QStringLiteral("Offen");
    case PortScanTable::PortStatus::closed:
        return QStringLiteral("Geschlossen");
    case PortScanTable::PortStatus::unreachable:
        return QStringLiteral("Keine Antwort");
    }
    return {};
}

QColor DeviceStatus::color(PortScanTable::PortStatus status, ColorTheme theme, const QPalette &palette)
{
    if (status == PortScanTable::PortStatus::unreachable)
        return resolved(NamedColor::secondary, palette);
    const bool open = status == PortScanTable::PortStatus::open;
    switch (theme.value()) {
    case ColorTheme::pastel:
        return resolved(PastelColor::paletteRow(open ? pastelPink : pastelGreen), palette);
    case ColorTheme::standard:
        return resolved(open ? NamedColor::red : NamedColor::green, palette);
    case ColorTheme::highContrast:
        return resolved(open ? NamedColor::orange : NamedColor::blue, palette);
    }
    return {};
}

QColor DeviceStatus::textColor(const QColor &color, ColorTheme theme, const QPalette &palette)
{
    if (theme == ColorTheme::pastel && !AppPalette::isDark(palette) && color != resolved(NamedColor::secondary, palette))
        return color.darker(175);
    return color;
}

ColorTheme DeviceStatus::theme(const QString &raw)
{
    return ColorTheme::fromRawValue(raw).value_or(ColorTheme::pastel);
}

ColorTheme DeviceStatus::currentTheme()
{
    return theme(AppPreferences::instance().text(QLatin1String(AppPreferences::colorThemeKey), QStringLiteral("pastel")));
}
