#include "Features/Shared/Widgets/SSHHostKeyAlert.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"

#include <QMessageBox>
#include <QPushButton>

SSHHostKeyAlert::SSHHostKeyAlert(ConnectionService *connectionService, QWidget *window)
    : QObject(window), m_connection(new ConnectionViewModel(connectionService, this)), m_window(window)
{
    // The key in question is the state's, else the one a side session met.
    for (auto signal : {&ConnectionViewModel::stateChanged, &ConnectionViewModel::trustQuestionChanged})
        QObject::connect(m_connection, signal, this, &SSHHostKeyAlert::render);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        if (m_box)
            fill(m_shownFingerprint);
    });
    render();
}

SSHHostKeyAlert::~SSHHostKeyAlert()
{
    if (m_box) {
        // Going away with the window is no answer of the user's.
        m_answered = true;
        delete m_box.data();
    }
}

QMessageBox *SSHHostKeyAlert::box() const { return m_box.data(); }

QString SSHHostKeyAlert::helpParagraph(const QString &language)
{
    if (language == QLatin1String("en"))
        return QStringLiteral(
            "The SSH key is the router's ID card for SSH connections. The app remembers it on the first "
            "connection. If the router later shows up with a different key, the app warns you: that's "
            "normal after a factory reset, but otherwise could mean another device is pretending to be "
            "your router. The fingerprint is a short checksum of the key.");
    if (language == QLatin1String("pt"))
        return QStringLiteral(
            "A chave SSH é a carteira de identidade do roteador nas conexões SSH. O app a memoriza na "
            "primeira conexão. Se depois o roteador aparecer com outra chave, o app avisa: isso é normal "
            "após uma restauração de fábrica, mas caso contrário pode significar que outro dispositivo "
            "está se passando pelo seu roteador. A impressão digital é uma soma de verificação curta da "
            "chave.");
    return QStringLiteral(
        "Der SSH-Schlüssel ist der Ausweis des Routers für SSH-Verbindungen. Die App merkt ihn sich beim "
        "ersten Verbinden. Meldet sich der Router später mit einem anderen Schlüssel, warnt sie dich: Das "
        "ist nach einem Werksreset normal, könnte sonst aber heißen, dass sich ein anderes Gerät als dein "
        "Router ausgibt. Der Fingerabdruck ist eine kurze Prüfsumme des Schlüssels.");
}

void SSHHostKeyAlert::render()
{
    const std::optional<QString> fingerprint = m_connection->hostKeyInQuestion();
    if (!fingerprint) {
        // Settled elsewhere (a disconnect, another answer): close without answering.
        if (m_box && !m_answered) {
            m_answered = true;
            m_box->close();
        }
        return;
    }
    // An answered alert is closing; a new question follows once it has closed.
    if (m_box && m_answered)
        return;
    if (!m_box)
        open();
    fill(*fingerprint);
}

void SSHHostKeyAlert::open()
{
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowModality(Qt::WindowModal);
    m_trust = box->addButton(QString(), QMessageBox::AcceptRole);
    m_cancel = box->addButton(QString(), QMessageBox::RejectRole);
    box->setDefaultButton(m_cancel);
    box->setEscapeButton(m_cancel);
    m_answered = false;
    m_box = box;
    QObject::connect(box, &QMessageBox::buttonClicked, this, [this](QAbstractButton *button) {
        answered(button == m_trust);
    });
    QObject::connect(box, &QDialog::finished, this, [this, box] {
        if (m_box != box)
            return;
        // Closed without choosing counts as declining.
        if (!m_answered)
            answered(false);
        m_box.clear();
        m_trust = nullptr;
        m_cancel = nullptr;
        m_shownFingerprint.clear();
        QMetaObject::invokeMethod(this, &SSHHostKeyAlert::render, Qt::QueuedConnection);
    });
    box->open();
}

void SSHHostKeyAlert::fill(const QString &fingerprint)
{
    const QString language = AppPreferences::instance().language();
    const bool isKeyChange = m_connection->hostKeyIsChange();
    const QString title = isKeyChange ? QStringLiteral("SSH-Schlüssel geändert")
                                      : QStringLiteral("Unbekannter SSH-Schlüssel");
    const QString first = isKeyChange
        ? QStringLiteral("Der SSH-Schlüssel dieses Routers unterscheidet sich von dem, dem du früher vertraut hast.")
        : QStringLiteral("Der Router hat sich mit einem unbekannten SSH-Schlüssel gemeldet.");
    const QString advice = isKeyChange
        ? QStringLiteral("Nach einem Werksreset oder einer neuen RouterOS-Installation ist das normal. Sonst "
                         "könnte jemand im Netzwerk den Router nachahmen — dann nicht bestätigen.")
        : QStringLiteral("Nur bestätigen, wenn dies dein eigenes Gerät im lokalen Netzwerk ist.");
    const QString message = L10n::t(first, language) + u'\n' + L10n::t(QStringLiteral("Fingerabdruck:"), language)
                            + u' ' + fingerprint + QStringLiteral("\n\n") + L10n::t(advice, language)
                            + QStringLiteral("\n\n") + helpParagraph(language);

    m_shownFingerprint = fingerprint;
    m_box->setWindowTitle(L10n::t(title, language));
    // The fingerprint comes from the network: never read as rich text.
    AlertBox::setTexts(m_box, L10n::t(title, language), message);
    m_trust->setText(L10n::t(QStringLiteral("Vertrauen und verbinden"), language));
    m_cancel->setText(L10n::t(QStringLiteral("Abbrechen"), language));
}

void SSHHostKeyAlert::answered(bool trusted)
{
    if (m_answered)
        return;
    m_answered = true;
    if (trusted)
        m_connection->confirmSSHHostKeyTrust(m_shownFingerprint);
    else
        m_connection->cancelPendingTrustConfirmation();
}
