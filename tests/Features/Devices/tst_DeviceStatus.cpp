// The device list's status texts, symbols and colours in each theme.

#include "Features/Devices/DeviceStatus.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

using Lease = DeviceStatus::Lease;
using PortStatus = PortScanTable::PortStatus;

Q_DECLARE_METATYPE(Lease)
Q_DECLARE_METATYPE(PortStatus)

namespace {

QPalette paletteFor(bool dark) { return dark ? AppPalette::dark() : AppPalette::light(); }

} // namespace

class TestDeviceStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLeaseDecidesTheStatus()
    {
        LanDevice device;
        QCOMPARE(DeviceStatus::leaseOf(device), Lease::none);
        device.hasLease = true;
        QCOMPARE(DeviceStatus::leaseOf(device), Lease::dynamicLease);
        device.isStatic = true;
        QCOMPARE(DeviceStatus::leaseOf(device), Lease::staticLease);
        QCOMPARE(DeviceStatus::text(Lease::none), QStringLiteral("Kein DHCP"));
        QCOMPARE(DeviceStatus::symbol(Lease::none), QStringLiteral("questionmark.circle"));
        QCOMPARE(DeviceStatus::text(Lease::staticLease), QStringLiteral("Fest"));
        QCOMPARE(DeviceStatus::symbol(Lease::staticLease), QStringLiteral("pin.fill"));
        QCOMPARE(DeviceStatus::text(Lease::dynamicLease), QStringLiteral("Dynamisch"));
        QCOMPARE(DeviceStatus::symbol(Lease::dynamicLease), QStringLiteral("circle.fill"));
    }

    void leaseColours_data()
    {
        QTest::addColumn<Lease>("lease");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::newRow("static pastel light") << Lease::staticLease << "pastel" << false << QColor(0xF7C99B);
        QTest::newRow("static pastel dark") << Lease::staticLease << "pastel" << true << QColor(0xD9A678);
        QTest::newRow("dynamic pastel light") << Lease::dynamicLease << "pastel" << false << QColor(0xB5E3B5);
        QTest::newRow("dynamic pastel dark") << Lease::dynamicLease << "pastel" << true << QColor(0x86C486);
        QTest::newRow("an unknown theme is pastel") << Lease::dynamicLease << "neon" << false << QColor(0xB5E3B5);
        QTest::newRow("static standard") << Lease::staticLease << "standard" << false << NamedColor::orange.resolved(false);
        QTest::newRow("dynamic standard") << Lease::dynamicLease << "standard" << true << NamedColor::green.resolved(true);
        QTest::newRow("static high contrast") << Lease::staticLease << "highContrast" << false
                                              << NamedColor::purple.resolved(false);
        QTest::newRow("dynamic high contrast") << Lease::dynamicLease << "highContrast" << false
                                               << NamedColor::blue.resolved(false);
        for (const char *theme : {"pastel", "standard", "highContrast"})
            QTest::addRow("no lease %s", theme) << Lease::none << theme << false << NamedColor::secondary.resolved(false);
    }

    void leaseColours()
    {
        QFETCH(Lease, lease);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QCOMPARE(DeviceStatus::color(lease, DeviceStatus::theme(theme), paletteFor(dark)), color);
    }

    void portColours_data()
    {
        QTest::addColumn<PortStatus>("status");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::newRow("open pastel light") << PortStatus::open << "pastel" << false << QColor(0xF2A7B4);
        QTest::newRow("open pastel dark") << PortStatus::open << "pastel" << true << QColor(0xD9808F);
        QTest::newRow("closed pastel light") << PortStatus::closed << "pastel" << false << QColor(0xB5E3B5);
        QTest::newRow("open standard") << PortStatus::open << "standard" << false << NamedColor::red.resolved(false);
        QTest::newRow("closed standard") << PortStatus::closed << "standard" << false << NamedColor::green.resolved(false);
        QTest::newRow("open high contrast") << PortStatus::open << "highContrast" << false
                                            << NamedColor::orange.resolved(false);
        QTest::newRow("closed high contrast") << PortStatus::closed << "highContrast" << true
                                              << NamedColor::blue.resolved(true);
        for (const char *theme : {"pastel", "standard", "highContrast"})
            QTest::addRow("no answer %s", theme) << PortStatus::unreachable << theme << true
                                                 << NamedColor::secondary.resolved(true);
    }

    void portColours()
    {
        QFETCH(PortStatus, status);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QCOMPARE(DeviceStatus::color(status, DeviceStatus::theme(theme), paletteFor(dark)), color);
    }

    void paleColoursAreDarkenedForTextOnLightWindows()
    {
        const QPalette light = paletteFor(false);
        const QColor open = DeviceStatus::color(PortStatus::open, ColorTheme::pastel, light);
        QVERIFY(DeviceStatus::textColor(open, ColorTheme::pastel, light).lightness() < open.lightness());
        const QPalette dark = paletteFor(true);
        const QColor darkOpen = DeviceStatus::color(PortStatus::open, ColorTheme::pastel, dark);
        QCOMPARE(DeviceStatus::textColor(darkOpen, ColorTheme::pastel, dark), darkOpen);
        const QColor red = DeviceStatus::color(PortStatus::open, ColorTheme::standard, light);
        QCOMPARE(DeviceStatus::textColor(red, ColorTheme::standard, light), red);
        const QColor grey = DeviceStatus::color(PortStatus::unreachable, ColorTheme::pastel, light);
        QCOMPARE(DeviceStatus::textColor(grey, ColorTheme::pastel, light), grey);
    }

    void portStatusTexts()
    {
        QCOMPARE(DeviceStatus::text(PortStatus::open), QStringLiteral("Offen"));
        QCOMPARE(DeviceStatus::text(PortStatus::closed), QStringLiteral("Geschlossen"));
        QCOMPARE(DeviceStatus::text(PortStatus::unreachable), QStringLiteral("Keine Antwort"));
    }
};

KESTRUNE_TEST_MAIN(TestDeviceStatus)
#include "tst_DeviceStatus.moc"
