#include "Features/Wizard/Steps/Connect/CertificatePrompt.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/AlertBox.h"
#include "Features/Shared/ConnectionViewModel.h"
#include "Features/Shared/GlossaryTerm.h"
#include "Features/Wizard/Steps/Connect/ConnectViewModel.h"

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
    m_box = AlertBox::confirm(m_host, L10n::t(QStringLiteral("Unbekanntes Zertifikat"), language),
                              message(m_fingerprint, language),
                              L10n::t(QStringLiteral("Vertrauen und verbinden"), language),
                              L10n::t(QStringLiteral("Abbrechen"), language), false, trust, closed);
}
