#pragma once

#include "Core/Networking/MNDPNeighbor.h"

#include <QAbstractButton>

class QLabel;
class QVBoxLayout;

// One router found by the neighbour search, as a borderless button of three
// lines: name, addresses, details. Disabled for a router without an IPv4
// address, which cannot be picked.
class NeighborEntry : public QAbstractButton
{
    Q_OBJECT

public:
    NeighborEntry(const MNDPNeighbor &neighbor, const QString &language, QWidget *parent = nullptr);

    const MNDPNeighbor &neighbor() const { return m_neighbor; }
    QLabel *nameLine() const { return m_name; }
    QLabel *addressLine() const { return m_address; }
    QLabel *detailLine() const { return m_detail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MNDPNeighbor m_neighbor;
    QVBoxLayout *m_layout;
    QLabel *m_name;
    QLabel *m_address;
    QLabel *m_detail;
};
