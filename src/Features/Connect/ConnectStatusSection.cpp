#include "Features/Connect/ConnectStatusSection.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ConnectStatusSection::ConnectStatusSection(ConnectionViewModel *connection, BackupViewModel *backupViewModel,
                                           QWidget *parent)
    : QWidget(parent),
      m_connection(connection),
      m_backupViewModel(backupViewModel),
      m_texts(new TranslatedTexts(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_connecting = new BlockSection(RouterOSMenuCategory::tools, nullptr);
    auto *connectingRow = new QHBoxLayout;
    connectingRow->addWidget(new BusyIndicator, 0, Qt::AlignVCenter);
    connectingRow->addWidget(m_texts->label(QStringLiteral("Verbinde…")), 0, Qt::AlignVCenter);
    connectingRow->addStretch(1);
    m_connecting->contentLayout()->addLayout(connectingRow);
    layout->addWidget(m_connecting);

    m_failed = new BlockSection(RouterOSMenuCategory::firewallFilter, nullptr);
    m_failure = new IconLabel(QStringLiteral("exclamationmark.triangle.fill"));
    m_failure->setWordWrap(true);
    // As tall as its lines at the card's width: a failure can take several.
    m_failure->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_failure->setTone(TextTone::error);
    m_failed->addWidget(m_failure);
    layout->addWidget(m_failed);

    m_connected = new BlockSection(RouterOSMenuCategory::tools, nullptr);
    auto *lineRow = new QHBoxLayout;
    m_connectionLine = new IconLabel(QStringLiteral("checkmark.circle.fill"));
    m_connectionLine->setTone(TextTone::success);
    lineRow->addWidget(m_connectionLine, 0, Qt::AlignVCenter);
    lineRow->addWidget(new TermInfoButton(GlossaryTerm::connectionMethod, false), 0, Qt::AlignVCenter);
    lineRow->addStretch(1);
    m_connected->contentLayout()->addLayout(lineRow);
    m_disconnect = new QPushButton;
    m_texts->bind(m_disconnect, QStringLiteral("Trennen"));
    m_texts->bindToolTip(m_disconnect,
                         QStringLiteral("Beendet die Verbindung zum Router. Zugangsdaten bleiben erhalten (falls gemerkt)."));
    TextTone::set(m_disconnect, TextTone::error);
    connect(m_disconnect, &QPushButton::clicked, m_connection, &ConnectionViewModel::disconnect);
    m_connected->contentLayout()->addWidget(m_disconnect, 0, Qt::AlignLeft);

    m_backup = new ActivityButton;
    m_backup->setProminent(true);
    m_texts->bindToolTip(m_backup, QStringLiteral("Sichert die aktuelle Router-Konfiguration — sinnvoll direkt nach "
                                                  "dem Verbinden, bevor du im Einrichten-Tab etwas änderst."));
    // Counts as this session's backup for the next changes.
    connect(m_backup, &QPushButton::clicked, m_backupViewModel, [model = m_backupViewModel] { model->createBackup(); });
    m_connected->contentLayout()->addWidget(m_backup, 0, Qt::AlignLeft);

    m_lastBackup = new IconLabel(QStringLiteral("checkmark"));
    m_lastBackup->setTone(TextTone::secondary);
    appFont(m_lastBackup->textLabel(), AppFontStyle::caption);
    m_connected->addWidget(m_lastBackup);
    layout->addWidget(m_connected);

    for (auto signal : {&ConnectionViewModel::stateChanged, &ConnectionViewModel::credentialsChanged})
        connect(m_connection, signal, this, &ConnectStatusSection::refresh);
    for (auto signal : {&BackupViewModel::backupsChanged, &BackupViewModel::creationChanged})
        connect(m_backupViewModel, signal, this, &ConnectStatusSection::refresh);
    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

std::optional<BackupRecord> ConnectStatusSection::lastBackupOf(const QList<BackupRecord> &backups,
                                                               const QString &host)
{
    for (const BackupRecord &record : backups) {
        if (record.host == host)
            return record;
    }
    return std::nullopt;
}

QString ConnectStatusSection::connectionLineText(bool isSSH, const QString &language)
{
    return L10n::t(QStringLiteral("Verbunden"), language) + QStringLiteral(" (")
           + (isSSH ? QStringLiteral("SSH") : QStringLiteral("REST-API")) + QLatin1Char(')');
}

void ConnectStatusSection::refresh()
{
    const ConnectionState &state = m_connection->state();
    using Case = ConnectionState::Case;
    m_connecting->setVisible(state.is(Case::connecting));
    m_failed->setVisible(state.is(Case::failed));
    m_connected->setVisible(state.is(Case::connected));
    // Line by line: the lines this program wrote are translated, the
    // transport's own sentence where a translation exists.
    if (state.is(Case::failed)) {
        QStringList lines = state.text().split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = L10n::t(line, AppPreferences::instance().language());
        m_failure->setText(lines.join(QLatin1Char('\n')));
    }
    if (state.is(Case::connected))
        m_connectionLine->setText(connectionLineText(state.kind() == RouterOSTransportKind::ssh,
                                                     AppPreferences::instance().language()));
    const QString language = AppPreferences::instance().language();
    m_backup->setIdle(QStringLiteral("square.and.arrow.down"), L10n::t(QStringLiteral("Sicherung jetzt erstellen"), language));
    m_backup->setBusy(m_backupViewModel->isCreatingBackup(), L10n::t(QStringLiteral("Sichere…"), language));
    const std::optional<RouterOSCredentials> &credentials = m_connection->credentials();
    const std::optional<BackupRecord> last =
        credentials ? lastBackupOf(m_backupViewModel->backups(), credentials->host) : std::nullopt;
    m_lastBackup->setVisible(last.has_value());
    if (last)
        m_lastBackup->setText(L10n::t(QStringLiteral("Zuletzt gesichert:"), language) + QLatin1Char(' ')
                              + L10n::dateTime(last->createdAt, language));
    setVisible(state.is(Case::connecting) || state.is(Case::failed) || state.is(Case::connected));
}
