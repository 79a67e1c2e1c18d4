#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

// The small explanation bubble that opens below an information button: a
// bold title over a wrapping text, 340 points wide. A click outside closes
// it; a click on its own button closes it without opening it again.
class InfoPopover : public QFrame
{
    Q_OBJECT

public:
    explicit InfoPopover(QWidget *anchor);

    // Both shown as plain text, unchanged.
    void setContent(const QString &title, const QString &text);
    QString title() const;
    QString text() const;

    void showBelowAnchor();

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int arrowHeight = 8;

    QPointer<QWidget> m_anchor;
    QLabel *m_title;
    QLabel *m_text;
    bool m_opensUpwards = false;
};
