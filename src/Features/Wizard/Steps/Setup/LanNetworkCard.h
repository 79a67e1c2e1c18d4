#pragma once

#include "Core/Models/LanDhcpConfig.h"
#include "Features/Shared/BlockSection.h"
#include "Features/Shared/GlossaryTerm.h"

#include <QStringList>
#include <QUuid>

class InterfacePicker;
class InvalidFieldHint;
class LeaseTimePicker;
class PortConflictWarningView;
class QLabel;
class QLineEdit;
class QPushButton;
class SetupViewModel;
class TermSectionHeader;
class ToggleSwitch;
class TranslatedTexts;

// One local network on the LAN page: its interface, what the checks found
// on the router there, its addresses, pool, lease time and DNS servers, and
// in expert mode its isolation and removal. Edits go straight into the
// view model's LAN of the same id.
class LanNetworkCard : public BlockSection
{
    Q_OBJECT

public:
    LanNetworkCard(SetupViewModel *viewModel, const QUuid &id, const QStringList &interfaceNames,
                   QWidget *parent = nullptr);

    const QUuid &lanId() const { return m_id; }
    void refresh();

    TermSectionHeader *titleHeader() const { return m_header; }
    InterfacePicker *interfacePicker() const { return m_interface; }
    QLineEdit *routerAddressField() const { return m_routerAddress; }
    QLineEdit *networkAddressField() const { return m_networkAddress; }
    QLineEdit *poolStartField() const { return m_poolStart; }
    QLineEdit *poolEndField() const { return m_poolEnd; }
    QLineEdit *dnsField() const { return m_dns; }
    LeaseTimePicker *leaseTimePicker() const { return m_leaseTime; }
    ToggleSwitch *isolationSwitch() const { return m_isolated; }
    QPushButton *removeButton() const { return m_remove; }
    InvalidFieldHint *routerAddressHint() const { return m_routerAddressHint; }
    InvalidFieldHint *dnsHint() const { return m_dnsHint; }
    InvalidFieldHint *sharedInterfaceHint() const { return m_sharedInterfaceHint; }
    // Null until a conflict was found on the port.
    PortConflictWarningView *conflictWarning() const { return m_conflictWarning; }
    QWidget *existingNetworkLine() const { return m_existingLine; }
    QWidget *portCheckLine() const { return m_portCheckLine; }

private:
    template<typename Change>
    void edit(Change change);
    QLineEdit *addressField(const QString &label, const QString &toolTip, GlossaryTerm term,
                            InvalidFieldHint *hint, QString LanDhcpConfig::*field);
    static QWidget *busyLine(QLabel *text);

    SetupViewModel *m_viewModel;
    QUuid m_id;
    TranslatedTexts *m_texts;
    TermSectionHeader *m_header;
    InterfacePicker *m_interface;
    InvalidFieldHint *m_sharedInterfaceHint;
    QWidget *m_existingLine;
    QLabel *m_existingText;
    QWidget *m_existingLoading;
    QWidget *m_portCheckLine;
    PortConflictWarningView *m_conflictWarning = nullptr;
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
    QWidget *m_isolationRow;
    ToggleSwitch *m_isolated;
    QPushButton *m_remove;
};
