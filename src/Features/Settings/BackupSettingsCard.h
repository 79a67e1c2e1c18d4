#pragma once

#include "Features/Shared/Widgets/BlockSection.h"

#include <QCoroTask>

#include <optional>

class BackupStore;
class BackupViewModel;
class ElidedLabel;
class IconLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class TranslatedTexts;

// The settings' "Sicherungen" card: the backup password, kept in the
// keychain only and never shown again, and the folder new backups go to.
// Both are the backup store's, shared with every other backup screen.
class BackupSettingsCard : public BlockSection
{
    Q_OBJECT

public:
    static constexpr int minimumPasswordLength = 8;

    explicit BackupSettingsCard(BackupStore *store, QWidget *parent = nullptr);

    bool hasBackupPassword() const;
    bool backupPasswordSaveFailed() const;
    // True until the keychain has said whether a password is stored.
    bool isLoadingPasswordState() const;
    BackupViewModel *backupViewModel() const { return m_viewModel; }

    QLabel *newPasswordLabel() const { return m_newPasswordLabel; }
    QLineEdit *newPasswordField() const { return m_newPassword; }
    QLineEdit *repeatedPasswordField() const { return m_repeatedPassword; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *removeButton() const { return m_remove; }
    QLabel *saveFailedLabel() const { return m_saveFailedLabel; }
    QLabel *saveBlockedLabel() const { return m_saveBlocked; }
    QLabel *noSecretServiceLabel() const { return m_noSecretService; }
    QLabel *infoLabel() const { return m_info; }
    ElidedLabel *directoryLabel() const { return m_directory; }
    IconLabel *directoryProblemLabel() const { return m_problem; }
    QPushButton *chooseFolderButton() const { return m_chooseFolder; }
    QPushButton *defaultFolderButton() const { return m_defaultFolder; }

    // Characters as the user sees them: an emoji or a letter with a
    // combining accent is one, however many code units it takes.
    static int perceivedLength(const QString &text);
    static bool canSave(const QString &password, const QString &repeated);
    // Why "Passwort speichern" is disabled for what is typed (German); none
    // while both fields are empty or the password can be saved.
    static std::optional<QString> saveBlockedReason(const QString &password, const QString &repeated);
    // No secret service answered when the card was made.
    bool secretServiceMissing() const;

    // The buttons' actions; the tasks end when the keychain has answered.
    QCoro::Task<void> savePassword();
    QCoro::Task<void> removePassword();
    // The folder the user picked for new backups.
    void useFolder(const QString &path);

Q_SIGNALS:
    // Whether a password is stored, or the last save's outcome, changed.
    void passwordStateChanged();

private:
    void chooseFolder();
    void refresh();

    BackupViewModel *m_viewModel;
    TranslatedTexts *m_texts;

    QLabel *m_newPasswordLabel;
    QLineEdit *m_newPassword;
    QLineEdit *m_repeatedPassword;
    QPushButton *m_save;
    QPushButton *m_remove;
    QLabel *m_saveFailedLabel;
    QLabel *m_saveBlocked;
    QLabel *m_noSecretService;
    QLabel *m_info;
    ElidedLabel *m_directory;
    IconLabel *m_problem;
    QPushButton *m_chooseFolder;
    QPushButton *m_defaultFolder;
};
