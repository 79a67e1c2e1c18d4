#pragma once

#include "Core/Models/BackupRecord.h"

#include <QList>
#include <QWidget>

#include <optional>

class ActivityButton;
class BackupViewModel;
class BlockSection;
class ConnectionViewModel;
class IconLabel;
class QLabel;
class QPushButton;
class TranslatedTexts;

// The card at the end of the connect screen's sidebar: "Verbinde…" while
// connecting, the failure's message, or the connection's kind with
// "Trennen", the manual backup and when this router was last backed up.
// Nothing while idle or while a trust question is open.
class ConnectStatusSection : public QWidget
{
    Q_OBJECT

public:
    ConnectStatusSection(ConnectionViewModel *connection, BackupViewModel *backupViewModel,
                         QWidget *parent = nullptr);

    // Follows the connection's state and the backups.
    void refresh();

    BlockSection *connectingCard() const { return m_connecting; }
    BlockSection *failedCard() const { return m_failed; }
    BlockSection *connectedCard() const { return m_connected; }
    IconLabel *failureLabel() const { return m_failure; }
    IconLabel *connectionLine() const { return m_connectionLine; }
    QPushButton *disconnectButton() const { return m_disconnect; }
    ActivityButton *backupButton() const { return m_backup; }
    IconLabel *lastBackupLine() const { return m_lastBackup; }

    // The newest of `backups` (listed newest first) made of exactly `host`.
    static std::optional<BackupRecord> lastBackupOf(const QList<BackupRecord> &backups, const QString &host);

    // "Verbunden (REST-API)", "Connected (SSH)": the kind is never translated.
    static QString connectionLineText(bool isSSH, const QString &language);

private:
    ConnectionViewModel *m_connection;
    BackupViewModel *m_backupViewModel;
    TranslatedTexts *m_texts;
    BlockSection *m_connecting;
    BlockSection *m_failed;
    BlockSection *m_connected;
    IconLabel *m_failure;
    IconLabel *m_connectionLine;
    QPushButton *m_disconnect;
    ActivityButton *m_backup;
    IconLabel *m_lastBackup;
};
