#pragma once

#include <QWidget>

#include <optional>

class BusyIndicator;
class ConnectionService;
class ConnectionViewModel;
class QLabel;

// The small floating note over the main window's tabs while the connection
// service reconnects by itself: which attempt runs and how long until the
// next. It has no buttons and is hidden at all other times. It places
// itself at the bottom of its parent, centred.
class ReconnectBanner : public QWidget
{
    Q_OBJECT

public:
    explicit ReconnectBanner(ConnectionService *connectionService, QWidget *parent = nullptr);

    void refresh();

    QLabel *title() const { return m_title; }
    QLabel *statusLine() const { return m_status; }

    // "Versuch 3 · nächster in 4s", or "Versuch 3 …" while the attempt runs.
    static QString statusText(int attempt, std::optional<int> secondsUntilNext, const QString &language);

    static constexpr int edgeMargin = 16;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    ConnectionViewModel *m_connection;
    BusyIndicator *m_spinner;
    QLabel *m_title;
    QLabel *m_status;
};
