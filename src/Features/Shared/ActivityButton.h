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
    void setBusy(bool busy, const QString &busyTitle);
    bool isBusy() const { return m_busy; }

private:
    void showFrame();

    QString m_symbol;
    QString m_title;
    QString m_busyTitle;
    bool m_busy = false;
    int m_angle = 0;
    QTimer m_timer;
};
