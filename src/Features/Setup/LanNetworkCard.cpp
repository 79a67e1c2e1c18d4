#include "Features/Setup/LanNetworkCard.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/LeaseTimePicker.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/LanAddressFields.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString sharedInterfaceMessage = QStringLiteral(
    "Auf diesem Anschluss liegt schon ein anderes Netzwerk dieses Assistenten. Wähle für jedes Netzwerk einen "
    "eigenen Anschluss.");

} // namespace

LanNetworkCard::LanNetworkCard(SetupViewModel *viewModel, const QUuid &id, const QStringList &interfaceNames,
                               QWidget *parent)
    : BlockSection(RouterOSMenuCategory::ipAddressing, new TermSectionHeader(QString(), GlossaryTerm::lan), parent),
      m_viewModel(viewModel), m_id(id), m_texts(new TranslatedTexts(this)), m_interface(new InterfacePicker),
      m_sharedInterfaceHint(new InvalidFieldHint(sharedInterfaceMessage)),
      m_addresses(new LanAddressFields(*m_texts)), m_isolated(new ToggleSwitch), m_remove(new QPushButton)
{
    m_header = static_cast<TermSectionHeader *>(header());

    m_interface->setNames(interfaceNames);
    addWidget(SetupFields::row(*m_texts, QStringLiteral("Anschluss/Bridge"), m_interface,
                               QStringLiteral("Der interne Netzwerk-Anschluss, an dem deine Geräte hängen (dein "
                                              "lokales Netzwerk, LAN)."),
                               GlossaryTerm::bridge));
    // It comes with a pick, not while typing: no room kept for it.
    m_sharedInterfaceHint->setReservesRoom(false);
    addWidget(m_sharedInterfaceHint);
    connect(m_interface, &InterfacePicker::picked, this, [this](const QString &name) {
        m_viewModel->setLanInterfaceName(m_id, name);
        m_viewModel->startLanChecks(m_id);
    });

    // What the checks found on the router for this interface.
    m_existingText = helpLine(*m_texts, QStringLiteral("Vorhandenes Netzwerk erkannt und geladen — Felder unten zeigen "
                                                       "die echten, bereits aktiven Werte."));
    m_existingLoading = busyLine(helpLine(*m_texts, QStringLiteral("Prüfe, ob hier schon ein Netzwerk eingerichtet "
                                                                   "ist…")));
    m_existingLine = new QWidget;
    auto *existing = new QVBoxLayout(m_existingLine);
    existing->setContentsMargins(0, 0, 0, 0);
    existing->addWidget(m_existingLoading);
    existing->addWidget(m_existingText);
    addWidget(m_existingLine);
    m_portCheckLine = busyLine(helpLine(*m_texts, QStringLiteral("Prüfe, ob der Port frei ist…")));
    addWidget(m_portCheckLine);

    addWidget(m_addresses);
    connect(m_addresses, &LanAddressFields::edited, this,
            [this](const LanDhcpConfig &edited) { m_viewModel->setLanAddresses(m_id, edited); });

    m_isolationRow = SetupFields::row(*m_texts, QStringLiteral("Von anderen Netzwerken isolieren"), m_isolated,
                                      QStringLiteral("Verhindert Datenverkehr zwischen diesem und allen anderen "
                                                     "konfigurierten LAN-/VLAN-Netzwerken. Der Internetzugriff bleibt "
                                                     "erhalten. Wird im Firewall-Schritt umgesetzt."),
                                      GlossaryTerm::isolation);
    addWidget(m_isolationRow);
    connect(m_isolated, &ToggleSwitch::toggled, this, [this](bool on) { m_viewModel->setLanIsolated(m_id, on); });

    m_texts->bind(m_remove, QStringLiteral("Netzwerk entfernen"));
    TextTone::set(m_remove, TextTone::error);
    connect(m_remove, &QPushButton::clicked, this, [this] { m_viewModel->removeLan(m_id); });
    contentLayout()->addWidget(m_remove, 0, Qt::AlignLeft);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
}

QWidget *LanNetworkCard::busyLine(QLabel *text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new BusyIndicator(BusyIndicator::Size::small), 0, Qt::AlignVCenter);
    row->addWidget(text, 1);
    return line;
}

QLineEdit *LanNetworkCard::routerAddressField() const { return m_addresses->routerAddressField(); }
QLineEdit *LanNetworkCard::networkAddressField() const { return m_addresses->networkAddressField(); }
QLineEdit *LanNetworkCard::poolStartField() const { return m_addresses->poolStartField(); }
QLineEdit *LanNetworkCard::poolEndField() const { return m_addresses->poolEndField(); }
QLineEdit *LanNetworkCard::dnsField() const { return m_addresses->dnsField(); }
LeaseTimePicker *LanNetworkCard::leaseTimePicker() const { return m_addresses->leaseTimePicker(); }
InvalidFieldHint *LanNetworkCard::routerAddressHint() const { return m_addresses->routerAddressHint(); }
InvalidFieldHint *LanNetworkCard::dnsHint() const { return m_addresses->dnsHint(); }

void LanNetworkCard::refresh()
{
    const std::optional<LanDhcpConfig> found = m_viewModel->lan(m_id);
    if (!found)
        return;
    const LanDhcpConfig &lan = *found;
    const QString language = AppPreferences::instance().language();
    m_header->setTitle(L10n::t(QStringLiteral("Netzwerk auf"), language) + QLatin1Char(' ') + lan.interfaceName);

    m_interface->setCurrentName(lan.interfaceName);
    m_sharedInterfaceHint->setInvalid(m_viewModel->lanSharesInterface(m_id));

    const bool loading = m_viewModel->isLoadingExistingLanNetwork().contains(m_id);
    const bool detected = !loading && m_viewModel->detectedExistingLanNetworks().contains(m_id);
    m_existingLoading->setVisible(loading);
    m_existingText->setVisible(detected);
    m_existingLine->setVisible(loading || detected);

    const bool checking = m_viewModel->isCheckingPortConflict().contains(m_id);
    m_portCheckLine->setVisible(checking);
    const auto conflict = m_viewModel->lanPortConflicts().constFind(m_id);
    const bool showsConflict = !checking && conflict != m_viewModel->lanPortConflicts().cend();
    if (showsConflict) {
        const bool acknowledged = m_viewModel->acknowledgedPortConflicts().contains(m_id);
        if (!m_conflictWarning) {
            m_conflictWarning = new PortConflictWarningView(*conflict, acknowledged, false);
            contentLayout()->insertWidget(contentLayout()->indexOf(m_portCheckLine) + 1, m_conflictWarning);
            connect(m_conflictWarning, &PortConflictWarningView::confirmed, this,
                    [this] { m_viewModel->acknowledgePortConflict(m_id); });
        }
        m_conflictWarning->setConflict(*conflict);
        m_conflictWarning->setAcknowledged(acknowledged);
    }
    if (m_conflictWarning)
        m_conflictWarning->setVisible(showsConflict);

    m_addresses->showLan(lan);

    const bool expert = m_viewModel->mode() == SetupMode::expert;
    m_isolationRow->setVisible(expert);
    if (m_isolated->isChecked() != lan.isolated) {
        const QSignalBlocker blocker(m_isolated);
        m_isolated->setChecked(lan.isolated);
    }
    m_remove->setVisible(expert && m_viewModel->lanConfigs().size() >= 2);
}
