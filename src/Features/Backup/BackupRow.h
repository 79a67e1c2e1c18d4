#pragma once

#include "Core/Models/BackupRecord.h"

#include <QWidget>

#include <optional>

class IconLabel;
class QLabel;
class QToolButton;

// One backup in its day card: the router's host (with a lock for an
// encrypted file), the time, the router model written in the file, and the
// buttons that restore it or move it to the trash.
class BackupRow : public QWidget
{
    Q_OBJECT

public:
    // Reads the model line of the file each time a row is made.
    // `model`: the router model written in the backup, shown when known.
    BackupRow(const BackupRecord &record, const std::optional<QString> &model, const QString &language,
              QWidget *parent = nullptr);

    const BackupRecord &record() const { return m_record; }
    // Only a last extension of exactly "enc" counts.
    static bool isEncrypted(const BackupRecord &record);

    void setRestoreEnabled(bool enabled);
    void setDeleteEnabled(bool enabled);

    QLabel *hostLabel() const { return m_host; }
    // Null for a plain file.
    IconLabel *lockSymbol() const { return m_lock; }
    QLabel *timeLabel() const { return m_time; }
    // Null when the file names no model.
    QLabel *modelLabel() const { return m_model; }
    QToolButton *restoreButton() const { return m_restore; }
    QToolButton *deleteButton() const { return m_delete; }

Q_SIGNALS:
    void restoreRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showAccent();

    BackupRecord m_record;
    QLabel *m_host = nullptr;
    IconLabel *m_lock = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_model = nullptr;
    QToolButton *m_restore = nullptr;
    QToolButton *m_delete = nullptr;
};
