#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QScrollArea;

// The small explanation bubble that opens below an information button: a
// bold title over a wrapping text, 340 points wide. It is as tall as its
// text; a text taller than the room on the screen scrolls. A click outside
// closes it; a click on its own button closes it without opening it again.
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

    QLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The part of the popover inside its outline, without the arrow.
    QRect body() const;

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int arrowHeight = 8;
    static constexpr int paddingX = 14;
    static constexpr int paddingY = 12;
    static constexpr int spacing = 8;
    static constexpr int screenMargin = 4;

    // Sizes the popover and its scroll area for `room`, the height it may take.
    void fitInto(int room);

    QPointer<QWidget> m_anchor;
    QLabel *m_title;
    QLabel *m_text;
    QScrollArea *m_scroll;
    bool m_opensUpwards = false;
};
