#include "Features/Setup/ReviewApplyView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/DetailRow.h"
#include "Features/Shared/Forms/PlannedCommandsList.h"
#include "Features/Shared/Forms/PlannedCommandsModel.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QStringList translated(const QStringList &texts, const QString &language)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result << L10n::t(text, language);
    return result;
}

} // namespace

ReviewApplyView::ReviewApplyView(SetupViewModel *viewModel, std::optional<RouterOSCredentials> credentials,
                                 QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::system, parent), m_credentials(std::move(credentials)),
      m_planned(new PlannedCommandsModel(this)), m_details(new ToggleSwitch)
{
    m_networksCard = addCard(QStringLiteral("Netzwerke"));
    auto *rows = new QWidget;
    m_networkRows = new QVBoxLayout(rows);
    m_networkRows->setContentsMargins(0, 0, 0, 0);
    m_networksCard->addWidget(rows);
    m_bridgeDiagnostic = captionLabel(TextTone::secondary);
    m_networksCard->addWidget(m_bridgeDiagnostic);

    BlockSection *plan = addCard(QStringLiteral("Geplante Änderungen"));
    m_isolationWarning = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_isolationWarning->setTone(TextTone::warning);
    m_isolationWarning->setWordWrap(true);
    plan->addWidget(m_isolationWarning);
    m_plannedList = new PlannedCommandsList(m_planned);
    plan->addWidget(m_plannedList);
    plan->addWidget(SetupFields::row(texts(), QStringLiteral("Details anzeigen (RouterOS-Befehle)"), m_details, {},
                                     GlossaryTerm::routerOSCommands));
    connect(m_details, &ToggleSwitch::toggled, m_plannedList, &PlannedCommandsList::setShowsCommandLines);

    BlockSection *notes = addCard();
    notes->addWidget(helpLine(texts(), QStringLiteral(
        "Vor dem Anwenden wird automatisch eine Sicherung der aktuellen Konfiguration erstellt (Tab \"Sicherungen\"). "
        "Ein garantiertes automatisches Zurückrollen bei Verbindungsabbruch gibt es nicht — bei Problemen die "
        "Sicherung im Tab \"Sicherungen\" verwenden oder den Router lokal (Ethernet/Konsole) wiederherstellen.")));
    notes->addWidget(helpLine(texts(), QStringLiteral(
        "Wie lange das Anwenden dauert, hängt stark von der Hardware des Routers ab — schwächere Modelle können "
        "deutlich länger brauchen. Modell und Architektur des verbundenen Routers stehen im Tab \"Verbinden\".")));

    m_runCard = addCard(QString());
    m_runTitle = m_runCard->headerLabel();
    m_runTitle->setTextFormat(Qt::PlainText);
    m_progressBar = new QProgressBar;
    m_progressBar->setTextVisible(false);
    m_runCard->addWidget(m_progressBar);
    m_currentStep = captionLabel(TextTone::secondary);
    m_runCard->addWidget(m_currentStep);
    m_progressCount = captionLabel(TextTone::secondary);
    m_runCard->addWidget(m_progressCount);
    m_doneSteps = captionLabel(TextTone::primary);
    m_runCard->addWidget(m_doneSteps);

    m_failure = captionLabel(TextTone::error);
    addToColumn(m_failure);

    m_success = new IconLabel(QStringLiteral("checkmark.circle.fill"));
    m_success->setTone(TextTone::success);
    m_success->setWordWrap(true);
    texts().bind(m_success->textLabel(), QStringLiteral("Änderungen erfolgreich angewendet"));
    m_successCard = addCard();
    m_successCard->addWidget(m_success);

    BlockSection *buttons = addCard();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_back = new QPushButton;
    texts().bind(m_back, QStringLiteral("Zurück"));
    connect(m_back, &QPushButton::clicked, viewModel, &SetupViewModel::goBack);
    buttonRow->addWidget(m_back, 0, Qt::AlignVCenter);
    buttonRow->addStretch(1);
    m_apply = new ActivityButton;
    m_apply->setProminent(true);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        // The page itself is the confirmation.
        if (m_credentials)
            this->viewModel()->apply(*m_credentials);
    });
    buttonRow->addWidget(m_apply, 0, Qt::AlignVCenter);
    m_done = new QPushButton;
    texts().bind(m_done, QStringLiteral("Fertig"));
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, viewModel, &SetupViewModel::resetToInitialState);
    // Return presses "Fertig" once it is there.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_done->isVisible() && m_done->isEnabled())
                m_done->click();
        });
    }
    buttonRow->addWidget(m_done, 0, Qt::AlignVCenter);
    buttons->contentLayout()->addLayout(buttonRow);

    // The networks card shows the plan's networks: it follows the plan, and
    // the bridges' member ports read on the router.
    const auto language = [] { return AppPreferences::instance().language(); };
    follow({&SetupViewModel::planChanged}, [this, language] {
        refreshPlan(language());
        refreshNetworks(language());
    });
    follow({&SetupViewModel::bridgeMemberPortsChanged}, [this, language] { refreshNetworks(language()); });
    follow({&SetupViewModel::applyChanged}, [this, language] { refreshRun(language()); });
}

QString ReviewApplyView::bridgePortsDiagnostic(const BridgeMemberPortsReport &report, const QString &language)
{
    QString text = L10n::t(QStringLiteral("Bridge-Ports gelesen:"), language) + QLatin1Char(' ')
                   + QString::number(report.rawItemCount - report.skippedItemCount);
    if (report.skippedItemCount >= 1) {
        text += QStringLiteral(" (") + QString::number(report.skippedItemCount) + QLatin1Char(' ')
                + L10n::t(QStringLiteral("ohne Bridge-/Interface-Feld übersprungen"), language) + QLatin1Char(')');
    }
    return text;
}

void ReviewApplyView::showEvent(QShowEvent *event)
{
    SetupStepPage::showEvent(event);
    // The bridge ports as they are now, each time the page comes on screen.
    viewModel()->loadBridgeMemberPorts();
}

void ReviewApplyView::refreshNetworks(const QString &language)
{
    QStringList labels;
    QStringList values;
    for (const LanDhcpConfig &lan : viewModel()->lanConfigs()) {
        labels << L10n::t(QStringLiteral("Netzwerk auf"), language) + QLatin1Char(' ') + lan.interfaceName;
        values << viewModel()->portsAfterApply(lan.interfaceName).join(QStringLiteral(", "));
    }
    for (const VlanEntry &vlan : viewModel()->vlans()) {
        labels << vlan.name + QStringLiteral(" (VLAN ") + QString::number(vlan.vlanID) + QLatin1Char(')');
        values << viewModel()->portsAfterApply(vlan.parentInterface).join(QStringLiteral(", "));
    }
    const QStringList texts = labels + values;
    if (texts != m_networkTexts) {
        m_networkTexts = texts;
        while (QLayoutItem *item = m_networkRows->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (int i = 0; i < labels.size(); ++i) {
            QLabel *label = routerValueLabel();
            label->setText(labels.at(i));
            QLabel *value = routerValueLabel();
            value->setText(values.at(i));
            m_networkRows->addWidget(detailRow(label, value));
        }
    }

    const std::optional<QString> &error = viewModel()->bridgeMemberPortsError();
    const std::optional<BridgeMemberPortsReport> &report = viewModel()->bridgeMemberPortsReport();
    m_bridgeDiagnostic->setVisible(error || report);
    if (error) {
        m_bridgeDiagnostic->setText(L10n::t(QStringLiteral("Bridge-Ports konnten nicht gelesen werden:"), language)
                                    + QLatin1Char(' ') + L10n::t(*error, language));
        TextTone::set(m_bridgeDiagnostic, TextTone::error);
    } else if (report) {
        m_bridgeDiagnostic->setText(bridgePortsDiagnostic(*report, language));
        TextTone::set(m_bridgeDiagnostic, report->skippedItemCount >= 1 ? TextTone::warning : TextTone::secondary);
    }
}

void ReviewApplyView::showOutcome()
{
    // The steps done from their top as far as they fit, and below them the
    // success or the failed step in any case.
    scrollArea()->ensureWidgetVisible(m_runCard, 0, 16);
    QWidget *outcome = m_successCard->isVisible() ? static_cast<QWidget *>(m_successCard)
                       : m_failure->isVisible()   ? static_cast<QWidget *>(m_failure)
                                                  : m_runCard;
    scrollArea()->ensureWidgetVisible(outcome, 0, 16);
}

void ReviewApplyView::refreshRun(const QString &language)
{
    const SetupViewModel *model = viewModel();
    const ApplyProgress &progress = model->progress();
    const bool applying = model->isApplying();

    m_runCard->setVisible(applying || !progress.doneSteps.isEmpty());
    m_progressBar->setVisible(applying);
    m_progressCount->setVisible(applying);
    m_currentStep->setVisible(applying && progress.currentStep);
    m_doneSteps->setVisible(!applying);
    if (applying) {
        m_runTitle->setText(L10n::t(QStringLiteral("Anwenden läuft"), language));
        m_progressBar->setMaximum(int(std::max<qint64>(progress.total, 1)));
        m_progressBar->setValue(int(std::min<qint64>(progress.completed, m_progressBar->maximum())));
        if (progress.currentStep)
            m_currentStep->setText(L10n::t(*progress.currentStep, language));
        m_progressCount->setText(QString::number(progress.completed) + QStringLiteral(" / ")
                                 + QString::number(progress.total));
    } else {
        m_runTitle->setText(L10n::t(model->didApplySuccessfully() ? QStringLiteral("Das wurde angewendet")
                                                                  : QStringLiteral("Bis zum Fehler ausgeführt"),
                                    language));
        m_doneSteps->setText(translated(progress.doneSteps, language).join(QLatin1Char('\n')));
    }

    // The outcome below a long plan: brought into view once the run ends.
    if (m_wasApplying && !applying) {
        QTimer::singleShot(0, this, [self = QPointer<ReviewApplyView>(this)] {
            if (self)
                self->showOutcome();
        });
    }
    m_wasApplying = applying;

    const bool failedVisible = model->applyError() && progress.failedStep;
    m_failure->setVisible(failedVisible);
    if (failedVisible)
        m_failure->setText(L10n::t(QStringLiteral("Fehlgeschlagen bei:"), language) + QLatin1Char(' ')
                           + L10n::t(*progress.failedStep, language));
    m_successCard->setVisible(model->didApplySuccessfully());

    m_back->setEnabled(!applying);
    m_apply->setVisible(!model->didApplySuccessfully());
    m_done->setVisible(model->didApplySuccessfully());
    m_apply->setIdle(QString(), L10n::t(QStringLiteral("Jetzt anwenden"), language));
    m_apply->setBusy(applying, QString());
    m_apply->setEnabled(m_credentials && !applying);

    if (model->applyError() && !m_errorAlert) {
        m_errorAlert = AlertBox::inform(this, L10n::t(QStringLiteral("Anwenden fehlgeschlagen"), language),
                                        L10n::t(*model->applyError(), language), L10n::t(QStringLiteral("OK"), language),
                                        [self = QPointer<ReviewApplyView>(this)] {
                                            // However the alert closes, the error is done with.
                                            if (self)
                                                self->viewModel()->clearApplyError();
                                        });
    }
}

QString ReviewApplyView::isolationNotAppliedText(const QStringList &networks, const QString &language)
{
    return L10n::t(QStringLiteral("Isolierung wird nicht angewendet: Der Firewall-Schritt ist ausgeschaltet. "
                                  "Diese Netzwerke bleiben mit den anderen verbunden:"),
                   language)
           + QLatin1Char(' ') + networks.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void ReviewApplyView::refreshPlan(const QString &language)
{
    const SetupViewModel *model = viewModel();
    QList<PlannedCommandsModel::FollowingStep> flushes;
    for (const FirewallConfig::SegmentPair &pair : model->flushPairs()) {
        flushes.append({FirewallConfig::flushStepLabel(pair),
                        FirewallConfig::connectionRemovalLines(pair.first.networkAddress, pair.second.networkAddress)
                            .join(QLatin1Char('\n'))});
    }
    m_planned->setLanguage(language);
    m_planned->setCommands(model->plannedCommands(), flushes);
    const QStringList unisolated = model->unappliedIsolationNames();
    m_isolationWarning->setVisible(!unisolated.isEmpty());
    if (!unisolated.isEmpty())
        m_isolationWarning->setText(isolationNotAppliedText(unisolated, language));
}
