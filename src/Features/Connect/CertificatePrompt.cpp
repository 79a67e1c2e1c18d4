#include "Features/Connect/CertificatePrompt.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"
#include "Features/Connect/ConnectViewModel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>

CertificatePrompt::CertificatePrompt(ConnectionViewModel *connection, ConnectViewModel *viewModel, QWidget *host)
    : QObject(host), m_connection(connection), m_viewModel(viewModel), m_host(host)
{
    connect(connection, &ConnectionViewModel::stateChanged, this, &CertificatePrompt::refresh);
}

QString CertificatePrompt::message(const QString &fingerprint, const QString &language)
{
    return L10n::t(QStringLiteral("Der Router hat sich mit einem unbekannten Zertifikat gemeldet."), language)
           + QLatin1Char('\n') + L10n::t(QStringLiteral("Fingerabdruck:"), language) + QLatin1Char(' ')
           + fingerprint + QStringLiteral("\n\n")
           + L10n::t(QStringLiteral("Nur bestätigen, wenn dies dein eigenes Gerät im lokalen Netzwerk ist."), language)
           + QStringLiteral("\n\n") + GlossaryTerm(GlossaryTerm::certificate).text(language);
}

namespace {

// A fingerprint of 32 byte pairs as two rows of 16, so that the two shown
// one above the other can be compared pair by pair and neither wraps.
QString inTwoRows(const QString &fingerprint)
{
    QStringList pairs = fingerprint.split(QLatin1Char(':'));
    if (pairs.size() != 32)
        return fingerprint;
    return pairs.mid(0, 16).join(QLatin1Char(':')) + QStringLiteral(":\n") + pairs.mid(16).join(QLatin1Char(':'));
}

QAbstractButton *trustButtonOf(QMessageBox *box)
{
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) != QMessageBox::RejectRole)
            return button;
    }
    return nullptr;
}

} // namespace

QString CertificatePrompt::changedMessage(const QString &trusted, const QString &presented,
                                         const QString &language)
{
    return L10n::t(QStringLiteral("Das Zertifikat dieses Routers unterscheidet sich von dem, dem du früher "
                                  "vertraut hast."),
                   language)
           + QStringLiteral("\n\n") + L10n::t(QStringLiteral("Bisher vertraut:"), language) + QLatin1Char('\n')
           + inTwoRows(trusted) + QStringLiteral("\n\n") + L10n::t(QStringLiteral("Jetzt gemeldet:"), language)
           + QLatin1Char('\n') + inTwoRows(presented)
           + QStringLiteral("\n\n")
           + L10n::t(QStringLiteral("Nach einem Werksreset, einer neuen RouterOS-Installation oder einem neu "
                                    "erstellten Zertifikat ist das normal. Sonst könnte jemand im Netzwerk den "
                                    "Router nachahmen — dann nicht bestätigen."),
                     language)
           + QStringLiteral("\n\n") + GlossaryTerm(GlossaryTerm::certificate).text(language);
}

QCheckBox *CertificatePrompt::checkedBox() const { return m_box ? m_box->checkBox() : nullptr; }

void CertificatePrompt::refresh()
{
    const ConnectionState &state = m_connection->state();
    const bool asked = state.is(ConnectionState::Case::needsCertificateConfirmation);
    if (m_box && (!asked || state.text() != m_fingerprint)) {
        // The question has gone (a disconnect, a new attempt): so does the alert.
        QMessageBox *box = m_box;
        m_box = nullptr;
        QObject::disconnect(box, &QMessageBox::finished, nullptr, nullptr);
        box->close();
    }
    if (!asked || m_box)
        return;
    m_fingerprint = state.text();
    const QString language = AppPreferences::instance().language();
    const QPointer<ConnectionViewModel> connection(m_connection);
    const QPointer<ConnectViewModel> model(m_viewModel);
    const QString fingerprint = m_fingerprint;
    const auto trust = [model, fingerprint] {
        if (model)
            model->trustAndRetry(fingerprint);
    };
    // Closing the alert, by either button, answers the question; after
    // "Vertrauen und verbinden" the new attempt has already begun.
    const auto closed = [self = QPointer<CertificatePrompt>(this), connection] {
        if (self)
            self->m_box = nullptr;
        if (connection)
            connection->cancelPendingTrustConfirmation();
    };
    const std::optional<QString> &replaced = m_connection->replacedCertificateFingerprint();
    if (!replaced) {
        m_box = AlertBox::confirm(m_host, L10n::t(QStringLiteral("Unbekanntes Zertifikat"), language),
                                  message(m_fingerprint, language),
                                  L10n::t(QStringLiteral("Vertrauen und verbinden"), language),
                                  L10n::t(QStringLiteral("Abbrechen"), language), false, trust, closed);
        m_trustButton = trustButtonOf(m_box);
        return;
    }
    // Someone may be posing as the router: no one-click answer.
    m_box = AlertBox::confirm(m_host, L10n::t(QStringLiteral("Zertifikat geändert"), language),
                              changedMessage(*replaced, m_fingerprint, language),
                              L10n::t(QStringLiteral("Neuem Zertifikat vertrauen"), language),
                              L10n::t(QStringLiteral("Abbrechen"), language), true, trust, closed);
    m_box->setIcon(QMessageBox::Warning);
    m_trustButton = trustButtonOf(m_box);
    auto *checked = new QCheckBox(L10n::t(QStringLiteral("Ich habe den neuen Fingerabdruck am Router geprüft."), language));
    m_box->setCheckBox(checked);
    m_trustButton->setEnabled(false);
    QObject::connect(checked, &QCheckBox::toggled, m_trustButton, &QAbstractButton::setEnabled);
}
