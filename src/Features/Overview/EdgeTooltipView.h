#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QFrame>

class QLabel;

// The small card beside the pointer while it rests on an edge: what kind
// of connection it is, which two nodes it joins and its label. It takes its
// natural size and never takes clicks.
class EdgeTooltipView : public QFrame
{
    Q_OBJECT

public:
    explicit EdgeTooltipView(QWidget *parent = nullptr);

    // A node's title for an end, or the raw id when no node has it.
    static QString endTitle(const OverviewGraph &graph, const QString &id);

    void showEdge(const OverviewEdge &edge, const OverviewGraph &graph, ColorTheme theme);

    QLabel *kindLabel() const { return m_kind; }
    QLabel *endsLabel() const { return m_ends; }
    QLabel *labelLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_kind;
    QLabel *m_ends;
    QLabel *m_label;
    QColor m_border;
};
