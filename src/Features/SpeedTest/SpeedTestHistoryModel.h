#pragma once

#include "Core/Models/SpeedTestResult.h"

#include <QAbstractTableModel>
#include <QList>

// The newest results of one router as the history grid shows them: date,
// download, upload, ping and the router's own download.
class SpeedTestHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { date, download, upload, ping, router, columns };
    static constexpr int shownRows = 20;

    explicit SpeedTestHistoryModel(QObject *parent = nullptr);

    // Shows the first 20 of `results` (newest first), with dates and
    // titles in `language`.
    void show(const QList<SpeedTestResult> &results, const QString &language);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<SpeedTestResult> m_results;
    QString m_language;
};
