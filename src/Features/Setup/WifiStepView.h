#pragma once

#include "Features/Setup/SetupStepPage.h"

#include <QList>

class BlockSection;
class InvalidFieldHint;
class QLabel;
class QLineEdit;
class ToggleSwitch;

// The Wi-Fi page: one card per radio of the older wireless driver (on or
// off, network name, WPA2 password), the radios of the newer driver by
// name only, or the note that the router has no Wi-Fi.
class WifiStepView : public SetupStepPage
{
    Q_OBJECT

public:
    // The password hints, for a typed password that no radio takes.
    static QString passwordLengthMessage();
    static QString passwordCharactersMessage();

    explicit WifiStepView(SetupViewModel *viewModel, QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("WLAN (falls vorhanden)"); }
    QString helpAnchor() const override { return QStringLiteral("step-wifi"); }

    struct RadioCard
    {
        QString interfaceName;
        BlockSection *card;
        ToggleSwitch *enabled;
        QWidget *fields;
        QLineEdit *ssid;
        InvalidFieldHint *ssidHint;
        QLineEdit *password;
        InvalidFieldHint *passwordHint;
    };
    const QList<RadioCard> &radioCards() const { return m_radios; }
    BlockSection *noWifiCard() const { return m_noWifi; }
    BlockSection *newDriverCard() const { return m_newDriver; }
    QLabel *newDriverText() const { return m_newDriverText; }

private:
    RadioCard addRadioCard(const QString &interfaceName);
    // The notes and each radio's card with its hints.
    void showAnswers();

    BlockSection *m_noWifi;
    BlockSection *m_newDriver;
    QLabel *m_newDriverText;
    QList<RadioCard> m_radios;
};
