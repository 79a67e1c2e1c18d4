#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppAppearance.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppTextSize.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Style/ColorTheme.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/PastelColor.h"
#include "Features/Shared/Style/UIDensity.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestAppearanceModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textSizeScalesFonts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("captionPixels");
        QTest::newRow("small") << "small" << 11.05 << 9;
        QTest::newRow("standard") << "standard" << 13.0 << 10;
        QTest::newRow("large") << "large" << 15.6 << 12;
        QTest::newRow("extraLarge") << "extraLarge" << 18.2 << 14;
        QTest::newRow("unknown text") << "Large" << 13.0 << 10;
    }

    void textSizeScalesFonts()
    {
        QFETCH(QString, stored);
        QFETCH(double, base);
        QFETCH(int, captionPixels);
        const AppTextSize size = AppTextSize::forRawValue(stored);
        QVERIFY(qFuzzyCompare(size.baseFontSize(), base));
        QCOMPARE(appFontFor(AppFontStyle::caption, size.fontScale()).pixelSize(), captionPixels);
    }

    void fontStylesKeepTheirWeights()
    {
        const QFont headline = appFontFor(AppFontStyle::headline, 1.2);
        QCOMPARE(headline.pixelSize(), 16); // 15.6 points
        QCOMPARE(headline.weight(), QFont::DemiBold);
        QCOMPARE(appFontFor(AppFontStyle::body, 1.0, QFont::Bold).weight(), QFont::Bold);
        const QFont fixed = appFontFor(AppFontStyle::fixedSize(20, QFont::Light, FontDesign::monospaced), 1.4);
        QCOMPARE(fixed.pixelSize(), 28);
        QCOMPARE(fixed.weight(), QFont::Light);
        QCOMPARE(fixed.styleHint(), QFont::Monospace);
    }

    void labelFontFollowsTextSizePreference()
    {
        AppPreferences::instance().setValue(QStringLiteral("textSize"), QStringLiteral("standard"));
        QLabel label;
        appFont(&label, AppFontStyle::caption);
        QCOMPARE(label.font().pixelSize(), 10);
        AppPreferences::instance().setValue(QStringLiteral("textSize"), QStringLiteral("extraLarge"));
        AppFont::refresh(&label);
        QCOMPARE(label.font().pixelSize(), 14);
        AppPreferences::instance().setValue(QStringLiteral("textSize"), QStringLiteral("standard"));
    }

    void densityAndAppearanceMapping()
    {
        QCOMPARE(UIDensity::controlSizeFor(QStringLiteral("compact")), UIDensity::ControlSize::small);
        QCOMPARE(UIDensity::controlSizeFor(QStringLiteral("comfortable")), UIDensity::ControlSize::large);
        QCOMPARE(UIDensity::controlSizeFor(QStringLiteral("standard")), UIDensity::ControlSize::regular);
        QCOMPARE(UIDensity::controlSizeFor(QStringLiteral("huge")), UIDensity::ControlSize::regular);
        QCOMPARE(AppAppearance::colorSchemeFor(QStringLiteral("dark")), AppAppearance::ColorScheme::dark);
        QCOMPARE(AppAppearance::colorSchemeFor(QStringLiteral("light")), AppAppearance::ColorScheme::light);
        QCOMPARE(AppAppearance::colorSchemeFor(QStringLiteral("Dark")), AppAppearance::ColorScheme::followSystem);
    }

    void pastelColorsResolvePerAppearance()
    {
        const PastelColor tint = PastelColor::paletteRow(15);
        QCOMPARE(tint.resolved(false).rgb(), QColor(0xD3, 0xE2, 0xF8).rgb());
        QCOMPARE(tint.resolved(true).rgb(), QColor(0x3C, 0x53, 0x70).rgb());
        QVERIFY(qFuzzyCompare(tint.resolved(false).alphaF(), 0.4f));
        // Fainter on a dark window, where 0.4 turned the tints muddy.
        QCOMPARE(qRound(tint.resolved(true).alphaF() * 100), 25);
        QCOMPARE(PastelColor::paletteRow(25).resolved(true).rgb(), QColor(0x86, 0xC4, 0x86).rgb());
    }

    void blockTints_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("hasCategory");
        QTest::addColumn<QColor>("expected");
        const auto withAlpha = [](QColor color, float alpha) {
            color.setAlphaF(alpha);
            return color;
        };
        const QColor grey = withAlpha(NamedColor::secondary.resolved(false), 0.12f);
        const QColor pastel = PastelColor::paletteRow(15).resolved(false);
        for (const char *theme : {"pastel", "standard", "highContrast"})
            QTest::addRow("no category, %s", theme) << QString::fromLatin1(theme) << false << grey;
        QTest::newRow("pastel") << "pastel" << true << pastel;
        QTest::newRow("unknown theme") << "neon" << true << pastel;
        QTest::newRow("capitalised theme") << "Standard" << true << pastel;
        QTest::newRow("nothing stored") << "" << true << pastel;
        QTest::newRow("standard") << "standard" << true << withAlpha(NamedColor::blue.resolved(false), 0.12f);
        QTest::newRow("highContrast") << "highContrast" << true << withAlpha(NamedColor::yellow.resolved(false), 0.12f);
    }

    void blockTints()
    {
        QFETCH(QString, theme);
        QFETCH(bool, hasCategory);
        QFETCH(QColor, expected);
        const auto category = hasCategory ? std::optional(RouterOSMenuCategory(RouterOSMenuCategory::interfaces))
                                          : std::nullopt;
        QCOMPARE(ColorTheme::blockTint(category, theme, false), expected);
    }

    void firewallCategoriesShareTheirColours()
    {
        for (const char *theme : {"pastel", "standard", "highContrast"}) {
            QCOMPARE(ColorTheme::blockTint(RouterOSMenuCategory::firewallNat, QLatin1String(theme), true),
                     ColorTheme::blockTint(RouterOSMenuCategory::firewallFilter, QLatin1String(theme), true));
        }
        QCOMPARE(ColorTheme(ColorTheme::highContrast).color(RouterOSMenuCategory::firewallNat, false),
                 NamedColor::indigo.resolved(false));
        QCOMPARE(ColorTheme(ColorTheme::standard).color(RouterOSMenuCategory::iot, true),
                 NamedColor::purple.resolved(true));
        QCOMPARE(ColorTheme(ColorTheme::pastel).color(RouterOSMenuCategory::routing, false),
                 PastelColor::paletteRow(4).resolved(false));
    }

    void cardFollowsThemeChanges()
    {
        AppPreferences::instance().setValue(QStringLiteral("colorTheme"), QStringLiteral("pastel"));
        BlockSection card(RouterOSMenuCategory::tools, QStringLiteral("Kopf"));
        card.resize(300, 120);
        const QColor pastel = card.blockColor();
        AppPreferences::instance().setValue(QStringLiteral("colorTheme"), QStringLiteral("standard"));
        QVERIFY(card.blockColor() != pastel);
        QCOMPARE(qRound(card.blockColor().alphaF() * 100), 12);
        // The panel fills its column however narrow its content.
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QCOMPARE(card.panel()->width(), card.width());
        AppPreferences::instance().setValue(QStringLiteral("colorTheme"), QStringLiteral("pastel"));
    }

    void enumerationsRoundTrip()
    {
        for (const ColorTheme &theme : ColorTheme::allCases())
            QCOMPARE(ColorTheme::fromRawValue(theme.rawValue()), theme);
        QVERIFY(!ColorTheme::fromRawValue(QStringLiteral("Pastel")));
        QCOMPARE(RouterOSMenuCategory::fromRawValue(QStringLiteral("System")), RouterOSMenuCategory::system);
        QVERIFY(!RouterOSMenuCategory::fromRawValue(QStringLiteral("system")));
        QCOMPARE(RouterOSMenuCategory::allCases().size(), 15);
    }
};

KESTRUNE_TEST_MAIN(TestAppearanceModel)
#include "tst_AppearanceModel.moc"
