#pragma once

#include "Core/Models/BackupRecord.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/RouterOSMenuCategory.h"
#include "Features/Backup/BackupPasswordDialog.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Backup/FactoryResetSheet.h"

#include <QCoroTask>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>

class ActivityButton;
class ApplyProgressBlock;
class BackupRow;
class BackupStore;
class BlockSection;
class ConnectionService;
class ContentUnavailableView;
class ElidedLabel;
class IconLabel;
class ManualNavigator;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TranslatedTexts;

// The main window's backups tab: the button that backs up the connected
// router now, the backups of the backup folder in one card per day (each
// can be restored onto the same router model or moved to the trash), the
// folder itself, and the factory reset. The work and the decisions are the
// view model's; the tab shows them and asks the user's questions.
class BackupListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int backupButtonWidth = 380;

    // The colours of the day cards, newest day first, repeating after eight.
    static const QList<RouterOSMenuCategory> &dayColors();

    BackupListView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                   QWidget *parent = nullptr);
    BackupListView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                   BackupViewModel::Environment environment, QWidget *parent = nullptr);

    BackupViewModel *viewModel() const { return m_viewModel; }
    // No backup password is stored (the backup store's state); false until
    // the keychain has answered.
    bool backupsUnencrypted() const;

    // The top bar's action: a backup now, remembered as the last manual one.
    void createBackup();
    // The factory-reset sheet's confirmation.
    void confirmFactoryReset(FactoryResetOptions options);
    // A row's "Wiederherstellen": the model check, then the refusal or the
    // confirmation.
    void beginRestore(const BackupRecord &record);
    // A row's trash button: asks, then moves the file to the trash.
    void confirmDelete(const BackupRecord &record);
    void openFolderChooser();
    void openFactoryResetSheet();

    // The confirmation's message for the backup and the router model
    // compared before it.
    static QString restoreWarningText(const std::optional<QString> &backupModel,
                                      const std::optional<QString> &routerModel, const QString &language);
    static QString modelMismatchText(const QString &backupModel, const QString &routerModel,
                                     const QString &language);

    // The backup waiting for the confirmation, if any.
    std::optional<BackupRecord> pendingRestoreBackup() const;

    // Parts of the screen, for tests.
    ActivityButton *backupButton() const { return m_backupButton; }
    bool showsPlaceholder() const;
    ContentUnavailableView *placeholder() const { return m_placeholder; }
    QList<BlockSection *> dayCards() const { return m_dayCards; }
    QList<BackupRow *> rows() const { return m_rows; }
    BlockSection *locationCard() const { return m_locationCard; }
    ElidedLabel *directoryLabel() const { return m_directory; }
    IconLabel *unencryptedWarning() const { return m_unencrypted; }
    IconLabel *directoryProblemLabel() const { return m_directoryProblem; }
    QPushButton *chooseFolderButton() const { return m_chooseFolder; }
    QPushButton *defaultFolderButton() const { return m_defaultFolder; }
    // A restore's steps, in a card above the list; a reset's, in the
    // "Gefahrenzone" card under its button.
    QWidget *restoreCard() const { return m_restoreHolder; }
    ApplyProgressBlock *restoreProgressBlock() const { return m_restoreProgress; }
    ApplyProgressBlock *resetProgressBlock() const { return m_resetProgress; }
    BlockSection *dangerCard() const { return m_dangerCard; }
    ActivityButton *factoryResetButton() const { return m_resetButton; }
    IconLabel *resetSentLabel() const { return m_resetSent; }
    IconLabel *restoreSentLabel() const { return m_restoreSent; }
    QMessageBox *restoreConfirmation() const { return m_restoreConfirmation; }
    BackupPasswordDialog *passwordDialog() const { return m_passwordDialog; }
    FactoryResetSheet *factoryResetSheet() const { return m_factoryResetSheet; }

private:
    QWidget *buildTitleBar(ManualNavigator *navigator);
    QWidget *buildTopBar();
    QWidget *buildRestoreCard();
    QWidget *buildMainArea();
    QWidget *buildBottomPanel();
    void buildLocationCard();
    void buildDangerCard();

    void refresh();
    void showBackups(const QString &language);
    void showButtons(const QString &language);
    void showPanel(const QString &language);
    void showAlerts(const QString &language);
    void showPasswordDialog(const BackupRecord &record, const QString &language);
    void showRestoreQuestions(const QString &language);

    BackupViewModel *m_viewModel;
    TranslatedTexts *m_texts;

    ActivityButton *m_backupButton = nullptr;
    QStackedWidget *m_mainArea = nullptr;
    ContentUnavailableView *m_placeholder = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QList<BlockSection *> m_dayCards;
    QList<BackupRow *> m_rows;
    QList<BackupRecord> m_shownBackups;
    QString m_shownLanguage;

    QVBoxLayout *m_panelLayout = nullptr;
    BlockSection *m_locationCard = nullptr;
    ElidedLabel *m_directory = nullptr;
    IconLabel *m_unencrypted = nullptr;
    IconLabel *m_directoryProblem = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QPushButton *m_defaultFolder = nullptr;
    QWidget *m_restoreHolder = nullptr;
    BlockSection *m_restoreCard = nullptr;
    ApplyProgressBlock *m_restoreProgress = nullptr;
    ApplyProgressBlock *m_resetProgress = nullptr;
    BlockSection *m_dangerCard = nullptr;
    QLabel *m_dangerTitle = nullptr;
    ActivityButton *m_resetButton = nullptr;
    IconLabel *m_resetSent = nullptr;
    IconLabel *m_restoreSent = nullptr;

    QPointer<QMessageBox> m_backupErrorAlert;
    QPointer<QMessageBox> m_deleteErrorAlert;
    QPointer<QMessageBox> m_createdAlert;
    QPointer<QMessageBox> m_resetErrorAlert;
    QPointer<QMessageBox> m_mismatchAlert;
    QPointer<QMessageBox> m_restoreErrorAlert;
    QPointer<QMessageBox> m_restoreConfirmation;
    QPointer<QMessageBox> m_deleteConfirmation;
    QPointer<BackupPasswordDialog> m_passwordDialog;
    QPointer<FactoryResetSheet> m_factoryResetSheet;

    // An alert that clears its field while being shown asks for the alerts
    // again: the outer pass runs once more instead of nesting.
    bool m_showingAlerts = false;
    bool m_showAlertsAgain = false;
};
