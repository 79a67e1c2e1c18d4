#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class ConnectionService;
class ConnectionViewModel;
class QMessageBox;
class QPushButton;
class QWidget;

// Asks over the main window whether to trust an SSH host key that a
// connection attempt or any SSH session met and no trust store knew: shown
// while the connection service has such a key waiting, with its fingerprint,
// telling a first contact from a changed key, in the "appLanguage" language.
// The answer goes to the connection service.
class SSHHostKeyAlert : public QObject
{
    Q_OBJECT

public:
    SSHHostKeyAlert(ConnectionService *connectionService, QWidget *window);
    ~SSHHostKeyAlert() override;

    // The help paragraph in `language` ("en", "pt", German for any other).
    static QString helpParagraph(const QString &language);

    // The open alert, if any.
    QMessageBox *box() const;
    QPushButton *trustButton() const { return m_trust; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void render();
    void open();
    void fill(const QString &fingerprint);
    void answered(bool trusted);

    ConnectionViewModel *m_connection;
    QPointer<QWidget> m_window;
    QPointer<QMessageBox> m_box;
    QPushButton *m_trust = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_shownFingerprint;
    bool m_answered = false;
};
