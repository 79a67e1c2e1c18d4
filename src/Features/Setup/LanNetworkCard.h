#pragma once

#include "Core/Models/LanDhcpConfig.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QStringList>
#include <QUuid>

class InterfacePicker;
class InvalidFieldHint;
class LanAddressFields;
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
    LanAddressFields *addressFields() const { return m_addresses; }
    QLineEdit *routerAddressField() const;
    QLineEdit *networkAddressField() const;
    QLineEdit *poolStartField() const;
    QLineEdit *poolEndField() const;
    QLineEdit *dnsField() const;
    LeaseTimePicker *leaseTimePicker() const;
    ToggleSwitch *isolationSwitch() const { return m_isolated; }
    QPushButton *removeButton() const { return m_remove; }
    InvalidFieldHint *routerAddressHint() const;
    InvalidFieldHint *dnsHint() const;
    InvalidFieldHint *sharedInterfaceHint() const { return m_sharedInterfaceHint; }
    // Null until a conflict was found on the port.
    PortConflictWarningView *conflictWarning() const { return m_conflictWarning; }
    QWidget *existingNetworkLine() const { return m_existingLine; }
    QWidget *portCheckLine() const { return m_portCheckLine; }

private:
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
    LanAddressFields *m_addresses;
    QWidget *m_isolationRow;
    ToggleSwitch *m_isolated;
    QPushButton *m_remove;
};
