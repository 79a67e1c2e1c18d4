#include "Features/Overview/NodeDetailView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/OverviewConnectionDelegate.h"
#include "Features/Overview/OverviewConnectionsModel.h"
#include "Features/Overview/OverviewDetailRowDelegate.h"
#include "Features/Overview/OverviewDetailRowsModel.h"
#include "Features/Overview/OverviewFittedListView.h"
#include "Features/Overview/OverviewPanelParts.h"
#include "Features/Overview/OverviewStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolGlyph.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NodeDetailView::NodeDetailView(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_detailModel(new OverviewDetailRowsModel(this)),
      m_connectionModel(new OverviewConnectionsModel(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void NodeDetailView::setContent(const OverviewNode &node, const OverviewGraph &graph, ColorTheme theme,
                                bool professionalNetworkerEnabled)
{
    delete m_body;
    m_body = new QWidget;
    m_layout->addWidget(m_body);
    m_node = node;
    const QString language = AppPreferences::instance().language();
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    m_title = OverviewPanelParts::text(node.title, AppFontStyle::title3, QFont::Bold);
    header->addWidget(new SymbolGlyph(OverviewStyle::icon(node.kind),
                                      theme.color(node.category, AppPalette::currentIsDark()),
                                      m_title->fontMetrics().height()));
    header->addWidget(m_title, 1);
    // A long name without breaks may still be wider than the panel.
    m_title->setToolTip(node.title);
    column->addLayout(header);
    m_category = OverviewPanelParts::secondary(L10n::t(node.category.rawValue(), language));
    column->addWidget(m_category);
    // On a line of its own: beside the title it left the title too little
    // room in the narrow panel, and was cut itself at larger text sizes.
    m_edit = nullptr;
    if (node.editTarget && professionalNetworkerEnabled) {
        m_edit = new QPushButton(SymbolIcon::icon(QStringLiteral("pencil")), L10n::t(QStringLiteral("Bearbeiten"), language));
        m_edit->setToolTip(L10n::t(QStringLiteral("Öffnet dasselbe Bearbeiten-Formular wie im Experte-Tab und schreibt "
                                                  "Änderungen direkt an den Router."),
                                   language));
        connect(m_edit, &QPushButton::clicked, this, [this] { Q_EMIT editRequested(m_node); });
        column->addWidget(m_edit, 0, Qt::AlignLeft);
    }

    m_details = nullptr;
    m_detailModel->setRows(node.detail);
    if (!node.detail.isEmpty()) {
        column->addWidget(OverviewPanelParts::divider());
        m_details = new OverviewFittedListView;
        m_details->setModel(m_detailModel);
        m_details->setItemDelegate(new OverviewDetailRowDelegate(m_details));
        column->addWidget(m_details);
    }

    m_connections = nullptr;
    m_connectionModel->setRows(OverviewConnectionsModel::rowsFor(node, graph));
    if (m_connectionModel->rowCount() > 0) {
        column->addWidget(OverviewPanelParts::divider());
        column->addWidget(OverviewPanelParts::text(L10n::t(QStringLiteral("Verbindungen"), language),
                                                   AppFontStyle::subheadline, QFont::Bold));
        m_connections = new OverviewFittedListView;
        m_connections->setModel(m_connectionModel);
        m_connectionDelegate = new OverviewConnectionDelegate(m_connections);
        m_connectionDelegate->setTheme(theme);
        m_connections->setItemDelegate(m_connectionDelegate);
        m_connections->setUniformItemSizes(true);
        m_connections->setCursor(Qt::PointingHandCursor);
        connect(m_connections, &OverviewFittedListView::clicked, this, [this](const QModelIndex &index) {
            Q_EMIT selectNode(index.data(OverviewConnectionsModel::otherIDRole).toString());
        });
        column->addWidget(m_connections);
    }
    column->addStretch(1);
}
