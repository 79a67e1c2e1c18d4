#pragma once

#include <QListView>

class PlannedCommandsModel;

// The list of planned changes: each row the translated summary, and below
// it, while details are on, the command line in small monospaced type. As
// tall as its rows: the page around it scrolls.
class PlannedCommandsList : public QListView
{
    Q_OBJECT

public:
    explicit PlannedCommandsList(PlannedCommandsModel *model, QWidget *parent = nullptr);

    bool showsCommandLines() const { return m_showsCommandLines; }
    void setShowsCommandLines(bool shows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_showsCommandLines = false;
    int m_laidOutWidth = -1;
};
