#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Setup/SetupStep.h"
#include "Features/Setup/SetupStepPage.h"
#include "Features/Setup/SetupViewModel.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class ActivityButton;
class ConnectionService;
class ConnectionViewModel;
class ContentUnavailableView;
class ManualNavigator;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TranslatedTexts;

// The main window's setup tab: the frame of the guided setup. Without a
// connection it shows a placeholder; with one, the page of the current
// step under its title, the manual's help button and "Abbrechen", which
// discards every answer after a confirmation. It owns the wizard's view
// model and hands it the router's interfaces (never loopback) whenever the
// tab comes on screen or the router's list changes.
class SetupView : public QWidget
{
    Q_OBJECT

public:
    // `backupService` makes the backup before a run (one on the program's
    // backup store, so that the backups tab lists it at once) unless
    // `createBackup` stands in for it.
    SetupView(ConnectionService *connectionService, BackupService backupService, ManualNavigator *navigator,
              SetupViewModel::BackupOperation createBackup = {}, QWidget *parent = nullptr);

    SetupViewModel *viewModel() const { return m_viewModel; }
    // The router's interfaces without loopback.
    QList<NetworkInterface> configurableInterfaces() const;

    ContentUnavailableView *placeholder() const { return m_placeholder; }
    SetupStepPage *currentPage() const { return m_page.data(); }
    QLabel *titleLabel() const { return m_title; }
    QWidget *cancelButton() const;
    ManualHelpButton *helpButton() const { return m_help.data(); }
    QMessageBox *cancelConfirmation() const { return m_cancelConfirmation.data(); }

    // "Abbrechen": asks, then resets the wizard.
    void confirmCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showPage();
    void retitle();

    ConnectionViewModel *m_connection;
    ManualNavigator *m_navigator;
    SetupViewModel *m_viewModel;
    TranslatedTexts *m_texts;
    QStackedWidget *m_stack;
    ContentUnavailableView *m_placeholder;
    QWidget *m_wizard;
    QVBoxLayout *m_wizardLayout;
    QHBoxLayout *m_titleRow;
    QLabel *m_title;
    ActivityButton *m_cancel;
    QPointer<ManualHelpButton> m_help;
    QPointer<SetupStepPage> m_page;
    std::optional<SetupStep> m_pageStep;
    QList<NetworkInterface> m_interfaces;
    QPointer<QMessageBox> m_cancelConfirmation;
};
