#include "App/AppearanceController.h"

#include "App/AppStyle.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppAppearance.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/AppTextSize.h"
#include "Features/Shared/Style/TextTone.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include <cmath>

AppearanceController::AppearanceController(QObject *parent)
    : QObject(parent), m_systemIsDark(AppPalette::isDark(QGuiApplication::palette()))
{
    AppPreferences &preferences = AppPreferences::instance();
    preferences.onChange(AppPreferences::appearance, this, [this] {
        applyPalette();
        refreshWidgets();
    });
    preferences.onChange(AppPreferences::textSize, this, [this] {
        applyFont();
        refreshWidgets();
    });
    preferences.onChange(AppPreferences::uiDensity, this, [this] { applyStyle(); });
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
    switch (AppAppearance::colorSchemeFor(AppPreferences::instance().get(AppPreferences::appearance))) {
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
    const AppTextSize size = AppTextSize::forRawValue(AppPreferences::instance().get(AppPreferences::textSize));
    QFont font = QApplication::font();
    font.setPixelSize(int(std::lround(size.baseFontSize())));
    QApplication::setFont(font);
}

void AppearanceController::applyStyle()
{
    const auto controlSize = UIDensity::controlSizeFor(AppPreferences::instance().get(AppPreferences::uiDensity));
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
