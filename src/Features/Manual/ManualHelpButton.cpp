#include "Features/Manual/ManualHelpButton.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/WindowOpener.h"

ManualHelpButton::ManualHelpButton(const QString &anchor, ManualNavigator *navigator, QWidget *parent)
    : QToolButton(parent), m_anchor(anchor), m_navigator(navigator)
{
    setAutoRaise(true);
    setIcon(SymbolIcon::icon(QStringLiteral("questionmark.circle")));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        m_navigator->go(m_anchor);
        WindowOpener::instance().open(QLatin1String(WindowOpener::manualWindow));
    });
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        retranslate();
    });
    retranslate();
}

void ManualHelpButton::retranslate()
{
    const QString tip = L10n::t(QStringLiteral("Hilfe zu diesem Bereich im Handbuch öffnen"),
                                AppPreferences::instance().language());
    setToolTip(tip);
    setAccessibleName(tip);
}
