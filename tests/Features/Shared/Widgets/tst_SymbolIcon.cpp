#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

class TestSymbolIcon : public QObject
{
    Q_OBJECT

    static int inkedPixels(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0;
        }
        return count;
    }

private Q_SLOTS:
    void everySymbolHasABundledDrawing()
    {
        for (const QString &symbol : SymbolIcon::knownSymbols()) {
            QVERIFY2(QFile::exists(SymbolIcon::fallbackPath(symbol)), qPrintable(symbol));
            const QImage drawn = SymbolIcon::pixmap(symbol, QSize(24, 24), Qt::red).toImage();
            QVERIFY2(inkedPixels(drawn) > 20, qPrintable(symbol));
        }
        for (const char *flag : {"de", "en", "pt"})
            QVERIFY(QFile::exists(QStringLiteral(":/icons/flag-%1.svg").arg(QLatin1String(flag))));
    }

    void bundledIconsTakeThePaletteColour()
    {
        QApplication::setPalette(AppPalette::dark());
        const QImage dark = SymbolIcon::icon(QStringLiteral("wifi.router")).pixmap(QSize(32, 32)).toImage();
        QApplication::setPalette(AppPalette::light());
        const QImage light = SymbolIcon::icon(QStringLiteral("wifi.router")).pixmap(QSize(32, 32)).toImage();
        QVERIFY(dark != light);
        // The drawing's ink is the text colour of each palette.
        for (int y = 0; y < dark.height(); ++y) {
            for (int x = 0; x < dark.width(); ++x) {
                if (qAlpha(dark.pixel(x, y)) == 255) {
                    QCOMPARE(QColor(dark.pixel(x, y)).rgb(), AppPalette::dark().color(QPalette::WindowText).rgb());
                    return;
                }
            }
        }
        QFAIL("no opaque pixel");
    }

    void themeNamesAreFreedesktopNames()
    {
        QCOMPARE(SymbolIcon::themeName(QStringLiteral("questionmark.circle")), QStringLiteral("help-contents"));
        QCOMPARE(SymbolIcon::themeName(QStringLiteral("info.circle")), QStringLiteral("dialog-information"));
        QVERIFY(SymbolIcon::themeName(QStringLiteral("unknown.symbol")).isEmpty());
    }
};

KESTRUNE_TEST_MAIN(TestSymbolIcon)
#include "tst_SymbolIcon.moc"
