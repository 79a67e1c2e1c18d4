#include "Features/Setup/FirewallStepView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Glossary/GlossaryTermsRow.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/DetailRow.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

#include <QLabel>
#include <QVBoxLayout>

FirewallStepView::FirewallStepView(SetupViewModel *viewModel, QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::firewallFilter, parent), m_section(new ToggleSwitch)
{
    BlockSection *intro = addCard();
    m_switchRow = SetupFields::row(texts(), QStringLiteral("Firewall-Grundschutz einrichten (empfohlen)"), m_section,
                                   QStringLiteral("Schützt deinen Router und deine Geräte vor unaufgeforderten "
                                                  "Zugriffen aus dem Internet und ermöglicht deinen Geräten den "
                                                  "Internetzugriff (NAT)."));
    intro->addWidget(m_switchRow);
    connect(m_section, &ToggleSwitch::toggled, viewModel, &SetupViewModel::setFirewallSectionEnabled);
    m_alwaysOn = texts().label(QStringLiteral("Firewall-Grundschutz ist im einfachen Modus immer aktiv."));
    m_alwaysOn->setWordWrap(true);
    intro->addWidget(m_alwaysOn);
    intro->addWidget(helpLine(texts(), QStringLiteral("Richtet einen Standard-Schutz ein: Internetfreigabe (NAT) für "
                                                      "dein Heimnetz, und blockiert unaufgeforderte Zugriffe aus dem "
                                                      "Internet auf deinen Router und deine Geräte. Bestehende, selbst "
                                                      "eingerichtete Regeln bleiben erhalten — die neuen Regeln werden "
                                                      "vorangestellt.")));
    // The program's own way in, when it comes from the internet side.
    m_cutConnection = new IconLabel(QStringLiteral("exclamationmark.triangle.fill"));
    m_cutConnection->setWordWrap(true);
    m_cutConnection->setTone(TextTone::warning);
    appFont(m_cutConnection->textLabel(), AppFontStyle::caption, QFont::DemiBold);
    intro->addWidget(m_cutConnection);
    intro->addWidget(new GlossaryTermsRow({GlossaryTerm::firewall, GlossaryTerm::nat}));

    auto *existingHeader = new TermSectionHeader(QString(), GlossaryTerm::filterRules);
    texts().bind(existingHeader->titleLabel(), QStringLiteral("Bereits vorhandene Regeln"));
    m_existingCard = addCard(existingHeader);
    m_progress = new BusyIndicator;
    m_existingCard->contentLayout()->addWidget(m_progress, 0, Qt::AlignLeft);
    m_countRows = new QWidget;
    auto *rows = new QVBoxLayout(m_countRows);
    rows->setContentsMargins(0, 0, 0, 0);
    m_filterCount = routerValueLabel();
    m_natCount = routerValueLabel();
    rows->addWidget(detailRow(texts().label(QStringLiteral("Filter-Regeln")), m_filterCount));
    rows->addWidget(detailRow(texts().label(QStringLiteral("NAT-Regeln")), m_natCount));
    m_ownRulesWarning = helpLine(texts(),
                                 QStringLiteral("Dein Router hat bereits eigene Firewall-Regeln. Die neuen Regeln "
                                                "werden vorangestellt, bestehende bleiben erhalten — prüfe nach dem "
                                                "Anwenden trotzdem die Reihenfolge, z.B. über Winbox oder \"/ip "
                                                "firewall filter print\"."),
                                 TextTone::warning);
    rows->addWidget(m_ownRulesWarning);
    m_existingCard->addWidget(m_countRows);
    m_countsError = helpLine(texts(), QString(), TextTone::error);
    m_existingCard->addWidget(m_countsError);

    auto *isolatedHeader = new TermSectionHeader(QString(), GlossaryTerm::isolation);
    texts().bind(isolatedHeader->titleLabel(), QStringLiteral("Isolierte Netzwerke"));
    m_isolatedCard = addCard(isolatedHeader);
    m_isolatedNames = routerValueLabel();
    m_isolatedNames->setWordWrap(true);
    m_isolatedCard->addWidget(m_isolatedNames);
    m_isolatedCard->addWidget(helpLine(texts(), QStringLiteral("Diese Netzwerke werden vom Datenverkehr aller "
                                                               "anderen konfigurierten Netzwerke abgeschottet, sobald "
                                                               "der Firewall-Grundschutz aktiv ist.")));

    addNavigationRow();
    navigationRow()->setNextEnabled(true);
    follow({&SetupViewModel::modeChanged}, [this] { showMode(); });
    follow({&SetupViewModel::firewallChanged}, [this] { showSection(); });
    follow({&SetupViewModel::firewallRuleCountsChanged}, [this] { showRuleCounts(); });
}

QString FirewallStepView::titleSource() const
{
    return viewModel()->mode() == SetupMode::expert ? QStringLiteral("Firewall (optional)") : QStringLiteral("Firewall");
}

void FirewallStepView::showEvent(QShowEvent *event)
{
    SetupStepPage::showEvent(event);
    if (viewModel()->firewallSectionEnabled())
        viewModel()->loadExistingFirewallRuleCounts();
}

void FirewallStepView::showMode()
{
    const bool expert = viewModel()->mode() == SetupMode::expert;
    m_switchRow->setVisible(expert);
    m_alwaysOn->setVisible(!expert);
    if (expert != m_expertTitle) {
        m_expertTitle = expert;
        Q_EMIT titleChanged();
    }
}

void FirewallStepView::showSection()
{
    const QString language = AppPreferences::instance().language();
    const bool on = viewModel()->firewallSectionEnabled();
    if (m_section->isChecked() != on) {
        const QSignalBlocker blocker(m_section);
        m_section->setChecked(on);
    }

    const bool cuts = viewModel()->firewallCutsCurrentConnection();
    m_cutConnection->setVisible(cuts);
    if (cuts) {
        m_cutConnection->setText(
            L10n::t(QStringLiteral("Die App ist gerade über den Internet-Anschluss mit dem Router verbunden:"),
                    language)
            + QLatin1Char(' ') + viewModel()->wanConfig().internetInterfaceName() + QStringLiteral(". ")
            + L10n::t(QStringLiteral("Die Regel, die Zugriffe aus dem Internet auf den Router blockiert, trennt diese "
                                     "Verbindung beim Anwenden. Verbinde dich besser über einen LAN-Anschluss."),
                      language));
    }

    m_existingCard->setVisible(on);

    const QStringList isolated = viewModel()->isolatedNetworkNames();
    m_isolatedCard->setVisible(!isolated.isEmpty());
    m_isolatedNames->setText(isolated.join(QStringLiteral(", ")));
}

void FirewallStepView::showRuleCounts()
{
    const QString language = AppPreferences::instance().language();
    const bool loading = viewModel()->isLoadingFirewallRuleCounts();
    const std::optional<FirewallRuleCounts> &counts = viewModel()->existingFirewallRuleCounts();
    const std::optional<QString> &error = viewModel()->firewallRuleCountsError();
    m_progress->setVisible(loading);
    m_countRows->setVisible(!loading && counts);
    m_countsError->setVisible(!loading && !counts && error);
    if (counts) {
        m_filterCount->setText(QString::number(counts->filterRuleCount));
        m_natCount->setText(QString::number(counts->natRuleCount));
        m_ownRulesWarning->setVisible(counts->filterRuleCount >= 1 || counts->natRuleCount >= 1);
    }
    if (error)
        m_countsError->setText(L10n::t(*error, language));
}
