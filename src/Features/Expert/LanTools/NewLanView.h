#pragma once

#include "Features/Expert/LanTools/LanToolPage.h"

class BlockSection;
class IconLabel;
class InterfacePicker;
class LanAddressFields;
class NewLanViewModel;
class PortConflictWarningView;
class QLabel;
class QPushButton;
class ToggleSwitch;

// The page of "Neues LAN anlegen": the form of one new network on one port
// with the live test whether the port is free (and the two-step warning
// when it is not), the hints of invalid fields, the isolation switch, and
// the run with its outcome. The form is locked while the change runs.
class NewLanView : public LanToolPage
{
    Q_OBJECT

public:
    explicit NewLanView(NewLanViewModel *viewModel, QWidget *parent = nullptr);

    NewLanViewModel *viewModel() const { return m_viewModel; }
    BlockSection *formCard() const { return m_form; }
    InterfacePicker *portPicker() const { return m_port; }
    QLabel *interfacesErrorLine() const { return m_interfacesError; }
    QWidget *checkingLine() const { return m_checking; }
    QWidget *checkFailedLine() const { return m_checkFailed; }
    QPushButton *retryButton() const { return m_retry; }
    // Null until a conflict was found on the port.
    PortConflictWarningView *conflictWarning() const { return m_conflictWarning; }
    IconLabel *computerOnPortLine() const { return m_computerOnPort; }
    QLabel *hostTableErrorLine() const { return m_hostTableError; }
    LanAddressFields *addressFields() const { return m_addresses; }
    ToggleSwitch *isolationSwitch() const { return m_isolated; }

protected:
    void refreshTool(Part part, const QString &language) override;
    bool canPressAction() const override;
    void pressAction() override;
    void startLoading() override;

private:
    // The router's port names in the picker (choices).
    void refreshPortNames(const QString &language);
    // The form (plan).
    void refreshForm(const QString &language);
    // The port test and its warnings (check).
    void refreshPortTest(const QString &language);
    NewLanViewModel *m_viewModel;
    BlockSection *m_form;
    InterfacePicker *m_port;
    QLabel *m_interfacesError;
    QWidget *m_checking;
    QWidget *m_checkFailed;
    QPushButton *m_retry;
    QWidget *m_conflictSlot;
    PortConflictWarningView *m_conflictWarning = nullptr;
    IconLabel *m_computerOnPort;
    QLabel *m_hostTableError;
    LanAddressFields *m_addresses;
    ToggleSwitch *m_isolated;
};
