#pragma once

#include "Core/Models/LanDhcpConfig.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QWidget>

class InvalidFieldHint;
class LeaseTimePicker;
class QLineEdit;
class QVBoxLayout;
class TranslatedTexts;

// The addresses of a LAN's form, as the setup wizard's LAN page and the
// new-LAN tool show them: router address, network, pool start and end,
// lease time and DNS servers, each field with its hint while its text is
// invalid or does not fit the network. It shows the LAN it is given; each edit comes back as that LAN
// with the one field changed.
class LanAddressFields : public QWidget
{
    Q_OBJECT

public:
    // `texts` is the host's, which retranslates the labels and tooltips.
    explicit LanAddressFields(TranslatedTexts &texts, QWidget *parent = nullptr);

    // The hints of addresses that are valid but do not fit together.
    static QString routerAddressOutsideNetworkMessage();
    static QString poolOutsideNetworkMessage();
    static QString poolEndsBeforeStartMessage();

    // The address fields of `from` in `into`; the interface, the isolation
    // and the id stay.
    static void takeAddresses(const LanDhcpConfig &from, LanDhcpConfig &into);

    // Shows `lan`: its texts (a field being typed in keeps its cursor) and
    // the hints of the invalid ones.
    void showLan(const LanDhcpConfig &lan);

    QLineEdit *routerAddressField() const { return m_routerAddress; }
    QLineEdit *networkAddressField() const { return m_networkAddress; }
    QLineEdit *poolStartField() const { return m_poolStart; }
    QLineEdit *poolEndField() const { return m_poolEnd; }
    QLineEdit *dnsField() const { return m_dns; }
    LeaseTimePicker *leaseTimePicker() const { return m_leaseTime; }
    InvalidFieldHint *routerAddressHint() const { return m_routerAddressHint; }
    InvalidFieldHint *networkAddressHint() const { return m_networkAddressHint; }
    InvalidFieldHint *poolStartHint() const { return m_poolStartHint; }
    InvalidFieldHint *poolEndHint() const { return m_poolEndHint; }
    InvalidFieldHint *dnsHint() const { return m_dnsHint; }

Q_SIGNALS:
    void edited(const LanDhcpConfig &lan);

private:
    QLineEdit *addressField(const QString &label, const QString &toolTip, GlossaryTerm term,
                            InvalidFieldHint *hint, QString LanDhcpConfig::*field);

    TranslatedTexts &m_texts;
    QVBoxLayout *m_rows;
    LanDhcpConfig m_lan;
    QLineEdit *m_routerAddress = nullptr;
    InvalidFieldHint *m_routerAddressHint;
    QLineEdit *m_networkAddress = nullptr;
    InvalidFieldHint *m_networkAddressHint;
    QLineEdit *m_poolStart = nullptr;
    InvalidFieldHint *m_poolStartHint;
    QLineEdit *m_poolEnd = nullptr;
    InvalidFieldHint *m_poolEndHint;
    LeaseTimePicker *m_leaseTime;
    QLineEdit *m_dns = nullptr;
    InvalidFieldHint *m_dnsHint;
};
