#pragma once

#include <QWidget>

class BlockSection;
class ConnectionService;
class IconLabel;
class QLabel;
class QPushButton;
class TranslatedTexts;

// The card at the end of the connect screen's sidebar: "Verbinde…" while
// connecting, the failure's message, or the connection's kind with
// "Trennen". Nothing while idle or while a trust question is open.
class ConnectStatusSection : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectStatusSection(ConnectionService *connectionService, QWidget *parent = nullptr);

    // Follows the connection service's state.
    void refresh();

    BlockSection *connectingCard() const { return m_connecting; }
    BlockSection *failedCard() const { return m_failed; }
    BlockSection *connectedCard() const { return m_connected; }
    IconLabel *failureLabel() const { return m_failure; }
    IconLabel *connectionLine() const { return m_connectionLine; }
    QPushButton *disconnectButton() const { return m_disconnect; }

    // "Verbunden (REST-API)", "Connected (SSH)": the kind is never translated.
    static QString connectionLineText(bool isSSH, const QString &language);

private:
    ConnectionService *m_connectionService;
    TranslatedTexts *m_texts;
    BlockSection *m_connecting;
    BlockSection *m_failed;
    BlockSection *m_connected;
    IconLabel *m_failure;
    IconLabel *m_connectionLine;
    QPushButton *m_disconnect;
};
