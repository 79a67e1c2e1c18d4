#include "Features/Overview/OverviewConnectionsModel.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/EdgeDetailView.h"
#include "Features/Overview/EdgeTooltipView.h"

#include <QSet>

OverviewConnectionsModel::OverviewConnectionsModel(QObject *parent) : QAbstractListModel(parent) {}

QList<OverviewConnectionsModel::Row> OverviewConnectionsModel::rowsFor(const OverviewNode &node,
                                                                        const OverviewGraph &graph)
{
    const QString language = AppPreferences::instance().language();
    QList<Row> rows;
    // Two edges of one kind between the same nodes (an address the router
    // lists twice) are one connection.
    QSet<QString> seen;
    for (const OverviewEdge &edge : graph.edges) {
        if (edge.from != node.id && edge.to != node.id)
            continue;
        Row row;
        row.outgoing = edge.from == node.id;
        row.otherID = row.outgoing ? edge.to : edge.from;
        row.kind = edge.kind;
        const QString key = row.otherID + QLatin1Char('\n') + QLatin1Char(row.outgoing ? '>' : '<')
                            + QString::number(int(edge.kind.value())) + QLatin1Char('\n')
                            + edge.label.value_or(QString());
        if (seen.contains(key))
            continue;
        seen.insert(key);
        row.text = EdgeTooltipView::endTitle(graph, row.otherID);
        if (edge.label)
            row.text += QStringLiteral(" (") + L10n::t(*edge.label, language) + QLatin1Char(')');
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
