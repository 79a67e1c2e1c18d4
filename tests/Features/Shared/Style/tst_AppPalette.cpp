#include "App/AppearanceController.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Style/ColorTheme.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "support/AsyncTestSupport.h"
#include "support/ScreenshotFolder.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` painted over `bottom`, as a translucent panel shows.
QColor over(const QColor &top, const QColor &bottom)
{
    const double alpha = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * alpha + bottom.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

QString describe(const QColor &color) { return color.name(QColor::HexArgb); }

const QList<RouterOSMenuCategory> &categories()
{
    static const QList<RouterOSMenuCategory> all{
        RouterOSMenuCategory::wireless, RouterOSMenuCategory::interfaces, RouterOSMenuCategory::vpn,
        RouterOSMenuCategory::ipAddressing, RouterOSMenuCategory::firewallFilter, RouterOSMenuCategory::routing,
        RouterOSMenuCategory::system, RouterOSMenuCategory::queues, RouterOSMenuCategory::tools,
        RouterOSMenuCategory::userManager, RouterOSMenuCategory::iot};
    return all;
}

// A scroll bar that tells where the style puts its handle and groove.
class ProbeScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

    QRect subControl(QStyle::SubControl subControl) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, subControl, this);
    }
};

} // namespace

// The light and dark palettes and what is drawn on them: every text colour
// in every state against every background it appears on, the borders of
// check boxes and switches, the handle of scroll bars, and a gallery of the
// controls in both themes.
class TestAppPalette : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppearanceController> m_appearance;

    static void setAppearance(const QString &appearance)
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appearanceKey), appearance);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_appearance = std::make_unique<AppearanceController>();
        m_appearance->applyAll();
    }

    void themes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textsReachAA_data() { themes_data(); }
    void textsReachAA()
    {
        QFETCH(bool, dark);
        const QPalette palette = dark ? AppPalette::dark() : AppPalette::light();
        const QColor window = palette.color(QPalette::Active, QPalette::Window);
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        struct Pair
        {
            const char *name;
            QColor text;
            QColor background;
            double needed;
        };
        const auto active = [&](QPalette::ColorRole role) { return palette.color(QPalette::Active, role); };
        const auto disabled = [&](QPalette::ColorRole role) { return palette.color(QPalette::Disabled, role); };
        QList<Pair> pairs{
            {"text on window", active(QPalette::WindowText), window, 4.5},
            {"text in a field", active(QPalette::Text), base, 4.5},
            {"button title", active(QPalette::ButtonText), active(QPalette::Button), 4.5},
            {"secondary on window", active(QPalette::PlaceholderText), window, 4.5},
            {"secondary in a field", active(QPalette::PlaceholderText), base, 4.5},
            {"filled button title", active(QPalette::HighlightedText), active(QPalette::Highlight), 4.5},
            {"tooltip", active(QPalette::ToolTipText), active(QPalette::ToolTipBase), 4.5},
            {"link on window", active(QPalette::Link), window, 4.5},
            {"link in a field", active(QPalette::Link), base, 4.5},
            // Disabled controls need no AA contrast, yet they must stay legible.
            {"disabled text on window", disabled(QPalette::WindowText), window, 3.0},
            {"disabled button title", disabled(QPalette::ButtonText), disabled(QPalette::Button), 3.0},
            {"disabled text in a field", disabled(QPalette::Text), disabled(QPalette::Base), 3.0},
        };
        for (const auto &[tone, color] : {std::pair{"warning", NamedColor::orange}, std::pair{"error", NamedColor::red},
                                           std::pair{"success", NamedColor::green}}) {
            pairs.append({tone, color.resolved(dark), window, 4.5});
            pairs.append({tone, color.resolved(dark), base, 4.5});
        }
        for (const QString &theme : {QStringLiteral("pastel"), QStringLiteral("standard"), QStringLiteral("highContrast")}) {
            for (const RouterOSMenuCategory category : categories()) {
                const QColor panel = over(ColorTheme::blockTint(category, theme, dark), window);
                pairs.append({"text on a card", active(QPalette::WindowText), panel, 4.5});
                pairs.append({"secondary on a card", active(QPalette::PlaceholderText), panel, 4.5});
                pairs.append({"warning on a card", NamedColor::orange.resolved(dark), panel, 4.5});
                pairs.append({"error on a card", NamedColor::red.resolved(dark), panel, 4.5});
                pairs.append({"success on a card", NamedColor::green.resolved(dark), panel, 4.5});
                pairs.append({"disabled text on a card", disabled(QPalette::WindowText), panel, 3.0});
            }
        }
        QStringList failures;
        for (const Pair &pair : std::as_const(pairs)) {
            const double ratio = contrast(pair.text, pair.background);
            if (ratio < pair.needed)
                failures << QStringLiteral("%1: %2 on %3 is %4:1, needs %5:1")
                                .arg(QLatin1String(pair.name), describe(pair.text), describe(pair.background))
                                .arg(ratio, 0, 'f', 2)
                                .arg(pair.needed);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    void controlsStandOutFromTheirBackground_data() { themes_data(); }
    void controlsStandOutFromTheirBackground()
    {
        // Borders and fills that show where a control is (check boxes, radio
        // buttons, the track of a switch that is off or on): 3:1 against what
        // surrounds them (WCAG's contrast for user interface components).
        QFETCH(bool, dark);
        const QPalette palette = dark ? AppPalette::dark() : AppPalette::light();
        const QColor window = palette.color(QPalette::Active, QPalette::Window);
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        const QColor border = AppPalette::controlBorder(dark);
        QVERIFY2(contrast(border, window) >= 3.0, qPrintable(describe(border)));
        QVERIFY2(contrast(border, base) >= 3.0, qPrintable(describe(border)));
        const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
        QVERIFY2(contrast(accent, window) >= 3.0, qPrintable(describe(accent)));
        QVERIFY2(contrast(accent, base) >= 3.0, qPrintable(describe(accent)));
    }

    void scrollBarHandleStandsOut_data() { themes_data(); }
    void scrollBarHandleStandsOut()
    {
        // The handle is what shows that a list scrolls and where one is in
        // it: 3:1 against its groove as drawn, at rest, under the pointer and
        // while dragged, each state a visible step from the one before.
        QFETCH(bool, dark);
        setAppearance(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QWidget window;
        auto *bar = new ProbeScrollBar(Qt::Vertical, &window);
        bar->setRange(0, 100);
        bar->setPageStep(25);
        bar->setGeometry(16, 16, bar->sizeHint().width(), 240);
        window.resize(bar->width() + 32, bar->height() + 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect handle = bar->subControl(QStyle::SC_ScrollBarSlider);
        const QRect groove = bar->subControl(QStyle::SC_ScrollBarGroove);
        QVERIFY2(groove.bottom() - handle.bottom() > 20, "the handle leaves some of the groove free");
        const QPoint inHandle = handle.center();
        const QPoint inGroove(handle.center().x(), (handle.bottom() + groove.bottom()) / 2);

        const auto grab = [&] {
            QImage image = bar->grab().toImage();
            image.setDevicePixelRatio(1);
            return image;
        };
        // The pointer across the bar and off it, whatever the last test left
        // under it; then over the groove and onto the handle.
        QTest::mouseMove(bar, inGroove);
        QTest::mouseMove(&window, QPoint(4, 4));
        QVERIFY(waitUntil([&] { return !bar->underMouse(); }));
        const QImage atRest = grab();
        QTest::mouseMove(bar, inGroove);
        QTest::mouseMove(bar, inHandle);
        QVERIFY(waitUntil([&] { return bar->underMouse(); }));
        const QImage hovered = grab();
        QTest::mousePress(bar, Qt::LeftButton, {}, inHandle);
        QVERIFY(bar->isSliderDown());
        const QImage pressed = grab();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, inHandle);
        QCOMPARE(bar->value(), 0);
        bar->setEnabled(false);
        const QImage disabled = grab();

        QImage strip(atRest.width() * 4, atRest.height(), QImage::Format_RGB32);
        QPainter painter(&strip);
        int x = 0;
        for (const QImage *image : {&atRest, &hovered, &pressed, &disabled}) {
            painter.drawImage(x, 0, *image);
            x += image->width();
        }
        painter.end();
        QVERIFY(strip.save(screenshotFolder() + QStringLiteral("/scroll-bar-%1.png").arg(dark ? "dark" : "light")));

        QStringList failures;
        const QColor grooveColor = atRest.pixelColor(inGroove);
        const QList<std::pair<const char *, QColor>> states{{"at rest", atRest.pixelColor(inHandle)},
                                                           {"under the pointer", hovered.pixelColor(inHandle)},
                                                           {"dragged", pressed.pixelColor(inHandle)}};
        for (const auto &[state, color] : states) {
            const double ratio = contrast(color, grooveColor);
            if (ratio < 3.0)
                failures << QStringLiteral("handle %1: %2 on the groove's %3 is %4:1, needs 3:1")
                                .arg(QLatin1String(state), describe(color), describe(grooveColor))
                                .arg(ratio, 0, 'f', 2);
        }
        for (int i = 1; i < states.size(); ++i) {
            const double step = contrast(states[i].second, states[i - 1].second);
            if (step < 1.2)
                failures << QStringLiteral("handle %1 (%2) against %3 (%4) is %5:1, needs 1.2:1")
                                .arg(QLatin1String(states[i].first), describe(states[i].second),
                                     QLatin1String(states[i - 1].first), describe(states[i - 1].second))
                                .arg(step, 0, 'f', 2);
        }
        // A disabled bar still shows where the list stands, more quietly.
        const QColor disabledHandle = disabled.pixelColor(inHandle);
        const QColor disabledGroove = disabled.pixelColor(inGroove);
        const double quiet = contrast(disabledHandle, disabledGroove);
        if (quiet < 1.2 || quiet >= contrast(states.first().second, grooveColor))
            failures << QStringLiteral("disabled handle: %1 on the groove's %2 is %3:1, needs 1.2:1 and less than at rest")
                            .arg(describe(disabledHandle), describe(disabledGroove))
                            .arg(quiet, 0, 'f', 2);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    void tooltipsFollowTheAppearance_data() { themes_data(); }
    void tooltipsFollowTheAppearance()
    {
        QFETCH(bool, dark);
        setAppearance(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        const QPalette expected = dark ? AppPalette::dark() : AppPalette::light();
        QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase),
                 expected.color(QPalette::Active, QPalette::ToolTipBase));
        QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText),
                 expected.color(QPalette::Active, QPalette::ToolTipText));
    }

    void gallery_data() { themes_data(); }
    void gallery()
    {
        QFETCH(bool, dark);
        setAppearance(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        using Category = std::optional<RouterOSMenuCategory>;
        for (const Category &category : {Category(), Category(RouterOSMenuCategory::tools),
                                         Category(RouterOSMenuCategory::routing),
                                         Category(RouterOSMenuCategory::wireless)}) {
            auto *card = new BlockSection(category, category ? category->rawValue() : QStringLiteral("none"));
            auto *row = new QWidget;
            auto *grid = new QGridLayout(row);
            int column = 0;
            for (const auto tone : {TextTone::primary, TextTone::secondary, TextTone::warning, TextTone::error,
                                    TextTone::success}) {
                auto *label = new QLabel(QStringLiteral("Text"));
                TextTone::set(label, tone);
                grid->addWidget(label, 0, column++);
            }
            auto *disabledLabel = new QLabel(QStringLiteral("Aus"));
            disabledLabel->setEnabled(false);
            grid->addWidget(disabledLabel, 0, column++);
            column = 0;
            auto *button = new QPushButton(QStringLiteral("Knopf"));
            grid->addWidget(button, 1, column++);
            auto *offButton = new QPushButton(QStringLiteral("Aus"));
            offButton->setEnabled(false);
            grid->addWidget(offButton, 1, column++);
            for (const bool enabled : {true, false}) {
                auto *filled = new ActivityButton;
                filled->setProminent(true);
                filled->setIdle(QStringLiteral("square.and.arrow.down"), QStringLiteral("Sichern"));
                filled->setEnabled(enabled);
                grid->addWidget(filled, 1, column++);
            }
            column = 0;
            for (const bool checked : {false, true}) {
                for (const bool enabled : {true, false}) {
                    auto *box = new QCheckBox(QStringLiteral("Box"));
                    box->setChecked(checked);
                    box->setEnabled(enabled);
                    grid->addWidget(box, 2, column++);
                    auto *radio = new QRadioButton(QStringLiteral("Radio"));
                    radio->setAutoExclusive(false);
                    radio->setChecked(checked);
                    radio->setEnabled(enabled);
                    grid->addWidget(radio, 3, column - 1);
                    auto *toggle = new ToggleSwitch;
                    toggle->setChecked(checked);
                    toggle->setEnabled(enabled);
                    grid->addWidget(toggle, 4, column - 1);
                }
            }
            auto *field = new QLineEdit(QStringLiteral("192.168.88.1"));
            grid->addWidget(field, 5, 0, 1, 2);
            auto *offField = new QLineEdit(QStringLiteral("192.168.88.1"));
            offField->setEnabled(false);
            grid->addWidget(offField, 5, 2, 1, 2);
            card->addWidget(row);
            layout->addWidget(card);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waitForLayout();
        const QString name = QStringLiteral("/palette-gallery-%1.png").arg(dark ? "dark" : "light");
        QVERIFY(window.grab().save(screenshotFolder() + name));
    }
};

KESTRUNE_TEST_MAIN(TestAppPalette)
#include "tst_AppPalette.moc"
