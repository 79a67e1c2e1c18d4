#pragma once

#include <QIcon>
#include <QLabel>

// A symbol drawn large in the secondary colour, for empty states; it
// follows the light and dark appearance.
class LargeSymbolLabel : public QLabel
{
    Q_OBJECT

public:
    LargeSymbolLabel(const QString &symbol, int side, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void repaintIcon();

    QIcon m_icon;
    int m_side;
};
