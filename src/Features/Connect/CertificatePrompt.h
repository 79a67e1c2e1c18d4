#pragma once

#include <QObject>
#include <QMessageBox>
#include <QPointer>
#include <QString>

class ConnectViewModel;
class QAbstractButton;
class QCheckBox;
class ConnectionViewModel;

class QWidget;

// The alert "Unbekanntes Zertifikat": shown while the connection service
// waits for a decision on a certificate, with its fingerprint. Trusting it
// connects again with the same credentials; cancelling or closing it
// returns the service to idle.
//
// A certificate that replaces a trusted one gets the warning "Zertifikat
// geändert" instead, with both fingerprints; its trust button stays off
// until the user ticks that the new fingerprint was checked.
class CertificatePrompt : public QObject
{
    Q_OBJECT

public:
    CertificatePrompt(ConnectionViewModel *connection, ConnectViewModel *viewModel, QWidget *host);

    // Opens or closes the alert to match the connection state.
    void refresh();

    QMessageBox *box() const { return m_box; }
    const QString &presentedFingerprint() const { return m_fingerprint; }

    static QString message(const QString &fingerprint, const QString &language);
    static QString changedMessage(const QString &trusted, const QString &presented, const QString &language);
    // The tick box of the changed-certificate warning (none for a new one).
    QCheckBox *checkedBox() const;
    QAbstractButton *trustButton() const { return m_trustButton; }

private:
    ConnectionViewModel *m_connection;
    ConnectViewModel *m_viewModel;
    QWidget *m_host;
    QPointer<QMessageBox> m_box;
    QString m_fingerprint;
    QPointer<QAbstractButton> m_trustButton;
};
