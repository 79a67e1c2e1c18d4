#include "Features/Connect/SoftwareUpdateCard.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Connect/ConnectViewModel.h"
#include "Features/Shared/Widgets/DetailRow.h"

#include <QLabel>
#include <QVBoxLayout>

SoftwareUpdateCard::SoftwareUpdateCard(ConnectViewModel *viewModel, ConnectionViewModel *connection,
                                       std::function<void()> requestInstall, QWidget *parent)
    : BlockSection(RouterOSMenuCategory::queues, QString(), parent),
      m_viewModel(viewModel),
      m_connection(connection),
      m_texts(new TranslatedTexts(this))
{
    m_texts->bind(headerLabel(), QStringLiteral("Software-Update"));

    m_info = new QWidget;
    auto *rows = new QVBoxLayout(m_info);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(contentLayout()->spacing());
    const auto row = [this, rows](const char *label, std::optional<GlossaryTerm> term = std::nullopt) {
        QLabel *value = routerValueLabel();
        rows->addWidget(valueRow(m_texts->label(QString::fromUtf8(label)), value, term));
        return value;
    };
    m_channel = row("Kanal", GlossaryTerm::updateChannel);
    m_installed = row("Installiert");
    m_latest = row("Neueste Version");
    m_status = row("Status");
    addWidget(m_info);

    m_installButton = new ActivityButton;
    connect(m_installButton, &QPushButton::clicked, this, [requestInstall = std::move(requestInstall)] {
        if (requestInstall)
            requestInstall();
    });
    contentLayout()->addWidget(m_installButton, 0, Qt::AlignLeft);

    m_checkButton = new ActivityButton;
    m_texts->bindToolTip(m_checkButton, QStringLiteral("Prüft bei MikroTik, ob eine neuere RouterOS-Version "
                                                       "verfügbar ist. Braucht Internetzugang auf dem Router."));
    connect(m_checkButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<RouterOSCredentials> credentials = m_connection->credentials())
            m_viewModel->checkForUpdates(*credentials);
    });
    contentLayout()->addWidget(m_checkButton, 0, Qt::AlignLeft);

    m_sent = new IconLabel(QStringLiteral("arrow.clockwise"));
    m_sent->setWordWrap(true);
    appFont(m_sent->textLabel(), AppFontStyle::caption);
    addWidget(m_sent);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

void SoftwareUpdateCard::refresh()
{
    const QString language = AppPreferences::instance().language();
    const std::optional<PackageUpdateInfo> &info = m_viewModel->packageUpdateInfo();
    m_info->setVisible(info.has_value());
    if (info) {
        m_channel->setText(shownRouterValue(info->channel, language));
        m_installed->setText(shownRouterValue(info->installedVersion, language));
        m_latest->setText(shownRouterValue(info->latestVersion, language));
        m_status->setText(shownRouterValue(info->status, language));
    }
    m_installButton->setVisible(info && info->status == newVersionStatus);
    m_installButton->setIdle(QStringLiteral("arrow.down.circle"), L10n::t(QStringLiteral("Update installieren"), language));
    m_installButton->setBusy(m_viewModel->isInstallingUpdate(), L10n::t(QStringLiteral("Installiere…"), language));
    m_checkButton->setIdle(QStringLiteral("arrow.triangle.2.circlepath"), L10n::t(QStringLiteral("Jetzt prüfen"), language));
    m_checkButton->setBusy(m_viewModel->isCheckingForUpdates(), L10n::t(QStringLiteral("Prüfe…"), language));
    m_sent->setVisible(m_viewModel->didSendUpdateInstall());
    m_sent->setText(L10n::t(QStringLiteral("Update-Befehl gesendet — der Router lädt herunter, installiert und "
                                           "startet danach automatisch neu."),
                            language));
}
