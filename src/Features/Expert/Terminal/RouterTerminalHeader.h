#pragma once

#include <QWidget>

class BusyIndicator;
class ConnectionService;
class ElidedLabel;
class IconLabel;
class QLabel;
class QPushButton;
class RouterTerminalSession;
class TranslatedTexts;

// The strip above the terminal: the session's status, "Neu verbinden" once
// no session runs, and the standing warning that commands take effect at once.
class RouterTerminalHeader : public QWidget
{
    Q_OBJECT

public:
    RouterTerminalHeader(RouterTerminalSession *session, ConnectionService *connectionService,
                         QWidget *parent = nullptr);

    // The status as shown (translated), and the restart button.
    QString statusText() const;
    QPushButton *restartButton() const { return m_restart; }
    bool isShowingProgress() const;

private:
    void render();

    RouterTerminalSession *m_session;
    ConnectionService *m_connectionService;
    TranslatedTexts *m_texts;
    BusyIndicator *m_spinner;
    QLabel *m_connecting;
    IconLabel *m_running;
    ElidedLabel *m_failed;
    QLabel *m_ended;
    QPushButton *m_restart;
};
