#pragma once

#include <QList>
#include <QWidget>

#include <optional>

// A row of joined segments of which at most one is selected: the picker for
// a few exclusive choices. Selecting a segment emits `activated` with its
// value; a stored value that names no segment selects none.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    struct Option
    {
        QString text;
        QString value;
    };

    explicit SegmentedControl(QWidget *parent = nullptr);

    void setOptions(const QList<Option> &options);
    QList<Option> options() const { return m_options; }
    void setCurrentValue(const QString &value);
    std::optional<QString> currentValue() const;
    int currentIndex() const { return m_current; }

    // Selects the segment as a user would, emitting `activated`.
    void activate(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void activated(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<int> segmentWidths() const;
    int segmentAt(const QPoint &point) const;
    int padding() const;

    QList<Option> m_options;
    int m_current = -1;
    int m_pressed = -1;
};
