#pragma once

#include <QListView>

// A list inside a scrolling panel: as tall as its rows up to a limit, then
// scrolling itself. Only rows up to the limit are measured.
class OverviewFittedListView : public QListView
{
    Q_OBJECT

public:
    static constexpr int maximumFittedHeight = 560;

    explicit OverviewFittedListView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
