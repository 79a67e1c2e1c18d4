#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QWidget>

class OverviewConnectionDelegate;
class OverviewConnectionsModel;
class OverviewDetailRowsModel;
class OverviewFittedListView;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The right panel for a selected node: its icon and title, its column, the
// item's fields and its connections, each a row that selects the node at
// the other end. With expert functions on, "Bearbeiten" opens the item form
// for nodes that stand for a router item.
class NodeDetailView : public QWidget
{
    Q_OBJECT

public:
    explicit NodeDetailView(QWidget *parent = nullptr);

    void setContent(const OverviewNode &node, const OverviewGraph &graph, ColorTheme theme,
                    bool professionalNetworkerEnabled);
    const OverviewNode &node() const { return m_node; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *categoryLabel() const { return m_category; }
    QPushButton *editButton() const { return m_edit; }
    OverviewFittedListView *detailList() const { return m_details; }
    OverviewFittedListView *connectionList() const { return m_connections; }
    OverviewDetailRowsModel *detailModel() const { return m_detailModel; }
    OverviewConnectionsModel *connectionModel() const { return m_connectionModel; }

Q_SIGNALS:
    void editRequested(const OverviewNode &node);
    void selectNode(const QString &id);

private:
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    OverviewNode m_node;
    QLabel *m_title = nullptr;
    QLabel *m_category = nullptr;
    QPushButton *m_edit = nullptr;
    OverviewFittedListView *m_details = nullptr;
    OverviewFittedListView *m_connections = nullptr;
    OverviewDetailRowsModel *m_detailModel;
    OverviewConnectionsModel *m_connectionModel;
    OverviewConnectionDelegate *m_connectionDelegate = nullptr;
};
