#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the password of an encrypted backup that the stored backup
// password does not open (made with an earlier one, or none stored). The
// typed password is handed to the one restore and kept nowhere else.
// Window-modal over its parent's window; deletes itself when closed.
class BackupPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    // `explanation`: why the restore stopped, shown as given (translated by
    // the caller); `backupName`: the file, shown as it is.
    BackupPasswordDialog(const QString &explanation, const QString &backupName, QWidget *parent = nullptr);

    // The typed password; empty once the dialog has been closed.
    QString password() const;

    QLabel *explanationLabel() const { return m_explanation; }
    QLineEdit *passwordField() const { return m_password; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    // The user chose "Wiederherstellen" with this password.
    void passwordEntered(const QString &password);

protected:
    void done(int result) override;

private:
    QLabel *m_explanation;
    QLineEdit *m_password;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};
