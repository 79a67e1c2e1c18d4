#include "Features/Shared/Forms/LanAddressFields.h"

#include "Core/Models/InputValidation.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/LeaseTimePicker.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/SetupFields.h"

#include <QLineEdit>
#include <QVBoxLayout>

QString LanAddressFields::routerAddressOutsideNetworkMessage()
{
    return QStringLiteral("Liegt nicht im Netzwerk darunter. Router-Adresse und Netzwerk müssen zusammenpassen, z.B. "
                          "192.168.88.1/24 und 192.168.88.0/24.");
}

QString LanAddressFields::poolOutsideNetworkMessage()
{
    return QStringLiteral("Liegt nicht im Netzwerk oben. Der Adressbereich muss im Netzwerk liegen, z.B. "
                          "192.168.88.10 im Netzwerk 192.168.88.0/24.");
}

QString LanAddressFields::poolEndsBeforeStartMessage()
{
    return QStringLiteral("Das Ende des Adressbereichs liegt vor seinem Anfang.");
}

LanAddressFields::LanAddressFields(TranslatedTexts &texts, QWidget *parent)
    : QWidget(parent), m_texts(texts), m_rows(new QVBoxLayout(this)),
      m_routerAddressHint(new InvalidFieldHint(InvalidFieldHint::ipv4WithPrefixMessage())),
      m_networkAddressHint(new InvalidFieldHint(InvalidFieldHint::ipv4WithPrefixMessage())),
      m_poolStartHint(new InvalidFieldHint(InvalidFieldHint::ipv4Message())),
      m_poolEndHint(new InvalidFieldHint(InvalidFieldHint::ipv4Message())), m_leaseTime(new LeaseTimePicker),
      m_dnsHint(new InvalidFieldHint(InvalidFieldHint::dnsServerListMessage()))
{
    // The spacing of a card's rows: the fields stand among the host's.
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);

    m_routerAddress = addressField(QStringLiteral("Router-Adresse (z.B. 192.168.88.1/24)"),
                                   QStringLiteral("Die Adresse, unter der der Router selbst in diesem Netzwerk "
                                                  "erreichbar ist."),
                                   GlossaryTerm::routerAddress, m_routerAddressHint, &LanDhcpConfig::routerAddress);
    m_networkAddress = addressField(QStringLiteral("Netzwerk (z.B. 192.168.88.0/24)"),
                                    QStringLiteral("Der komplette Adressbereich dieses Netzwerks (z.B. /24 erlaubt "
                                                   "bis zu 254 Geräte)."),
                                    GlossaryTerm::networkAddress, m_networkAddressHint, &LanDhcpConfig::networkAddress);
    m_poolStart = addressField(QStringLiteral("Automatische Adressvergabe von"),
                               QStringLiteral("Ab welcher Adresse der Router automatisch Adressen an Geräte in diesem "
                                              "Netzwerk vergibt."),
                               GlossaryTerm::addressPool, m_poolStartHint, &LanDhcpConfig::poolRangeStart);
    m_poolEnd = addressField(QStringLiteral("bis"),
                             QStringLiteral("Bis zu welcher Adresse der Router automatisch Adressen an Geräte in "
                                            "diesem Netzwerk vergibt."),
                             GlossaryTerm::addressPool, m_poolEndHint, &LanDhcpConfig::poolRangeEnd);

    m_rows->addWidget(SetupFields::row(m_texts, QStringLiteral("Adresse behalten für"), m_leaseTime,
                                       QStringLiteral("Wie lange ein Gerät seine zugewiesene Adresse behält, bevor sie "
                                                      "erneuert werden muss. Jahr = 365 Tage, mindestens 1 Stunde."),
                                       GlossaryTerm::leaseTime));
    connect(m_leaseTime, &LeaseTimePicker::totalHoursEdited, this, [this](qint64 hours) {
        m_lan.leaseTimeHours = hours;
        Q_EMIT edited(m_lan);
    });

    m_dns = addressField(QStringLiteral("DNS-Server"),
                         QStringLiteral("Welcher Server Geräten in diesem Netzwerk Internetadressen in Namen übersetzt "
                                        "(z.B. www.example.org in eine Adresse). Meist der Router selbst."),
                         GlossaryTerm::dns, m_dnsHint, &LanDhcpConfig::dnsServers);
}

QLineEdit *LanAddressFields::addressField(const QString &label, const QString &toolTip, GlossaryTerm term,
                                          InvalidFieldHint *hint, QString LanDhcpConfig::*field)
{
    QLineEdit *edit = SetupFields::textField();
    m_rows->addWidget(SetupFields::withHint(SetupFields::row(m_texts, label, edit, toolTip, term), hint));
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
        m_lan.*field = text;
        Q_EMIT edited(m_lan);
    });
    return edit;
}

void LanAddressFields::takeAddresses(const LanDhcpConfig &from, LanDhcpConfig &into) { into.takeAddresses(from); }

void LanAddressFields::showLan(const LanDhcpConfig &lan)
{
    m_lan = lan;
    SetupFields::showText(m_routerAddress, lan.routerAddress);
    SetupFields::showText(m_networkAddress, lan.networkAddress);
    SetupFields::showText(m_poolStart, lan.poolRangeStart);
    SetupFields::showText(m_poolEnd, lan.poolRangeEnd);
    SetupFields::showText(m_dns, lan.dnsServers);
    const bool badRouterAddress = !lan.routerAddress.isEmpty() && !InputValidation::isIPv4WithPrefix(lan.routerAddress);
    m_routerAddressHint->setMessage(badRouterAddress ? InvalidFieldHint::ipv4WithPrefixMessage()
                                                     : routerAddressOutsideNetworkMessage());
    m_routerAddressHint->setInvalid(badRouterAddress || lan.routerAddressOutsideNetwork());
    m_networkAddressHint->setInvalid(!lan.networkAddress.isEmpty()
                                     && !InputValidation::isIPv4WithPrefix(lan.networkAddress));
    m_poolStartHint->setMessage(lan.hasInvalidPoolRangeStart() ? InvalidFieldHint::ipv4Message()
                                                               : poolOutsideNetworkMessage());
    m_poolStartHint->setInvalid(lan.hasInvalidPoolRangeStart() || lan.poolRangeStartOutsideNetwork());
    m_poolEndHint->setMessage(lan.hasInvalidPoolRangeEnd()            ? InvalidFieldHint::ipv4Message()
                              : lan.poolRangeEndOutsideNetwork() ? poolOutsideNetworkMessage()
                                                                      : poolEndsBeforeStartMessage());
    m_poolEndHint->setInvalid(lan.hasInvalidPoolRangeEnd() || lan.poolRangeEndOutsideNetwork()
                              || lan.poolRangeEndsBeforeStart());
    m_dnsHint->setInvalid(!InputValidation::isDnsServerList(lan.dnsServers));
    if (m_leaseTime->totalHours() != lan.leaseTimeHours)
        m_leaseTime->setTotalHours(lan.leaseTimeHours);
}
