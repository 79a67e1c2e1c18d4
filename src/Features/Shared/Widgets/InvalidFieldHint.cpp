#include "Features/Shared/Widgets/InvalidFieldHint.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/TextTone.h"

QString InvalidFieldHint::ipv4WithPrefixMessage()
{
    return QStringLiteral("Ungültig. Erwartet: IPv4-Adresse mit Netzmaske, z.B. 192.168.88.0/24 (Zahl nach dem / "
                          "von 1 bis 32).");
}

QString InvalidFieldHint::ipv4Message() { return QStringLiteral("Ungültig. Erwartet: IPv4-Adresse, z.B. 192.168.88.10."); }

QString InvalidFieldHint::dnsServerListMessage()
{
    return QStringLiteral("DNS-Server: ungültige Eingabe (z.B. Punkt am Ende). Mehrere Adressen mit Komma trennen.");
}

InvalidFieldHint::InvalidFieldHint(const QString &message, QWidget *parent) : QLabel(parent), m_message(message)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    appFont(this, AppFontStyle::caption);
    TextTone::set(this, TextTone::error);
    setReservesRoom(true);
    setVisible(false);
    retranslate();
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] { retranslate(); });
}

void InvalidFieldHint::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    retranslate();
}

void InvalidFieldHint::setInvalid(bool invalid)
{
    m_isInvalid = invalid;
    setVisible(invalid);
}

void InvalidFieldHint::setWarning(bool warning)
{
    if (warning == m_isWarning)
        return;
    m_isWarning = warning;
    TextTone::set(this, warning ? TextTone::warning : TextTone::error);
}

void InvalidFieldHint::setReservesRoom(bool reserves)
{
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(reserves);
    setSizePolicy(policy);
}

void InvalidFieldHint::retranslate() { setText(L10n::t(m_message, AppPreferences::instance().language())); }
