#include "Features/Expert/LanTools/NewLanView.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/LanAddressFields.h"
#include "Features/Shared/Forms/SetupFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *lineOf(QWidget *first, QWidget *second, QWidget *third = nullptr)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(first, 0, Qt::AlignVCenter);
    row->addWidget(second, third ? 0 : 1, Qt::AlignVCenter);
    if (third)
        row->addWidget(third, 0, Qt::AlignVCenter);
    row->addStretch(third ? 1 : 0);
    return line;
}

} // namespace

NewLanView::NewLanView(NewLanViewModel *viewModel, QWidget *parent)
    : LanToolPage(viewModel, RouterOSMenuCategory::ipAddressing, parent), m_viewModel(viewModel),
      m_port(new InterfacePicker), m_retry(new QPushButton), m_conflictSlot(new QWidget),
      m_computerOnPort(new IconLabel(QStringLiteral("bolt.horizontal.circle.fill"))),
      m_addresses(new LanAddressFields(texts())), m_isolated(new ToggleSwitch)
{
    addIntroCard(QStringLiteral("Neues LAN anlegen"),
                 QStringLiteral("Richtet ein eigenes Netzwerk (IP-Adresse, Adressbereich, DHCP-Server) auf einem "
                                "Anschluss ein — dieselbe Führung wie der Einrichten-Assistent im Experten-Modus, "
                                "ohne den ganzen Assistenten erneut durchlaufen zu müssen."));

    m_form = addCard(QString());
    m_form->addWidget(SetupFields::row(texts(), QStringLiteral("Anschluss/Bridge"), m_port,
                                       QStringLiteral("Der interne Netzwerk-Anschluss, an dem deine Geräte hängen "
                                                      "(dein lokales Netzwerk, LAN)."),
                                       GlossaryTerm::bridge));
    connect(m_port, &InterfacePicker::picked, this, [this](const QString &name) {
        LanDhcpConfig form = m_viewModel->config();
        form.interfaceName = name;
        m_viewModel->setConfig(form);
    });
    m_interfacesError = captionLabel(TextTone::error);
    m_form->addWidget(m_interfacesError);

    // The port test: running, failed, or what keeps the port busy.
    QLabel *checkingText = captionLabel(TextTone::secondary);
    texts().bind(checkingText, QStringLiteral("Prüfe, ob der Port frei ist…"));
    m_checking = lineOf(new BusyIndicator(BusyIndicator::Size::small), checkingText);
    m_form->addWidget(m_checking);
    auto *failedText = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    failedText->setTone(TextTone::warning);
    appFont(failedText->textLabel(), AppFontStyle::caption);
    texts().bind(failedText->textLabel(), QStringLiteral("Konnte nicht prüfen, ob der Port frei ist."));
    texts().bind(m_retry, QStringLiteral("Erneut prüfen"));
    connect(m_retry, &QPushButton::clicked, m_viewModel, &NewLanViewModel::checkPortConflict);
    m_checkFailed = lineOf(failedText, m_retry, new QWidget);
    m_form->addWidget(m_checkFailed);
    auto *slot = new QVBoxLayout(m_conflictSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    m_form->addWidget(m_conflictSlot);
    m_computerOnPort->setTone(TextTone::error);
    m_computerOnPort->setWordWrap(true);
    appFont(m_computerOnPort->textLabel(), AppFontStyle::caption, QFont::Bold);
    texts().bind(m_computerOnPort->textLabel(),
                 QStringLiteral("Dieser Computer ist über diesen Port mit dem Router verbunden. Wird der Port aus "
                                "der Bridge gelöst, bricht die Verbindung ab, und der Router ist nur noch über einen "
                                "anderen Port erreichbar."));
    m_form->addWidget(m_computerOnPort);
    m_hostTableError = captionLabel(TextTone::warning);
    m_form->addWidget(m_hostTableError);

    m_form->addWidget(m_addresses);
    connect(m_addresses, &LanAddressFields::edited, this, [this](const LanDhcpConfig &edited) {
        LanDhcpConfig form = m_viewModel->config();
        LanAddressFields::takeAddresses(edited, form);
        m_viewModel->setConfig(form);
    });
    m_form->addWidget(SetupFields::row(texts(), QStringLiteral("Von anderen Netzwerken isolieren"), m_isolated,
                                       QStringLiteral("Verhindert Datenverkehr zwischen diesem und jedem anderen "
                                                      "Netzwerk (Interface) auf dem Router. Der Internetzugriff "
                                                      "bleibt erhalten."),
                                       GlossaryTerm::isolation));
    connect(m_isolated, &ToggleSwitch::toggled, this, [this](bool on) {
        LanDhcpConfig form = m_viewModel->config();
        form.isolated = on;
        m_viewModel->setConfig(form);
    });

    addOutcomeAndAction({QStringLiteral("Wird angelegt"), QStringLiteral("Das wurde angelegt"),
                         QStringLiteral("Netzwerk angelegt.")},
                        QStringLiteral("plus.rectangle.on.rectangle"), QStringLiteral("Anlegen"),
                        QStringLiteral("Das Anlegen kann bei schwacher Router-Hardware länger dauern. Bitte einen "
                                       "Moment Geduld."));
    startRefreshing();
}

void NewLanView::refreshTool(Part part, const QString &language)
{
    switch (part) {
    case Part::change:
        // Taken as a whole when the change starts: locked while it runs.
        m_form->panel()->setEnabled(!m_viewModel->isApplying());
        return;
    case Part::choices:
        refreshPortNames(language);
        return;
    case Part::plan:
        refreshForm(language);
        return;
    case Part::check:
        refreshPortTest(language);
        return;
    }
}

void NewLanView::refreshPortNames(const QString &language)
{
    const NewLanViewModel &model = *m_viewModel;
    m_port->setNames(model.liveInterfaceNames());
    m_port->setEmptyText(L10n::t(QStringLiteral("Anschluss wählen…"), language));
    m_port->setCurrentName(model.config().interfaceName);
    m_interfacesError->setVisible(model.interfacesError().has_value());
    if (model.interfacesError())
        m_interfacesError->setText(L10n::t(QStringLiteral("Konnte die Anschlüsse des Routers nicht lesen:"), language)
                                   + QLatin1Char(' ') + L10n::t(*model.interfacesError(), language));
}

void NewLanView::refreshForm(const QString &language)
{
    const LanDhcpConfig &form = m_viewModel->config();
    m_form->headerLabel()->setText(form.interfaceName.isEmpty()
                                       ? L10n::t(QStringLiteral("Neues Netzwerk"), language)
                                       : L10n::t(QStringLiteral("Netzwerk auf"), language) + QLatin1Char(' ')
                                             + form.interfaceName);
    m_port->setCurrentName(form.interfaceName);
    m_addresses->showLan(form);
    if (m_isolated->isChecked() != form.isolated) {
        const QSignalBlocker blocker(m_isolated);
        m_isolated->setChecked(form.isolated);
    }
}

void NewLanView::refreshPortTest(const QString &language)
{
    const NewLanViewModel &model = *m_viewModel;
    const bool checking = model.isCheckingPortConflict();
    m_checking->setVisible(checking);
    m_checkFailed->setVisible(!checking && model.portConflictCheckFailed());
    const std::optional<PortConflict> &conflict = model.portConflict();
    const bool showsConflict = !checking && conflict.has_value();
    if (showsConflict) {
        if (!m_conflictWarning) {
            m_conflictWarning = new PortConflictWarningView(*conflict, model.acknowledgedPortConflict(), true);
            m_conflictSlot->layout()->addWidget(m_conflictWarning);
            connect(m_conflictWarning, &PortConflictWarningView::confirmed, m_viewModel,
                    [this] { m_viewModel->setAcknowledgedPortConflict(true); });
        }
        m_conflictWarning->setConflict(*conflict);
        m_conflictWarning->setAcknowledged(model.acknowledgedPortConflict());
    }
    m_conflictSlot->setVisible(showsConflict);
    m_computerOnPort->setVisible(showsConflict && model.computerIsOnPort());
    m_hostTableError->setVisible(showsConflict && model.hostTableError().has_value());
    if (model.hostTableError())
        m_hostTableError->setText(
            L10n::t(QStringLiteral("Konnte nicht prüfen, ob dieser Computer über diesen Port verbunden ist:"), language)
            + QLatin1Char(' ') + L10n::t(*model.hostTableError(), language));
}

bool NewLanView::canPressAction() const { return m_viewModel->isFormValid() && !m_viewModel->isApplying(); }

void NewLanView::pressAction() { m_viewModel->apply(); }

void NewLanView::startLoading() { m_viewModel->loadInterfaces(); }
