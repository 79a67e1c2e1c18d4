#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QWidget>

class EdgeEndpointRow;
class QLabel;
class QVBoxLayout;

// The right panel for a selected edge: its kind, what that kind of
// connection means, its label, and its two ends as rows that jump to the
// node.
class EdgeDetailView : public QWidget
{
    Q_OBJECT

public:
    explicit EdgeDetailView(QWidget *parent = nullptr);

    // What an edge of this kind means (German).
    static QString explanation(OverviewEdgeKind kind);

    void setContent(const OverviewEdge &edge, const OverviewGraph &graph, ColorTheme theme);

    QLabel *kindLabel() const { return m_kind; }
    QLabel *explanationLabel() const { return m_explanation; }
    QLabel *edgeLabel() const { return m_label; }
    EdgeEndpointRow *fromRow() const { return m_from; }
    EdgeEndpointRow *toRow() const { return m_to; }

Q_SIGNALS:
    void jumpToNode(const QString &id);

private:
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QLabel *m_kind = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_label = nullptr;
    EdgeEndpointRow *m_from = nullptr;
    EdgeEndpointRow *m_to = nullptr;
};
