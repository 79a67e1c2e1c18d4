#include "Features/Expert/Terminal/RouterTerminalHeader.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString warningText = QStringLiteral(
    "Befehle hier wirken sofort und ohne Rückfrage, die App legt vorher keine Sicherung an. "
    "Bei größeren Änderungen vorher im Tab \"Sicherungen\" sichern.");

} // namespace

RouterTerminalHeader::RouterTerminalHeader(RouterTerminalSession *session, ConnectionService *connectionService,
                                           QWidget *parent)
    : QWidget(parent), m_session(session), m_connectionService(connectionService),
      m_texts(new TranslatedTexts(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(4);
    column->addStretch(1);

    auto *status = new QHBoxLayout;
    status->setSpacing(6);
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    m_connecting = m_texts->label(QStringLiteral("Verbinde…"));
    m_running = new IconLabel(QStringLiteral("circle.fill"));
    m_running->setTone(TextTone::success);
    m_texts->bind(m_running->textLabel(), QStringLiteral("Verbunden"));
    m_failed = new ElidedLabel(Qt::ElideRight);
    TextTone::set(m_failed, TextTone::error);
    m_ended = m_texts->label(QStringLiteral("Sitzung beendet."));
    TextTone::set(m_ended, TextTone::secondary);
    for (QWidget *text : {static_cast<QWidget *>(m_connecting), static_cast<QWidget *>(m_running->textLabel()),
                          static_cast<QWidget *>(m_failed), static_cast<QWidget *>(m_ended)})
        appFont(text, AppFontStyle::caption);
    m_restart = new QPushButton;
    m_texts->bind(m_restart, QStringLiteral("Neu verbinden"));
    status->addWidget(m_spinner, 0, Qt::AlignVCenter);
    status->addWidget(m_connecting, 0, Qt::AlignVCenter);
    status->addWidget(m_running, 0, Qt::AlignVCenter);
    status->addWidget(m_failed, 1, Qt::AlignVCenter);
    status->addWidget(m_ended, 0, Qt::AlignVCenter);
    status->addStretch(0);
    status->addWidget(m_restart, 0, Qt::AlignVCenter);
    column->addLayout(status);

    auto *warning = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    warning->setTone(TextTone::warning);
    warning->setWordWrap(true);
    appFont(warning->textLabel(), AppFontStyle::caption);
    m_texts->bind(warning->textLabel(), warningText);
    column->addWidget(warning);
    column->addStretch(1);

    connect(m_restart, &QPushButton::clicked, this, [this] { m_session->start(m_connectionService); });
    connect(m_session, &RouterTerminalSession::stateChanged, this, &RouterTerminalHeader::render);
    m_texts->onRetranslate([this](const QString &) { render(); });
}

void RouterTerminalHeader::render()
{
    using Case = RouterTerminalSession::State::Case;
    const RouterTerminalSession::State &state = m_session->state();
    const QString language = AppPreferences::instance().language();
    m_spinner->setVisible(state.is(Case::connecting));
    m_connecting->setVisible(state.is(Case::connecting));
    m_running->setVisible(state.is(Case::running));
    m_failed->setVisible(state.is(Case::failed));
    m_failed->setText(L10n::t(state.message(), language));
    // The reason may carry what the router or libssh said: a tooltip that
    // looks like markup is read as rich text, so it is escaped.
    m_failed->setToolTip(state.is(Case::failed) ? QStringLiteral("<p style='white-space:pre-wrap'>")
                                                       + m_failed->text().toHtmlEscaped() + QStringLiteral("</p>")
                                                 : QString());
    m_ended->setVisible(state.is(Case::ended));
    m_restart->setVisible(state.is(Case::ended) || (state.is(Case::failed) && state.canRetry()));
}

QString RouterTerminalHeader::statusText() const
{
    using Case = RouterTerminalSession::State::Case;
    switch (m_session->state().stateCase()) {
    case Case::failed: return m_failed->text();
    case Case::connecting: return m_connecting->text();
    case Case::running: return m_running->text();
    case Case::ended: return m_ended->text();
    }
    return {};
}

bool RouterTerminalHeader::isShowingProgress() const { return m_spinner->isVisibleTo(this); }
