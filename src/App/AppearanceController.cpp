#include "App/AppearanceController.h"

#include "App/AppStyle.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/AppAppearance.h"
#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/AppPalette.h"
#include "Features/Shared/AppTextSize.h"
#include "Features/Shared/TextTone.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include <cmath>

namespace {

QString stored(const char *key, const char *initial)
{
    return AppPreferences::instance().text(QLatin1String(key), QLatin1String(initial));
}

} // namespace

AppearanceController::AppearanceController(QObject *parent)
    : QObject(parent), m_systemIsDark(AppPalette::isDark(QGuiApplication::palette()))
{
    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::appearanceKey)) {
            applyPalette();
            refreshWidgets();
        } else if (key == QLatin1String(AppPreferences::textSizeKey)) {
            applyFont();
            refreshWidgets();
        } else if (key == QLatin1String(AppPreferences::uiDensityKey)) {
            applyStyle();
        }
    });
    qApp->installEventFilter(this);
}

void AppearanceController::applyAll()
{
    applyStyle();
    applyPalette();
    applyFont();
    refreshWidgets();
}

void AppearanceController::applyPalette()
{
    bool dark = false;
    switch (AppAppearance::colorSchemeFor(stored(AppPreferences::appearanceKey, "system"))) {
    case AppAppearance::ColorScheme::light: dark = false; break;
    case AppAppearance::ColorScheme::dark: dark = true; break;
    case AppAppearance::ColorScheme::followSystem: dark = m_systemIsDark; break;
    }
    m_applying = true;
    const QPalette palette = dark ? AppPalette::dark() : AppPalette::light();
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, from the system, unless told.
    QToolTip::setPalette(palette);
    m_applying = false;
}

void AppearanceController::applyFont()
{
    const AppTextSize size = AppTextSize::forRawValue(stored(AppPreferences::textSizeKey, "standard"));
    QFont font = QApplication::font();
    font.setPixelSize(int(std::lround(size.baseFontSize())));
    QApplication::setFont(font);
}

void AppearanceController::applyStyle()
{
    const auto controlSize = UIDensity::controlSizeFor(stored(AppPreferences::uiDensityKey, "standard"));
    if (auto *current = qobject_cast<AppStyle *>(QApplication::style());
        current && current->controlSize() == controlSize)
        return;
    QApplication::setStyle(new AppStyle(controlSize));
    // A new style brings its own standard palette; keep ours.
    applyPalette();
    refreshWidgets();
}

void AppearanceController::refreshWidgets()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        AppFont::refresh(widget);
        TextTone::refresh(widget);
        widget->updateGeometry();
        widget->update();
    }
}

bool AppearanceController::eventFilter(QObject *watched, QEvent *event)
{
    // The desktop switched between light and dark: follow it when asked to.
    if (watched == qApp && event->type() == QEvent::ThemeChange && !m_applying) {
        m_applying = true;
        QApplication::setPalette(QPalette());
        m_systemIsDark = AppPalette::isDark(QApplication::palette());
        m_applying = false;
        applyPalette();
        refreshWidgets();
    }
    return QObject::eventFilter(watched, event);
}
