#include "Features/Overview/EdgeDetailView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/EdgeEndpointRow.h"
#include "Features/Overview/OverviewPanelParts.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolGlyph.h"
#include "Features/Shared/Style/TextTone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EdgeDetailView::EdgeDetailView(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QString EdgeDetailView::explanation(OverviewEdgeKind kind)
{
    switch (kind.value()) {
    case OverviewEdgeKind::vlan:
        return QStringLiteral("Das VLAN-Interface baut auf dem Basis-Interface auf — es ist ein eigenes, per "
                              "VLAN-Kennung getrenntes Netzwerk auf demselben physischen Anschluss.");
    case OverviewEdgeKind::bridgePort:
        return QStringLiteral("Dieser physische Port ist Mitglied dieser Bridge — Geräte an diesem Port verhalten "
                              "sich, als hingen sie am selben Kabel wie alle anderen Bridge-Ports.");
    case OverviewEdgeKind::wireguardPeer:
        return QStringLiteral("Dieser WireGuard-VPN-Tunnel läuft über dieses Interface.");
    case OverviewEdgeKind::ipAddress: return QStringLiteral("Diesem Interface ist diese IP-Adresse zugewiesen.");
    case OverviewEdgeKind::dhcp:
        return QStringLiteral("Diese DHCP-Komponente (Server, Pool oder Netzwerk-Optionen) gehört zu diesem "
                              "Interface bzw. dieser Adresse.");
    case OverviewEdgeKind::route: return QStringLiteral("Diese Route führt über dieses Interface bzw. dieses Gateway.");
    case OverviewEdgeKind::firewallInterface:
        return QStringLiteral("Diese Firewall- oder NAT-Regel bezieht sich auf dieses Interface (als Eingang oder "
                              "Ausgang).");
    case OverviewEdgeKind::addressList:
        return QStringLiteral("Diese Regel prüft, ob eine Adresse in dieser Adress-Liste steht.");
    }
    return {};
}

void EdgeDetailView::setContent(const OverviewEdge &edge, const OverviewGraph &graph, ColorTheme theme)
{
    delete m_body;
    m_body = new QWidget;
    m_layout->addWidget(m_body);
    const QString language = AppPreferences::instance().language();
    const QColor kindColor = theme.color(edge.kind, AppPalette::currentIsDark());
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    m_kind = OverviewPanelParts::text(L10n::t(edge.kind.rawValue(), language), AppFontStyle::title3, QFont::Bold);
    header->addWidget(new SymbolGlyph(QStringLiteral("arrow.triangle.branch"), kindColor, m_kind->fontMetrics().height()));
    header->addWidget(m_kind, 1);
    column->addLayout(header);
    column->addWidget(OverviewPanelParts::secondary(L10n::t(QStringLiteral("Verbindung"), language)));
    column->addWidget(OverviewPanelParts::divider());
    m_explanation = OverviewPanelParts::text(L10n::t(explanation(edge.kind), language), AppFontStyle::callout);
    column->addWidget(m_explanation);
    m_label = nullptr;
    if (edge.label) {
        m_label = OverviewPanelParts::text(L10n::t(*edge.label, language), AppFontStyle::callout);
        TextTone::set(m_label, TextTone::secondary);
        column->addWidget(m_label);
    }
    column->addWidget(OverviewPanelParts::divider());
    column->addWidget(OverviewPanelParts::text(L10n::t(QStringLiteral("Verbunden"), language), AppFontStyle::subheadline,
                                               QFont::Bold));
    m_from = new EdgeEndpointRow(L10n::t(QStringLiteral("Von"), language), graph.node(edge.from), edge.from, edge.from,
                                 theme);
    m_to = new EdgeEndpointRow(L10n::t(QStringLiteral("Nach"), language), graph.node(edge.to), edge.to, edge.to, theme);
    for (EdgeEndpointRow *row : {m_from, m_to}) {
        connect(row, &EdgeEndpointRow::clicked, this, [this, id = row->nodeID()] { Q_EMIT jumpToNode(id); });
        column->addWidget(row);
    }
    column->addStretch(1);
}
