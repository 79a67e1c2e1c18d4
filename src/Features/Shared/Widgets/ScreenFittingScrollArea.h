#pragma once

#include <QScrollArea>

// A frameless scroll area as large as its content, up to the height of the
// screen it is on: a tall page scrolls instead of reaching past the screen's
// bottom edge. Follows the content's size as it changes.
class ScreenFittingScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScreenFittingScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int availableHeight() const;
};
