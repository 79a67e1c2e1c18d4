#pragma once

#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"

#include <QAbstractListModel>
#include <QList>

// The isolation tool's networks as a list: the interface name as shown
// (never translated) and its mark as the check state.
class IsolationRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Row = NetworkIsolationViewModel::InterfaceOption;

    explicit IsolationRowsModel(QObject *parent = nullptr);

    // Resets only when the names changed; changed marks update their rows.
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<Row> m_rows;
};
