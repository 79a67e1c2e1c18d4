#include "Features/Shared/Glossary/GlossaryTermsRow.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/FlowLayout.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QVBoxLayout>

GlossaryTermsRow::GlossaryTermsRow(const QList<GlossaryTerm> &terms, QWidget *parent)
    : QWidget(parent), m_caption(new QLabel), m_flow(new FlowLayout(6))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    appFont(m_caption, AppFontStyle::caption);
    TextTone::set(m_caption, TextTone::secondary);
    layout->addWidget(m_caption);
    for (const GlossaryTerm &term : terms) {
        auto *button = new TermInfoButton(term, true);
        m_buttons.append(button);
        m_flow->addWidget(button);
    }
    layout->addLayout(m_flow);
    retranslate();
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        retranslate();
    });
}

void GlossaryTermsRow::retranslate()
{
    m_caption->setText(L10n::t(QStringLiteral("Begriffe erklärt:"), AppPreferences::instance().language()));
}
