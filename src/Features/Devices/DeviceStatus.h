#pragma once

#include "Core/Models/LanDevice.h"
#include "Core/Models/PortScanTable.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QColor>
#include <QString>

class QPalette;

// How the device list shows a device's lease and a port scan's answer: the
// German text, the symbol and the colour in each colour theme. A status
// without information (no lease, no answer) is grey in every theme.
class DeviceStatus
{
public:
    enum class Lease { none, staticLease, dynamicLease };

    static Lease leaseOf(const LanDevice &device);
    static QString text(Lease lease);
    static QString symbol(Lease lease);
    static QColor color(Lease lease, ColorTheme theme, const QPalette &palette);

    static QString text(PortScanTable::PortStatus status);
    static QColor color(PortScanTable::PortStatus status, ColorTheme theme, const QPalette &palette);
    // A status colour for text: the pastel colours are too pale for text on
    // a light window and are darkened there; every other colour stays.
    static QColor textColor(const QColor &color, ColorTheme theme, const QPalette &palette);

    // The theme of the stored "colorTheme" text; pastel for any other text.
    static ColorTheme theme(const QString &raw);
    // The stored theme.
    static ColorTheme currentTheme();

    DeviceStatus() = delete;
};
