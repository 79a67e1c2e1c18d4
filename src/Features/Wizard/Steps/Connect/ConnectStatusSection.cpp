#include "Features/Wizard/Steps/Connect/ConnectStatusSection.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/BlockSection.h"
#include "Features/Shared/BusyIndicator.h"
#include "Features/Shared/IconLabel.h"
#include "Features/Shared/TermInfoButton.h"
#include "Features/Shared/TextTone.h"
#include "Features/Shared/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConnectStatusSection::ConnectStatusSection(ConnectionService *connectionService, QWidget *parent)
    : QWidget(parent), m_connectionService(connectionService), m_texts(new TranslatedTexts(this))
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
    connect(m_disconnect, &QPushButton::clicked, this, [this] { m_connectionService->disconnect(); });
    m_connected->contentLayout()->addWidget(m_disconnect, 0, Qt::AlignLeft);
    // The manual backup ("Sicherung jetzt erstellen") and the time of the
    // last backup of this router join here with the backup view model.
    layout->addWidget(m_connected);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

QString ConnectStatusSection::connectionLineText(bool isSSH, const QString &language)
{
    return L10n::t(QStringLiteral("Verbunden"), language) + QStringLiteral(" (")
           + (isSSH ? QStringLiteral("SSH") : QStringLiteral("REST-API")) + QLatin1Char(')');
}

void ConnectStatusSection::refresh()
{
    const ConnectionState &state = m_connectionService->state();
    using Case = ConnectionState::Case;
    m_connecting->setVisible(state.is(Case::connecting));
    m_failed->setVisible(state.is(Case::failed));
    m_connected->setVisible(state.is(Case::connected));
    if (state.is(Case::failed))
        m_failure->setText(state.text()); // as the connection service stored it, untranslated
    if (state.is(Case::connected))
        m_connectionLine->setText(connectionLineText(state.kind() == RouterOSTransportKind::ssh,
                                                     AppPreferences::instance().language()));
    setVisible(state.is(Case::connecting) || state.is(Case::failed) || state.is(Case::connected));
}
