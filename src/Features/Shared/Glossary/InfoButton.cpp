#include "Features/Shared/Glossary/InfoButton.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"

InfoButton::InfoButton(const QString &title, const QString &text, QWidget *parent)
    : InfoPopoverButton(false, parent), m_title(title), m_text(text)
{
    finishSetup();
}

void InfoButton::setContent(const QString &title, const QString &text)
{
    m_title = title;
    m_text = text;
    retranslate();
}

void InfoButton::retranslate()
{
    setAccessibleName(L10n::t(QStringLiteral("Erklärung:"), AppPreferences::instance().language())
                      + QLatin1Char(' ') + m_title);
    InfoPopoverButton::retranslate();
}
