#pragma once

#include "Core/Models/VlanEntry.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QStringList>
#include <QUuid>

class InterfacePicker;
class InvalidFieldHint;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SetupViewModel;
class ToggleSwitch;
class TranslatedTexts;

// One VLAN on the VLAN page: name, ID, parent interface, addresses, pool
// and isolation. Edits go straight into the view model's entry.
class VlanCard : public BlockSection
{
    Q_OBJECT

public:
    VlanCard(SetupViewModel *viewModel, const QUuid &id, const QStringList &interfaceNames, QWidget *parent = nullptr);

    const QUuid &vlanId() const { return m_id; }
    void refresh();

    QLineEdit *nameField() const { return m_name; }
    QSpinBox *idStepper() const { return m_vlanID; }
    InterfacePicker *parentPicker() const { return m_parent; }
    QLineEdit *routerAddressField() const { return m_routerAddress; }
    QLineEdit *networkAddressField() const { return m_networkAddress; }
    QLineEdit *poolStartField() const { return m_poolStart; }
    QLineEdit *poolEndField() const { return m_poolEnd; }
    ToggleSwitch *isolationSwitch() const { return m_isolated; }
    QPushButton *removeButton() const { return m_remove; }
    InvalidFieldHint *routerAddressHint() const { return m_routerAddressHint; }
    InvalidFieldHint *poolStartHint() const { return m_poolStartHint; }
    InvalidFieldHint *sharedIDHint() const { return m_sharedIDHint; }

private:
    std::optional<VlanEntry> entry() const;
    QLineEdit *textRow(const QString &label, const QString &toolTip, std::optional<GlossaryTerm> term,
                       QString VlanEntry::*field);

    SetupViewModel *m_viewModel;
    QUuid m_id;
    TranslatedTexts *m_texts;
    QLineEdit *m_name = nullptr;
    QSpinBox *m_vlanID;
    QLabel *m_vlanIDLabel;
    InvalidFieldHint *m_sharedIDHint;
    InterfacePicker *m_parent;
    QLineEdit *m_routerAddress = nullptr;
    InvalidFieldHint *m_routerAddressHint;
    QLineEdit *m_networkAddress = nullptr;
    InvalidFieldHint *m_networkAddressHint;
    QLineEdit *m_poolStart = nullptr;
    InvalidFieldHint *m_poolStartHint;
    QLineEdit *m_poolEnd = nullptr;
    InvalidFieldHint *m_poolEndHint;
    ToggleSwitch *m_isolated;
    QPushButton *m_remove;
};
