#include "Features/Expert/ExpertItemListModel.h"

#include "Core/Models/RouterOSMenuItemListComparison.h"
#include "Features/Expert/ExpertItemCommand.h"
#include "Features/Expert/ExpertItemRows.h"

ExpertItemListModel::ExpertItemListModel(const RouterOSMenuSchema &schema, QObject *parent)
    : RowDiffModel<QAbstractListModel>(parent), m_schema(schema)
{
}

bool ExpertItemListModel::isReceivedList() const
{
    return m_schema.menuPath == ExpertItemRows::receivedMenuPath;
}

void ExpertItemListModel::setItems(const RouterOSMenuItemList &items)
{
    // RouterOS keeps an item's id while it lives: a row is the same row
    // when its id is.
    const RouterOSMenuItemListComparison compare(m_items, items);
    if (compare.listsEqual())
        return;
    const std::optional<QList<RowDiff::Run>> runs = RowDiff::between(
        m_items.size(), items.size(), [&](qsizetype i, qsizetype j) { return compare.sameId(i, j); },
        [&](qsizetype i, qsizetype j) { return compare.sameItem(i, j); });
    if (!runs) {
        beginResetModel();
        m_items = items;
        findRowHeights();
        endResetModel();
        return;
    }
    if (RowDiff::changesNothing(*runs))
        return;
    m_leaving = std::exchange(m_items, items);
    findRowHeights();
    tell(*runs, m_leaving.size());
    m_leaving.clear();
    Q_EMIT itemsUpdated();
}

void ExpertItemListModel::findRowHeights()
{
    // A row is taller when its item is invalid and not disabled: a list
    // with no invalid item at all has rows of one height.
    static const QString invalid = QStringLiteral("invalid");
    m_rowsShareOneHeight =
        m_schema.menuPath != ExpertItemRows::brokersMenuPath && !ExpertItemRows::isSetOnAny(m_items, invalid);
}

RouterOSMenuItem ExpertItemListModel::itemAt(int row) const
{
    const Source source = sourceOf(row);
    return source.inOldList ? m_leaving.at(source.position) : m_items.at(source.position);
}

bool ExpertItemListModel::receivedMatches(int row, const QString &needle) const
{
    if (needle.isEmpty())
        return true;
    const Source source = sourceOf(row);
    const RouterOSMenuItemList &list = source.inOldList ? m_leaving : m_items;
    return list.fieldContains(source.position, u"topic", needle, Qt::CaseInsensitive)
           || list.fieldContains(source.position, u"data", needle, Qt::CaseInsensitive);
}

int ExpertItemListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return shownCount(m_items.size());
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
