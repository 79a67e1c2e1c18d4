#pragma once

#include "Core/Models/RouterPackage.h"

#include <QAbstractListModel>
#include <QList>

// The packages of one block of the package page, with what the page shows
// about each: the mark, whether the mark may change, the highlight, and for
// a change waiting on the router whether it can be taken back now.
class PackageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Row
    {
        RouterPackage package;
        bool marked = false;
        // The checkbox can be clicked (no apply running, no change waiting).
        bool checkable = false;
        bool highlighted = false;
        // A waiting change with an undo button, and whether it can be pressed.
        bool undoable = false;
        bool undoEnabled = false;

        bool operator==(const Row &other) const = default;
    };

    explicit PackageListModel(QObject *parent = nullptr);

    // Replaces the rows; rows of the same packages only change their data.
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }
    const Row &row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Row> m_rows;
};
