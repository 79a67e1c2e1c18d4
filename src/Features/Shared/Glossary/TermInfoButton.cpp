#include "Features/Shared/Glossary/TermInfoButton.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"

TermInfoButton::TermInfoButton(GlossaryTerm term, bool showsTitle, QWidget *parent)
    : InfoPopoverButton(showsTitle, parent), m_term(term)
{
    finishSetup();
}

QString TermInfoButton::labelTitle() const
{
    return showsTitle() ? m_term.title(AppPreferences::instance().language()) : QString();
}

QString TermInfoButton::popoverTitle() const
{
    return m_term.title(AppPreferences::instance().language());
}

QString TermInfoButton::popoverText() const
{
    return m_term.text(AppPreferences::instance().language());
}

void TermInfoButton::retranslate()
{
    const QString language = AppPreferences::instance().language();
    const QString title = m_term.title(language);
    setAccessibleName(L10n::t(QStringLiteral("Erklärung:"), language) + QLatin1Char(' ') + title);
    setToolTip(L10n::t(QStringLiteral("Was bedeutet"), language) + QStringLiteral(" \"") + title
               + QStringLiteral("\"?"));
    InfoPopoverButton::retranslate();
}
