#include "support/ModelChangeLog.h"

#include <QAbstractItemModel>

namespace {

QString rows(const char *what, int first, int last)
{
    return QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
}

} // namespace

ModelChangeLog::ModelChangeLog(QAbstractItemModel *model) : QObject(model)
{
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_lines << QStringLiteral("reset"); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { m_lines << QStringLiteral("layout"); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { m_lines << rows("inserted", first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { m_lines << rows("removed", first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                m_lines << rows("changed", topLeft.row(), bottomRight.row());
            });
}
