#include "Features/Expert/ExpertItemListModel.h"

#include "Features/Expert/ExpertItemCommand.h"
#include "Features/Expert/ExpertItemRows.h"

#include <algorithm>

ExpertItemListModel::ExpertItemListModel(const RouterOSMenuSchema &schema, QObject *parent)
    : QAbstractListModel(parent), m_schema(schema)
{
}

bool ExpertItemListModel::isReceivedList() const
{
    return m_schema.menuPath == ExpertItemRows::receivedMenuPath;
}

void ExpertItemListModel::setItems(const RouterOSMenuItemList &items)
{
    beginResetModel();
    m_items = items;
    rebuildRows();
    endResetModel();
}

void ExpertItemListModel::setReceivedFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    rebuildRows();
    endResetModel();
}

void ExpertItemListModel::rebuildRows()
{
    static const QString invalid = QStringLiteral("invalid");
    if (!isReceivedList()) {
        m_rows.clear();
        m_matching = m_items.size();
        // A row is taller when its item is invalid and not disabled: a list
        // with no invalid item at all has rows of one height.
        m_rowsShareOneHeight =
            m_schema.menuPath != ExpertItemRows::brokersMenuPath && !ExpertItemRows::isSetOnAny(m_items, invalid);
        return;
    }
    const QList<qsizetype> matching = ExpertItemRows::filteredReceived(m_items, m_filter);
    m_matching = matching.size();
    m_rows = ExpertItemRows::newestReceived(matching);
    m_rowsShareOneHeight = std::none_of(m_rows.cbegin(), m_rows.cend(), [this](qsizetype position) {
        return ExpertItemRows::isSet(m_items.at(position), invalid);
    });
}

RouterOSMenuItem ExpertItemListModel::itemAt(int row) const
{
    return isReceivedList() ? m_items.at(m_rows.at(row)) : m_items.at(row);
}

int ExpertItemListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(isReceivedList() ? m_rows.size() : m_items.size());
}

QVariant ExpertItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RouterOSMenuItem item = itemAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return ExpertItemRows::rowLabel(m_schema, item);
    case itemIdRole:
        return item.id;
    case isDisabledRole:
        return ExpertItemRows::isSet(item, QStringLiteral("disabled"));
    case isInvalidRole:
        return ExpertItemRows::isSet(item, QStringLiteral("invalid"))
               && !ExpertItemRows::isSet(item, QStringLiteral("disabled"));
    case invalidReasonRole:
        return item.invalidReason().value_or(QString());
    case offersRemovalRole:
        return ExpertItemRows::offersRemoval(m_schema, item);
    case removalProblemRole:
        return ExpertItemCommand::identityProblem(m_schema, item).value_or(QString());
    case brokerActionRole:
        if (m_schema.menuPath != ExpertItemRows::brokersMenuPath || !item.contains(QStringLiteral("name")))
            return QString();
        return ExpertItemRows::isSet(item, QStringLiteral("connected")) ? QStringLiteral("Trennen")
                                                                        : QStringLiteral("Verbinden");
    default:
        return {};
    }
}
