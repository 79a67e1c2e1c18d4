#pragma once

#include <QPushButton>
#include <QTimer>

// A button that starts an operation: its symbol and title while idle; while
// the operation runs, a turning progress arc with a short "…" text, and it
// cannot be pressed. Texts are shown as given (callers translate them).
class ActivityButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ActivityButton(QWidget *parent = nullptr);

    void setIdle(const QString &symbol, const QString &title);
    // The main action of its card: filled flat with the accent colour (the
    // style's gradient would pale it below the contrast its white title
    // needs) and a little taller; it follows the light and dark appearance.
    void setProminent(bool prominent);
    void setBusy(bool busy, const QString &busyTitle);
    bool isBusy() const { return m_busy; }
    bool isProminent() const { return m_prominent; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showFrame();
    void applyProminence();

    QString m_symbol;
    QString m_title;
    QString m_busyTitle;
    bool m_busy = false;
    bool m_prominent = false;
    int m_angle = 0;
    QTimer m_timer;
};
