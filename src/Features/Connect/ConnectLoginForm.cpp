#include "Features/Connect/ConnectLoginForm.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Connect/ConnectViewModel.h"
#include "Features/Shared/Widgets/DetailRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

ConnectLoginForm::ConnectLoginForm(ConnectViewModel *viewModel, QWidget *parent)
    : BlockSection(RouterOSMenuCategory::ipAddressing, QString(), parent),
      m_viewModel(viewModel),
      m_texts(new TranslatedTexts(this))
{
    m_texts->bind(headerLabel(), QStringLiteral("Verbindung"));

    const auto field = [this](int width, const char *toolTip) {
        auto *edit = new QLineEdit;
        // Wider with a larger text size, so that a host name stays readable.
        AppFont::setScaledFixedWidth(edit, width);
        m_texts->bindToolTip(edit, QString::fromUtf8(toolTip));
        return edit;
    };

    m_host = field(170, "Die Adresse deines Routers im Netzwerk. Werkseinstellung bei Mikrotik ist meist "
                        "192.168.88.1.");
    addWidget(detailRow(m_texts->label(QStringLiteral("IP-Adresse oder Hostname")), m_host, GlossaryTerm::ipAddress));
    connect(m_host, &QLineEdit::textEdited, m_viewModel, &ConnectViewModel::setHost);
    m_hostProblem = captionLabel(TextTone::error);
    addWidget(m_hostProblem);

    m_username = field(170, "Der Admin-Benutzername deines Routers. Werkseinstellung ist meist \"admin\".");
    addRow(m_texts->label(QStringLiteral("Benutzername")), m_username);
    connect(m_username, &QLineEdit::textEdited, m_viewModel, &ConnectViewModel::setUsername);

    m_password = field(140, "Das Passwort für diesen Benutzer. Bei unverändertem Werkszustand oft leer.");
    m_eye = new QToolButton;
    m_eye->setAutoRaise(true);
    connect(m_eye, &QToolButton::clicked, this, [this] {
        m_passwordVisible = !m_passwordVisible;
        showPasswordVisibility();
    });
    auto *passwordBox = new QWidget;
    auto *passwordLayout = new QHBoxLayout(passwordBox);
    passwordLayout->setContentsMargins(0, 0, 0, 0);
    passwordLayout->addWidget(m_password, 0, Qt::AlignVCenter);
    passwordLayout->addWidget(m_eye, 0, Qt::AlignVCenter);
    addRow(m_texts->label(QStringLiteral("Passwort")), passwordBox);
    connect(m_password, &QLineEdit::textEdited, m_viewModel, &ConnectViewModel::setPassword);

    m_remember = new ToggleSwitch;
    QLabel *rememberLabel = m_texts->label(QStringLiteral("Passwort merken"));
    m_texts->bindToolTip(m_remember, QStringLiteral("Speichert das Passwort verschlüsselt in der "
                                                    "macOS-Schlüsselbundverwaltung, damit du es nicht jedes Mal "
                                                    "neu eingeben musst."));
    addRow(rememberLabel, m_remember);
    connect(m_remember, &ToggleSwitch::toggled, m_viewModel, &ConnectViewModel::setRememberPassword);

    m_saveFailed = helpLine(*m_texts, QStringLiteral("Das Passwort konnte nicht im Schlüsselbund gespeichert werden."),
                            TextTone::warning);
    addWidget(m_saveFailed);
    m_noSecretService = helpLine(*m_texts, QStringLiteral("Passwörter lassen sich nicht merken: Es läuft kein "
                                                          "Schlüsselbund-Dienst. Installiere einen Schlüsselbund wie "
                                                          "GNOME Keyring oder KWallet und melde dich neu an."),
                                 TextTone::warning);
    addWidget(m_noSecretService);

    m_connect = new QPushButton;
    m_texts->bind(m_connect, QStringLiteral("Verbinden"));
    m_connect->setDefault(true);
    connect(m_connect, &QPushButton::clicked, m_viewModel, [this] { m_viewModel->connect(); });
    connect(m_host, &QLineEdit::returnPressed, m_connect, &QPushButton::click);
    connect(m_username, &QLineEdit::returnPressed, m_connect, &QPushButton::click);
    connect(m_password, &QLineEdit::returnPressed, m_connect, &QPushButton::click);
    contentLayout()->addWidget(m_connect, 0, Qt::AlignLeft);

    m_texts->onRetranslate([this](const QString &) { showPasswordVisibility(); });
    showPasswordVisibility();
    refresh();
}

void ConnectLoginForm::showText(QLineEdit *field, const QString &text)
{
    // Only a change from elsewhere is written: typing keeps its cursor.
    if (field->text() != text) {
        field->setText(text);
        // A long host name shows from its beginning.
        field->setCursorPosition(0);
    }
}

void ConnectLoginForm::refresh()
{
    showText(m_host, m_viewModel->host());
    showText(m_username, m_viewModel->username());
    showText(m_password, m_viewModel->password());
    // Without a secret service the switch is off and cannot be turned on;
    // the choice itself is kept for when one runs again.
    const bool canRemember = !m_viewModel->secretServiceMissing();
    const bool remembers = m_viewModel->rememberPassword() && canRemember;
    if (m_remember->isChecked() != remembers) {
        const QSignalBlocker blocker(m_remember);
        m_remember->setChecked(remembers);
    }
    m_remember->setEnabled(canRemember);
    // Without a secret service the missing service is the reason for a failed save.
    m_noSecretService->setVisible(m_viewModel->secretServiceMissing());
    m_saveFailed->setVisible(m_viewModel->passwordSaveFailed() && !m_viewModel->secretServiceMissing());
    const std::optional<QString> hostProblem = m_viewModel->hostProblem();
    m_hostProblem->setText(hostProblem ? L10n::t(*hostProblem, AppPreferences::instance().language()) : QString());
    m_hostProblem->setVisible(hostProblem.has_value());
    m_connect->setEnabled(!m_viewModel->host().trimmed().isEmpty() && !m_viewModel->username().isEmpty()
                          && !hostProblem);
}

void ConnectLoginForm::showPasswordVisibility()
{
    // The text typed so far stays; only its display changes.
    m_password->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    m_eye->setIcon(SymbolIcon::icon(m_passwordVisible ? QStringLiteral("eye.slash") : QStringLiteral("eye")));
    m_eye->setToolTip(L10n::t(m_passwordVisible ? QStringLiteral("Passwort verbergen")
                                                : QStringLiteral("Passwort anzeigen"),
                              AppPreferences::instance().language()));
}
