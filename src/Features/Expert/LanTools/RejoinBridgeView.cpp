#include "Features/Expert/LanTools/RejoinBridgeView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/SetupFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// "Kette forward · Eingang ether2 · Ausgang bridge · Aktion drop · Kommentar "…"";
// the router's values as they are.
QString ruleText(const BridgeRejoinPlan::FilterRule &rule, const QString &language)
{
    const auto t = [&language](const char *source) { return L10n::t(QString::fromUtf8(source), language); };
    QStringList parts;
    if (!rule.chain.isEmpty())
        parts << t("Kette") + QLatin1Char(' ') + rule.chain;
    if (!rule.inInterface.isEmpty())
        parts << t("Eingang") + QLatin1Char(' ') + rule.inInterface;
    if (!rule.outInterface.isEmpty())
        parts << t("Ausgang") + QLatin1Char(' ') + rule.outInterface;
    if (!rule.action.isEmpty())
        parts << t("Aktion") + QLatin1Char(' ') + rule.action;
    parts << (rule.comment.isEmpty() ? t("ohne Kommentar")
                                     : t("Kommentar") + QStringLiteral(" \"") + rule.comment + QLatin1Char('"'));
    return parts.join(QStringLiteral(" · "));
}

} // namespace

RejoinBridgeView::RejoinBridgeView(RejoinBridgeViewModel *viewModel, QWidget *parent)
    : LanToolPage(viewModel, RouterOSMenuCategory::interfaces, parent), m_viewModel(viewModel),
      m_port(new InterfacePicker), m_bridge(new InterfacePicker)
{
    addIntroCard(QStringLiteral("Port in Bridge einfügen"),
                 QStringLiteral("Gibt einen belegten Port (Ethernet oder WLAN) an eine Bridge zurück, zum Beispiel "
                                "einen Port, der ein eigenes Netzwerk bekommen hat. Vorher wird alles entfernt, was "
                                "noch an dem Port hängt (IP-Adresse, DHCP-Server, Isolations-Regeln)."));

    // The router's own sentence, shown as it came.
    m_loadError = new QLabel;
    m_loadError->setTextFormat(Qt::PlainText);
    m_loadError->setWordWrap(true);
    TextTone::set(m_loadError, TextTone::error);
    addToColumn(m_loadError);

    m_selection = addCard(QStringLiteral("Auswahl"));
    m_noPort = new QLabel;
    m_noPort->setWordWrap(true);
    texts().bind(m_noPort, QStringLiteral("Kein Port gefunden, der nicht schon in einer Bridge ist."));
    TextTone::set(m_noPort, TextTone::secondary);
    m_selection->addWidget(m_noPort);
    m_pickers = new QWidget;
    auto *pickers = new QVBoxLayout(m_pickers);
    pickers->setContentsMargins(0, 0, 0, 0);
    pickers->setSpacing(10);
    pickers->addWidget(SetupFields::row(texts(), QStringLiteral("Port"), m_port,
                                        QStringLiteral("Ethernet- und WLAN-Ports, die in keiner Bridge sind. Der "
                                                       "Internet-Port (WAN) wird nicht angeboten.")));
    pickers->addWidget(SetupFields::row(texts(), QStringLiteral("Bridge"), m_bridge,
                                        QStringLiteral("Die Bridge, in die der Port eingefügt wird. Meist \"bridge\".")));
    m_selection->addWidget(m_pickers);
    connect(m_port, &InterfacePicker::picked, m_viewModel, &RejoinBridgeViewModel::setSelectedPort);
    connect(m_bridge, &InterfacePicker::picked, m_viewModel, &RejoinBridgeViewModel::setSelectedBridge);

    m_reading = new QWidget;
    auto *reading = new QHBoxLayout(m_reading);
    reading->setContentsMargins(4, 0, 4, 0);
    reading->setSpacing(6);
    reading->addWidget(new BusyIndicator(BusyIndicator::Size::small), 0, Qt::AlignVCenter);
    QLabel *readingText = captionLabel(TextTone::secondary);
    texts().bind(readingText, QStringLiteral("Prüfe, was am Port hängt…"));
    reading->addWidget(readingText, 1);
    addToColumn(m_reading);
    m_planError = captionLabel(TextTone::error);
    addToColumn(m_planError);

    m_planCard = addCard(QStringLiteral("Das wird vorher entfernt"));
    m_planLines = captionLabel(TextTone::primary);
    m_planLines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_planCard->addWidget(m_planLines);
    m_connectionWarning = captionLabel(TextTone::warning);
    texts().bind(m_connectionWarning,
                 QStringLiteral("Achtung: Deine aktuelle Verbindung zum Router läuft womöglich über das Netzwerk "
                                "dieses Ports. Nach dem Entfernen der IP-Adresse kann die Verbindung abbrechen."));
    addToColumn(m_connectionWarning);

    addOutcomeAndAction({QStringLiteral("Wird eingefügt"), QStringLiteral("Das wurde ausgeführt"),
                         QStringLiteral("Port in Bridge eingefügt.")},
                        QStringLiteral("arrow.triangle.merge"), QStringLiteral("Einfügen"),
                        QStringLiteral("Das kann bei schwacher Router-Hardware länger dauern. Bitte einen Moment "
                                       "Geduld."));
    startRefreshing();
}

QStringList RejoinBridgeView::planLineTexts(const BridgeRejoinPlan &plan, const QString &language)
{
    QStringList lines;
    if (!plan.removesSomething()) {
        lines << L10n::t(QStringLiteral("Am Port hängt nichts, es wird nur die Bridge-Mitgliedschaft angelegt."),
                         language);
        return lines;
    }
    const QList<RouterOSCommand> commands = plan.commands();
    const QList<BridgeRejoinPlan::FilterRule> &rules = plan.filterRules();
    // The last command is the insertion itself.
    for (qsizetype i = 0; i + 1 < commands.size(); ++i) {
        lines << L10n::t(commands.at(i).summary(), language);
        if (i < rules.size())
            lines << QStringLiteral("    ") + ruleText(rules.at(i), language);
    }
    return lines;
}

void RejoinBridgeView::refreshTool(Part part, const QString &language)
{
    const RejoinBridgeViewModel &model = *m_viewModel;
    if (part == Part::choices) {
        refreshChoices();
        return;
    }
    if (part != Part::plan)
        return;
    m_reading->setVisible(model.isReadingPlan());
    m_planError->setVisible(model.planError().has_value());
    if (model.planError())
        m_planError->setText(L10n::t(QStringLiteral("Konnte nicht lesen, was am Port hängt:"), language)
                             + QLatin1Char(' ') + L10n::t(*model.planError(), language));

    const std::optional<BridgeRejoinPlan> &plan = model.plan();
    m_planCard->setVisible(plan.has_value());
    if (plan) {
        m_planLines->setText(planLineTexts(*plan, language).join(QLatin1Char('\n')));
        TextTone::set(m_planLines, plan->removesSomething() ? TextTone::primary : TextTone::secondary);
    }
    m_connectionWarning->setVisible(model.connectionWarning());
}

void RejoinBridgeView::refreshChoices()
{
    const RejoinBridgeViewModel &model = *m_viewModel;
    m_loadError->setVisible(model.loadError().has_value());
    m_loadError->setText(model.loadError().value_or(QString()));

    const bool noPort = model.freePorts().isEmpty() && !model.isLoading();
    m_noPort->setVisible(noPort);
    m_pickers->setVisible(!noPort);
    m_port->setNames(model.freePorts());
    m_port->setCurrentName(model.selectedPort());
    m_bridge->setNames(model.bridges());
    m_bridge->setCurrentName(model.selectedBridge());
}

bool RejoinBridgeView::canPressAction() const { return m_viewModel->canApply(); }

void RejoinBridgeView::pressAction()
{
    const std::optional<BridgeRejoinPlan> &plan = m_viewModel->plan();
    if (!plan || !plan->removesSomething()) {
        m_viewModel->apply();
        return;
    }
    if (m_confirmation)
        return;
    const QString language = AppPreferences::instance().language();
    QPointer<RejoinBridgeViewModel> model(m_viewModel);
    m_confirmation = AlertBox::confirm(
        this, L10n::t(QStringLiteral("Port in Bridge einfügen?"), language),
        L10n::t(QStringLiteral("Das Netzwerk auf diesem Port (Adresse, DHCP, Isolations-Regeln) wird entfernt. Vorher "
                               "wird eine Sicherung angelegt, falls noch keine existiert."),
                language),
        L10n::t(QStringLiteral("Entfernen und einfügen"), language), L10n::t(QStringLiteral("Abbrechen"), language),
        true, [model] {
            if (model)
                model->apply();
        });
}

void RejoinBridgeView::startLoading() { m_viewModel->load(); }
