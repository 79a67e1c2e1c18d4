#pragma once

#include "Core/Models/OverviewNode.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QAbstractButton>

class QLabel;

// One end of an edge in the edge panel: "Von" or "Nach" over the node's icon
// and title (or the raw id of a node that does not exist), with a chevron;
// the whole row is a button that jumps to that node.
class EdgeEndpointRow : public QAbstractButton
{
    Q_OBJECT

public:
    EdgeEndpointRow(const QString &title, const OverviewNode *node, const QString &fallbackTitle, const QString &id,
                    ColorTheme theme, QWidget *parent = nullptr);

    QString nodeID() const { return m_id; }
    QLabel *nameLabel() const { return m_name; }
    bool showsIcon() const { return m_hasIcon; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_id;
    QLabel *m_name = nullptr;
    bool m_hasIcon = false;
};
