#include "Features/SpeedTest/SpeedTestHistoryModel.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/SpeedText.h"

SpeedTestHistoryModel::SpeedTestHistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

void SpeedTestHistoryModel::show(const QList<SpeedTestResult> &results, const QString &language)
{
    const QList<SpeedTestResult> shown = results.mid(0, shownRows);
    if (shown == m_results && language == m_language)
        return;
    beginResetModel();
    m_results = shown;
    m_language = language;
    endResetModel();
}

int SpeedTestHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

int SpeedTestHistoryModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns; }

QVariant SpeedTestHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const SpeedTestResult &result = m_results.at(index.row());
    switch (index.column()) {
    case date:
        return L10n::dateTime(result.date.toLocalTime(), m_language);
    case download:
        return SpeedText::value(result.downloadMbps) + QStringLiteral(" Mbit/s");
    case upload:
        return SpeedText::value(result.uploadMbps) + QStringLiteral(" Mbit/s");
    case ping:
        return SpeedText::value(result.pingMs) + QStringLiteral(" ms");
    case router:
        return result.routerDownloadMbps ? SpeedText::value(*result.routerDownloadMbps) + QStringLiteral(" Mbit/s")
                                         : QStringLiteral("\u2013");
    default:
        return {};
    }
}

QVariant SpeedTestHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {"Datum", "Download", "Upload", "Ping", "Router"};
    if (section < 0 || section >= columns)
        return {};
    return L10n::t(QString::fromUtf8(titles[section]), m_language);
}
