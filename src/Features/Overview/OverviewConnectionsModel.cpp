#include "Features/Overview/OverviewConnectionsModel.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/EdgeDetailView.h"
#include "Features/Overview/EdgeTooltipView.h"

OverviewConnectionsModel::OverviewConnectionsModel(QObject *parent) : QAbstractListModel(parent) {}

QList<OverviewConnectionsModel::Row> OverviewConnectionsModel::rowsFor(const OverviewNode &node,
                                                                        const OverviewGraph &graph)
{
    QList<Row> rows;
    for (const OverviewEdge &edge : graph.edges) {
        if (edge.from != node.id && edge.to != node.id)
            continue;
        Row row;
        row.outgoing = edge.from == node.id;
        row.otherID = row.outgoing ? edge.to : edge.from;
        row.text = EdgeTooltipView::endTitle(graph, row.otherID);
        if (edge.label)
            row.text += QStringLiteral(" (") + *edge.label + QLatin1Char(')');
        row.kind = edge.kind;
        rows.append(row);
    }
    return rows;
}

void OverviewConnectionsModel::setRows(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int OverviewConnectionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OverviewConnectionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return row.text;
    case Qt::ToolTipRole:
        return L10n::t(EdgeDetailView::explanation(row.kind), AppPreferences::instance().language());
    case otherIDRole: return row.otherID;
    case kindRole: return int(row.kind.value());
    case outgoingRole: return row.outgoing;
    default: return {};
    }
}
