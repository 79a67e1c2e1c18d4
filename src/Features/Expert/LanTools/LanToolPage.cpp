#include "Features/Expert/LanTools/LanToolPage.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

LanToolPage::LanToolPage(LanToolViewModel *tool, RouterOSMenuCategory category, QWidget *parent)
    : CardColumnPage(category, parent), m_tool(tool)
{
}

BlockSection *LanToolPage::addIntroCard(const QString &title, const QString &description)
{
    BlockSection *card = addCard();
    QLabel *titleLabel = texts().label(title);
    appFont(titleLabel, AppFontStyle::title2, QFont::Bold);
    card->addWidget(titleLabel);
    QLabel *categoryLabel = texts().label(category().rawValue());
    appFont(categoryLabel, AppFontStyle::caption);
    TextTone::set(categoryLabel, TextTone::secondary);
    card->addWidget(categoryLabel);
    QLabel *descriptionLabel = texts().label(description);
    descriptionLabel->setWordWrap(true);
    card->addWidget(descriptionLabel);
    return card;
}

void LanToolPage::addOutcomeAndAction(const LanToolOutcomeView::Texts &texts, const QString &symbol,
                                      const QString &buttonTitle, const QString &patience)
{
    m_outcome = new LanToolOutcomeView(category(), texts);
    addToColumn(m_outcome);

    BlockSection *card = addCard();
    m_actionCard = card;
    m_action = new ActivityButton;
    m_action->setProminent(true);
    m_buttonSymbol = symbol;
    m_buttonTitle = buttonTitle;
    card->contentLayout()->addWidget(m_action, 0, Qt::AlignLeft);
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (canPressAction())
            pressAction();
    });
    if (!patience.isEmpty()) {
        m_patience = captionLabel(TextTone::secondary);
        this->texts().bind(m_patience, patience);
        card->addWidget(m_patience);
    }
}

void LanToolPage::startRefreshing()
{
    connect(m_tool, &LanToolViewModel::changeStateChanged, this, [this] { refresh(Part::change); });
    connect(m_tool, &LanToolViewModel::choicesChanged, this, [this] { refresh(Part::choices); });
    connect(m_tool, &LanToolViewModel::planChanged, this, [this] { refresh(Part::plan); });
    connect(m_tool, &LanToolViewModel::checkChanged, this, [this] { refresh(Part::check); });
    texts().onRetranslate([this](const QString &) { refreshAll(); });
    refreshAll();
}

void LanToolPage::refresh(Part part)
{
    const QString language = AppPreferences::instance().language();
    refreshTool(part, language);
    if (part == Part::change)
        m_outcome->showState(*m_tool, language);
    refreshAction(language);
}

void LanToolPage::refreshAll()
{
    const QString language = AppPreferences::instance().language();
    for (const Part part : {Part::change, Part::choices, Part::plan, Part::check})
        refreshTool(part, language);
    m_outcome->showState(*m_tool, language);
    refreshAction(language);
}

void LanToolPage::refreshAction(const QString &language)
{
    const bool applying = m_tool->isApplying();
    m_action->setIdle(m_buttonSymbol, L10n::t(m_buttonTitle, language));
    m_action->setBusy(applying, L10n::t(m_buttonTitle, language) + QStringLiteral("…"));
    m_action->setEnabled(!applying && canPressAction());
    if (m_patience)
        m_patience->setVisible(applying);
}

void LanToolPage::showEvent(QShowEvent *event)
{
    CardColumnPage::showEvent(event);
    // Shown by the user, not a window coming back from the dock.
    if (!event->spontaneous())
        startLoading();
}
