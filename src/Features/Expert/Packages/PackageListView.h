#pragma once

#include <QListView>
#include <QPointer>

class PackageListModel;
class TermInfoButton;

// A list of packages as tall as its rows, inside the scrolling page: no
// scroll bars, no selection, no background of its own. Rows whose package
// has a glossary entry (hotspot) get the entry's info button at the place
// their delegate keeps for it.
class PackageListView : public QListView
{
    Q_OBJECT

public:
    PackageListView(PackageListModel *model, QAbstractItemDelegate *delegate, QWidget *parent = nullptr);

    PackageListModel *packageModel() const { return m_model; }
    // The info button of the hotspot row, while there is one.
    TermInfoButton *infoButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    void relayout();
    void placeInfoButton();

    PackageListModel *m_model;
    QPointer<TermInfoButton> m_infoButton;
    int m_laidOutWidth = -1;
};
