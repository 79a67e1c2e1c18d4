#include "Features/Setup/VlanCard.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/InputValidation.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/DetailRow.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString sharedIDMessage
    = QStringLiteral("Diese VLAN-ID hat schon ein anderes Netzwerk. Jedes VLAN braucht eine eigene ID.");

} // namespace

VlanCard::VlanCard(SetupViewModel *viewModel, const QUuid &id, const QStringList &interfaceNames, QWidget *parent)
    : BlockSection(RouterOSMenuCategory::interfaces, QString(), parent), m_viewModel(viewModel), m_id(id),
      m_texts(new TranslatedTexts(this)), m_vlanID(new QSpinBox), m_vlanIDLabel(new QLabel),
      m_sharedIDHint(new InvalidFieldHint(sharedIDMessage)), m_parent(new InterfacePicker),
      m_routerAddressHint(new InvalidFieldHint(InvalidFieldHint::ipv4WithPrefixMessage())),
      m_networkAddressHint(new InvalidFieldHint(InvalidFieldHint::ipv4WithPrefixMessage())),
      m_poolStartHint(new InvalidFieldHint(InvalidFieldHint::ipv4Message())),
      m_poolEndHint(new InvalidFieldHint(InvalidFieldHint::ipv4Message())), m_isolated(new ToggleSwitch),
      m_remove(new QPushButton)
{
    headerLabel()->setTextFormat(Qt::PlainText);
    m_name = textRow(QStringLiteral("Name"),
                     QStringLiteral("Ein Name zur Wiedererkennung, z.B. \"Gäste\" oder \"Smart Home\"."),
                     std::nullopt, &VlanEntry::name);

    m_vlanID->setRange(2, 4094);
    m_vlanID->setSingleStep(1);
    m_vlanIDLabel->setTextFormat(Qt::PlainText);
    const QString idToolTip = QStringLiteral("Eine eindeutige Nummer zur technischen Unterscheidung dieses "
                                             "Netzwerks. Muss nur innerhalb deines Routers einmalig sein.");
    m_texts->bindToolTip(m_vlanIDLabel, idToolTip);
    m_texts->bindToolTip(m_vlanID, idToolTip);
    addWidget(detailRow(m_vlanIDLabel, m_vlanID, GlossaryTerm::vlanID));
    addWidget(m_sharedIDHint);
    connect(m_vlanID, &QSpinBox::valueChanged, this, [this](int value) { m_viewModel->setVlanID(m_id, value); });

    m_parent->setNames(interfaceNames);
    addWidget(SetupFields::row(*m_texts, QStringLiteral("Basis-Anschluss"), m_parent,
                               QStringLiteral("Der physische Anschluss, auf dem dieses zusätzliche Netzwerk aufbaut."),
                               GlossaryTerm::baseInterface));
    connect(m_parent, &InterfacePicker::picked, this,
            [this](const QString &name) { m_viewModel->setVlanField(m_id, &VlanEntry::parentInterface, name); });

    m_routerAddress = textRow(QStringLiteral("Router-Adresse (z.B. 192.168.20.1/24)"),
                              QStringLiteral("Die Adresse des Routers innerhalb dieses zusätzlichen Netzwerks."),
                              GlossaryTerm::routerAddress, &VlanEntry::routerAddress);
    addWidget(m_routerAddressHint);
    m_networkAddress = textRow(QStringLiteral("Netzwerk (z.B. 192.168.20.0/24)"),
                               QStringLiteral("Der komplette Adressbereich dieses zusätzlichen Netzwerks."),
                               GlossaryTerm::networkAddress, &VlanEntry::networkAddress);
    addWidget(m_networkAddressHint);
    m_poolStart = textRow(QStringLiteral("Automatische Adressvergabe von"),
                          QStringLiteral("Ab welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse "
                                         "bekommen."),
                          GlossaryTerm::addressPool, &VlanEntry::poolRangeStart);
    addWidget(m_poolStartHint);
    m_poolEnd = textRow(QStringLiteral("bis"),
                        QStringLiteral("Bis zu welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse "
                                       "bekommen."),
                        GlossaryTerm::addressPool, &VlanEntry::poolRangeEnd);
    addWidget(m_poolEndHint);

    addWidget(SetupFields::row(*m_texts, QStringLiteral("Von anderen Netzwerken isolieren"), m_isolated,
                               QStringLiteral("Verhindert Datenverkehr zwischen diesem und allen anderen "
                                              "konfigurierten LAN-/VLAN-Netzwerken. Der Internetzugriff bleibt "
                                              "erhalten. Wird im Firewall-Schritt umgesetzt."),
                               GlossaryTerm::isolation));
    connect(m_isolated, &ToggleSwitch::toggled, this, [this](bool on) { m_viewModel->setVlanIsolated(m_id, on); });

    m_texts->bind(m_remove, QStringLiteral("Netzwerk entfernen"));
    TextTone::set(m_remove, TextTone::error);
    connect(m_remove, &QPushButton::clicked, this, [this] { m_viewModel->removeVlan(m_id); });
    contentLayout()->addWidget(m_remove, 0, Qt::AlignLeft);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
}

QLineEdit *VlanCard::textRow(const QString &label, const QString &toolTip, std::optional<GlossaryTerm> term,
                             QString VlanEntry::*field)
{
    QLineEdit *edit = SetupFields::textField();
    addWidget(SetupFields::row(*m_texts, label, edit, toolTip, term));
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString &text) { m_viewModel->setVlanField(m_id, field, text); });
    return edit;
}

std::optional<VlanEntry> VlanCard::entry() const
{
    for (const VlanEntry &vlan : m_viewModel->vlans()) {
        if (vlan.id == m_id)
            return vlan;
    }
    return std::nullopt;
}

void VlanCard::refresh()
{
    const std::optional<VlanEntry> found = entry();
    if (!found)
        return;
    const VlanEntry &vlan = *found;
    const QString language = AppPreferences::instance().language();
    headerLabel()->setText(L10n::t(QStringLiteral("Netzwerk"), language) + QStringLiteral(" \"") + vlan.name
                           + QLatin1Char('"'));
    SetupFields::showText(m_name, vlan.name);
    if (m_vlanID->value() != vlan.vlanID) {
        const QSignalBlocker blocker(m_vlanID);
        m_vlanID->setValue(int(vlan.vlanID));
    }
    m_vlanIDLabel->setText(L10n::t(QStringLiteral("VLAN-ID"), language) + QStringLiteral(": ")
                           + QString::number(vlan.vlanID));
    m_sharedIDHint->setInvalid(m_viewModel->vlanSharesID(m_id));
    m_parent->setCurrentName(vlan.parentInterface);
    SetupFields::showText(m_routerAddress, vlan.routerAddress);
    SetupFields::showText(m_networkAddress, vlan.networkAddress);
    SetupFields::showText(m_poolStart, vlan.poolRangeStart);
    SetupFields::showText(m_poolEnd, vlan.poolRangeEnd);
    m_routerAddressHint->setInvalid(!vlan.routerAddress.isEmpty()
                                    && !InputValidation::isIPv4WithPrefix(vlan.routerAddress));
    m_networkAddressHint->setInvalid(!vlan.networkAddress.isEmpty()
                                     && !InputValidation::isIPv4WithPrefix(vlan.networkAddress));
    m_poolStartHint->setInvalid(vlan.hasInvalidPoolRangeStart());
    m_poolEndHint->setInvalid(vlan.hasInvalidPoolRangeEnd());
    if (m_isolated->isChecked() != vlan.isolated) {
        const QSignalBlocker blocker(m_isolated);
        m_isolated->setChecked(vlan.isolated);
    }
}
