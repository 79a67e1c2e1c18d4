#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Features/Setup/SetupStepPage.h"

#include <QList>

class BlockSection;
class InterfacePicker;
class InvalidFieldHint;
class QButtonGroup;
class QLineEdit;

// The internet page: the port facing the internet and how the router gets
// its address there (DHCP, a fixed address, PPPoE), with the fields that
// way needs. Switching the way keeps what was typed for the others.
class WanStepView : public SetupStepPage
{
    Q_OBJECT

public:
    WanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("Internet einrichten"); }
    QString helpAnchor() const override { return QStringLiteral("step-wan"); }

    InterfacePicker *portPicker() const { return m_port; }
    QButtonGroup *modeButtons() const { return m_modes; }
    QLineEdit *staticAddressField() const { return m_address; }
    QLineEdit *staticGatewayField() const { return m_gateway; }
    QLineEdit *pppoeUsernameField() const { return m_username; }
    QLineEdit *pppoePasswordField() const { return m_password; }
    InvalidFieldHint *addressHint() const { return m_addressHint; }
    InvalidFieldHint *gatewayHint() const { return m_gatewayHint; }
    // The warning under a gateway outside the static address's subnet.
    static QString gatewayOutsideSubnetMessage();

private:
    // The answers: the port, the way, its card and fields with their hints.
    void showAnswers();

    InterfacePicker *m_port;
    QButtonGroup *m_modes;
    BlockSection *m_dhcpCard;
    BlockSection *m_staticCard;
    BlockSection *m_pppoeCard;
    QLineEdit *m_address;
    InvalidFieldHint *m_addressHint;
    QLineEdit *m_gateway;
    InvalidFieldHint *m_gatewayHint;
    QLineEdit *m_username;
    QLineEdit *m_password;
};
