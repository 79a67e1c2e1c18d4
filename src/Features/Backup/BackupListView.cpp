#include "Features/Backup/BackupListView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Backup/BackupDayGroup.h"
#include "Features/Backup/BackupPasswordDialog.h"
#include "Features/Backup/BackupRow.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString translated(const char *text, const QString &language)
{
    return L10n::t(QString::fromUtf8(text), language);
}

QString currentLanguage() { return AppPreferences::instance().language(); }

IconLabel *captionIconLabel(const QString &symbol, TextTone::Tone tone)
{
    auto *label = new IconLabel(symbol);
    appFont(label->textLabel(), AppFontStyle::caption);
    label->setTone(tone);
    label->setWordWrap(true);
    return label;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// The bottom panel's surface, set apart from the list above it.
class BarPanel : public QFrame
{
public:
    BarPanel()
    {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::AlternateBase);
    }
};

} // namespace

const QList<RouterOSMenuCategory> &BackupListView::dayColors()
{
    static const QList<RouterOSMenuCategory> colors{
        RouterOSMenuCategory::interfaces, RouterOSMenuCategory::wireless, RouterOSMenuCategory::vpn,
        RouterOSMenuCategory::routing,    RouterOSMenuCategory::ipAddressing, RouterOSMenuCategory::tools,
        RouterOSMenuCategory::queues,     RouterOSMenuCategory::system,
    };
    return colors;
}

BackupListView::BackupListView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                               QWidget *parent)
    : BackupListView(connectionService, backups, navigator, BackupViewModel::Environment(), parent)
{
}

BackupListView::BackupListView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                               BackupViewModel::Environment environment, QWidget *parent)
    : QWidget(parent),
      m_viewModel(new BackupViewModel(*backups, connectionService, std::move(environment), this)),
      m_texts(new TranslatedTexts(this))
{

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar(navigator));
    layout->addWidget(buildTopBar());
    layout->addWidget(buildRestoreCard());
    layout->addWidget(buildMainArea(), 1);
    layout->addWidget(divider());
    layout->addWidget(buildBottomPanel());

    // Each part follows what it shows.
    const auto language = [] { return currentLanguage(); };
    connect(m_viewModel, &BackupViewModel::backupsChanged, this, [this, language] {
        showBackups(language());
        showButtons(language());
    });
    for (auto signal : {&BackupViewModel::routerChanged, &BackupViewModel::creationChanged}) {
        connect(m_viewModel, signal, this, [this, language] { showButtons(language()); });
    }
    for (auto signal : {&BackupViewModel::directoryChanged, &BackupViewModel::passwordStateChanged,
                        &BackupViewModel::progressChanged}) {
        connect(m_viewModel, signal, this, [this, language] { showPanel(language()); });
    }
    for (auto signal : {&BackupViewModel::restoreChanged, &BackupViewModel::resetChanged}) {
        connect(m_viewModel, signal, this, [this, language] {
            showButtons(language());
            showPanel(language());
        });
    }
    for (auto signal : {&BackupViewModel::creationChanged, &BackupViewModel::deleteErrorChanged,
                        &BackupViewModel::restoreChanged, &BackupViewModel::resetChanged}) {
        connect(m_viewModel, signal, this, [this, language] { showAlerts(language()); });
    }
    m_texts->onRetranslate([this](const QString &) { refresh(); });
    m_viewModel->loadPasswordState();
    refresh();
}

QWidget *BackupListView::buildTitleBar(ManualNavigator *navigator)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 12, 0);
    QLabel *title = m_texts->label(QStringLiteral("Sicherungen"));
    appFont(title, AppFontStyle::title3, QFont::DemiBold);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(new ManualHelpButton(QStringLiteral("tab-backup"), navigator), 0, Qt::AlignVCenter);
    return bar;
}

QWidget *BackupListView::buildTopBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 16, 16, 0);
    m_backupButton = new ActivityButton;
    m_backupButton->setFixedWidth(backupButtonWidth);
    m_backupButton->setMinimumHeight(36);
    m_backupButton->setIconSize(QSize(18, 18));
    appFont(m_backupButton, AppFontStyle::body, QFont::DemiBold);
    m_backupButton->setProminent(true);
    connect(m_backupButton, &QPushButton::clicked, this, &BackupListView::createBackup);
    row->addStretch(1);
    row->addWidget(m_backupButton);
    row->addStretch(1);
    return bar;
}

QWidget *BackupListView::buildMainArea()
{
    m_mainArea = new QStackedWidget;

    m_placeholder = new ContentUnavailableView(QStringLiteral("clock.arrow.circlepath"));
    m_texts->bind(m_placeholder->title(), QStringLiteral("Keine Sicherungen"));
    m_texts->bind(m_placeholder->description(),
                  QStringLiteral("Erstelle eine Sicherung, bevor du Änderungen am Router vornimmst."));
    m_mainArea->addWidget(m_placeholder);

    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    m_cardsLayout = new QVBoxLayout(content);
    m_cardsLayout->setContentsMargins(16, 16, 16, 16);
    m_cardsLayout->setSpacing(14);
    auto *header = new TermSectionHeader(QString(), GlossaryTerm::backup);
    m_texts->bind(header->titleLabel(), QStringLiteral("Sicherungen"));
    appFont(header->titleLabel(), AppFontStyle::body);
    TextTone::set(header->titleLabel(), TextTone::secondary);
    header->layout()->setContentsMargins(4, 0, 0, 0);
    m_cardsLayout->addWidget(header);
    m_cardsLayout->addStretch(1);
    m_scroll->setWidget(content);
    m_mainArea->addWidget(m_scroll);
    return m_mainArea;
}

QWidget *BackupListView::buildBottomPanel()
{
    auto *panel = new BarPanel;
    m_panelLayout = new QVBoxLayout(panel);
    m_panelLayout->setContentsMargins(16, 16, 16, 16);
    m_panelLayout->setSpacing(10);
    buildLocationCard();
    buildDangerCard();
    return panel;
}

void BackupListView::buildLocationCard()
{
    m_locationCard = new BlockSection(RouterOSMenuCategory::tools, QString());
    m_texts->bind(m_locationCard->headerLabel(), QStringLiteral("Speicherort"));

    m_directory = new ElidedLabel(Qt::ElideMiddle);
    appFont(m_directory, AppFontStyle::caption);
    m_locationCard->addWidget(m_directory);

    m_unencrypted = captionIconLabel(QStringLiteral("lock.open"), TextTone::warning);
    m_texts->bind(m_unencrypted->textLabel(),
                  QStringLiteral("Sicherungen werden unverschlüsselt gespeichert und enthalten WLAN-Schlüssel. "
                                 "Backup-Passwort in den Einstellungen festlegen."));
    m_locationCard->addWidget(m_unencrypted);

    m_directoryProblem = captionIconLabel(QStringLiteral("exclamationmark.triangle"), TextTone::warning);
    m_locationCard->addWidget(m_directoryProblem);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_chooseFolder = new QPushButton;
    m_texts->bind(m_chooseFolder, QStringLiteral("Ordner wählen…"));
    m_texts->bindToolTip(m_chooseFolder, QStringLiteral("Wähle einen eigenen Ordner für neue Sicherungen, z.B. auf "
                                                        "einer externen Festplatte oder in iCloud Drive."));
    connect(m_chooseFolder, &QPushButton::clicked, this, &BackupListView::openFolderChooser);
    buttons->addWidget(m_chooseFolder);
    m_defaultFolder = new QPushButton;
    m_texts->bind(m_defaultFolder, QStringLiteral("Standard verwenden"));
    m_texts->bindToolTip(m_defaultFolder,
                         QStringLiteral("Setzt den Speicherort zurück auf den App-eigenen Standardordner."));
    connect(m_defaultFolder, &QPushButton::clicked, m_viewModel, &BackupViewModel::resetBackupDirectoryToDefault);
    buttons->addWidget(m_defaultFolder);
    buttons->addStretch(1);
    m_locationCard->contentLayout()->addLayout(buttons);

    m_panelLayout->addWidget(m_locationCard);
}

QWidget *BackupListView::buildRestoreCard()
{
    // A restore is started from a row of the list: its steps and its end
    // show here, above the list, not among the folder settings.
    auto *holder = new QWidget;
    auto *margins = new QVBoxLayout(holder);
    margins->setContentsMargins(16, 16, 16, 0);
    m_restoreCard = new BlockSection(RouterOSMenuCategory::system, QString());
    m_texts->bind(m_restoreCard->headerLabel(), QStringLiteral("Wiederherstellung"));
    m_restoreProgress = new ApplyProgressBlock;
    m_restoreCard->addWidget(m_restoreProgress);
    m_restoreSent = captionIconLabel(QStringLiteral("arrow.clockwise"), TextTone::primary);
    m_texts->bind(m_restoreSent->textLabel(),
                  QStringLiteral("Wiederherstellung gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). "
                                 "Verbinde dich danach im Tab \"Verbinden\" erneut."));
    m_restoreCard->addWidget(m_restoreSent);
    margins->addWidget(m_restoreCard);
    m_restoreHolder = holder;
    return holder;
}

void BackupListView::buildDangerCard()
{
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(4);
    m_dangerTitle = m_texts->label(QStringLiteral("Gefahrenzone"));
    headerRow->addWidget(m_dangerTitle, 0, Qt::AlignVCenter);
    headerRow->addWidget(new TermInfoButton(GlossaryTerm::factoryReset, false), 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    m_dangerCard = new BlockSection(RouterOSMenuCategory::firewallFilter, header);
    // The card sets its header's font and tone; the title is red on top of it.
    appFont(m_dangerTitle, AppFontStyle::body);
    TextTone::set(m_dangerTitle, TextTone::error);

    QLabel *explanation = helpLine(
        *m_texts,
        QStringLiteral("Setzt den Router komplett auf die vom Hersteller mitgelieferte Standardkonfiguration zurück — "
                       "alle bisherigen Änderungen (Internet, Heimnetz, VLANs, WLAN, Firewall) gehen verloren. Der "
                       "Router startet danach neu."));
    m_dangerCard->addWidget(explanation);

    m_resetButton = new ActivityButton;
    TextTone::set(m_resetButton, TextTone::error);
    m_texts->bindToolTip(m_resetButton, QStringLiteral("Stellt die vom Hersteller vorinstallierte Standardkonfiguration "
                                                       "des Routers wieder her. Nur für den Notfall, falls etwas "
                                                       "schiefgelaufen ist."));
    connect(m_resetButton, &QPushButton::clicked, this, &BackupListView::openFactoryResetSheet);
    m_dangerCard->contentLayout()->addWidget(m_resetButton, 0, Qt::AlignLeft);

    // The reset's steps and its end, under the button that started it.
    m_resetProgress = new ApplyProgressBlock;
    m_dangerCard->addWidget(m_resetProgress);
    m_resetSent = captionIconLabel(QStringLiteral("arrow.clockwise"), TextTone::primary);
    m_dangerCard->addWidget(m_resetSent);
    m_panelLayout->addWidget(m_dangerCard);
}

bool BackupListView::showsPlaceholder() const { return m_mainArea->currentWidget() == m_placeholder; }

bool BackupListView::backupsUnencrypted() const
{
    return !m_viewModel->isLoadingPasswordState() && !m_viewModel->hasBackupPassword();
}

void BackupListView::refresh()
{
    const QString language = currentLanguage();
    showBackups(language);
    showButtons(language);
    showPanel(language);
    showAlerts(language);
}

void BackupListView::showBackups(const QString &language)
{
    const QList<BackupRecord> &backups = m_viewModel->backups();
    m_mainArea->setCurrentWidget(backups.isEmpty() ? static_cast<QWidget *>(m_placeholder) : m_scroll);
    if (backups == m_shownBackups && language == m_shownLanguage)
        return;
    m_shownBackups = backups;
    m_shownLanguage = language;
    // Rows may be asked to go while one of their buttons is still handling
    // its click.
    for (BlockSection *card : std::as_const(m_dayCards)) {
        card->hide();
        m_cardsLayout->removeWidget(card);
        card->deleteLater();
    }
    m_dayCards.clear();
    m_rows.clear();

    const QList<BackupDayGroup> groups = BackupDayGroup::grouped(backups);
    for (qsizetype index = 0; index < groups.size(); ++index) {
        const BackupDayGroup &group = groups.at(index);
        auto *card = new BlockSection(dayColors().at(index % dayColors().size()), L10n::day(group.day, language));
        card->headerLabel()->setTextFormat(Qt::PlainText);
        for (qsizetype position = 0; position < group.backups.size(); ++position) {
            const BackupRecord &record = group.backups.at(position);
            if (position > 0)
                card->addWidget(divider());
            auto *row = new BackupRow(record, BackupViewModel::backupModel(record), language);
            connect(row, &BackupRow::restoreRequested, this, [this, record] { beginRestore(record); });
            connect(row, &BackupRow::deleteRequested, this, [this, record] { confirmDelete(record); });
            card->addWidget(row);
            m_rows.append(row);
        }
        // Before the stretch that keeps the cards at the top.
        m_cardsLayout->insertWidget(m_cardsLayout->count() - 1, card);
        m_dayCards.append(card);
    }
}

void BackupListView::showButtons(const QString &language)
{
    const bool connected = m_viewModel->hasRouter();

    m_backupButton->setIdle(QStringLiteral("square.and.arrow.down"), translated("Sicherung jetzt erstellen", language));
    m_backupButton->setBusy(m_viewModel->isCreatingBackup(), translated("Sichere…", language));
    m_backupButton->setEnabled(connected && !m_viewModel->isCreatingBackup());
    m_backupButton->setToolTip(connected ? translated("Sicherung jetzt erstellen", language)
                                         : translated("Zuerst im Tab 'Verbinden' mit dem Router verbinden.", language));

    const bool restoring = m_viewModel->isRestoring();
    for (BackupRow *row : std::as_const(m_rows)) {
        row->setRestoreEnabled(connected && !restoring);
        row->setDeleteEnabled(!restoring);
    }

    const bool resetting = m_viewModel->isResettingToFactoryDefaults();
    m_resetButton->setIdle(QStringLiteral("exclamationmark.triangle"),
                           translated("Werkseinstellungen wiederherstellen", language));
    m_resetButton->setBusy(resetting, translated("Setze zurück…", language));
    m_resetButton->setEnabled(connected && !resetting);
}

void BackupListView::showPanel(const QString &language)
{
    const QString path = m_viewModel->backupDirectoryPath();
    m_directory->setText(path);
    m_directory->setToolTip(path);
    m_unencrypted->setVisible(backupsUnencrypted());
    const std::optional<QString> problem = m_viewModel->backupDirectoryProblem();
    m_directoryProblem->setVisible(problem.has_value());
    if (problem)
        m_directoryProblem->setText(L10n::t(*problem, language));

    // Each run's progress in the block of the action that made it.
    using Run = BackupViewModel::Run;
    const ApplyProgress &progress = m_viewModel->progress();
    const bool hasSteps = !progress.doneSteps.isEmpty() || progress.failedStep.has_value();
    const bool restoring = m_viewModel->isRestoring();
    const bool restoreShown = m_viewModel->lastRun() == Run::restore && (restoring || hasSteps);
    m_restoreHolder->setVisible(restoreShown);
    m_restoreProgress->setVisible(restoreShown);
    if (restoreShown)
        m_restoreProgress->showProgress(progress, restoring, language);
    m_restoreSent->setVisible(m_viewModel->didSendRestore());

    const bool resetting = m_viewModel->isResettingToFactoryDefaults();
    const bool resetShown = m_viewModel->lastRun() == Run::factoryReset && (resetting || hasSteps);
    m_resetProgress->setVisible(resetShown);
    if (resetShown)
        m_resetProgress->showProgress(progress, resetting, language);

    m_resetSent->setVisible(m_viewModel->didSendFactoryReset());
    m_resetSent->setText(m_viewModel->lastResetPowersOff()
                             ? translated("Befehl gesendet — der Router setzt zurück und schaltet sich danach aus. Zum "
                                  "Einschalten kurz den Strom trennen.",
                                  language)
                             : translated("Befehl gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). "
                                  "Verbinde dich danach im Tab \"Verbinden\" erneut.",
                                  language));
}

void BackupListView::showAlerts(const QString &language)
{
    if (m_showingAlerts) {
        m_showAlertsAgain = true;
        return;
    }
    m_showingAlerts = true;
    do {
        m_showAlertsAgain = false;
        showRestoreQuestions(language);
    } while (m_showAlertsAgain);
    m_showingAlerts = false;
}

void BackupListView::showRestoreQuestions(const QString &language)
{
    const QPointer<BackupViewModel> model(m_viewModel);
    const QString ok = translated("OK", language);
    if (const std::optional<QString> &error = m_viewModel->errorMessage(); error && !m_backupErrorAlert) {
        m_backupErrorAlert = AlertBox::inform(this, translated("Sicherung fehlgeschlagen", language),
                                              L10n::t(*error, language), ok, [model] {
                                                  if (model)
                                                      model->setErrorMessage(std::nullopt);
                                              });
    }
    if (const std::optional<QString> &error = m_viewModel->deleteError(); error && !m_deleteErrorAlert) {
        m_deleteErrorAlert = AlertBox::inform(this, translated("Löschen fehlgeschlagen", language),
                                              L10n::t(*error, language), ok, [model] {
                                                  if (model)
                                                      model->setDeleteError(std::nullopt);
                                              });
    }
    if (m_viewModel->didCreateBackup() && !m_createdAlert) {
        m_createdAlert = AlertBox::inform(this, translated("Sicherung erstellt", language),
                                          translated("Die Sicherung wurde erfolgreich erstellt.", language), ok, [model] {
                                              if (model)
                                                  model->setDidCreateBackup(false);
                                          });
    }
    if (const std::optional<QString> &error = m_viewModel->resetError(); error && !m_resetErrorAlert) {
        m_resetErrorAlert = AlertBox::inform(this, translated("Zurücksetzen fehlgeschlagen", language),
                                             L10n::t(*error, language), ok, [model] {
                                                 if (model)
                                                     model->setResetError(std::nullopt);
                                             });
    }
    if (const std::optional<BackupViewModel::RestoreCheck> &mismatch = m_viewModel->restoreModelMismatch();
        mismatch && !m_mismatchAlert) {
        m_mismatchAlert = AlertBox::inform(this, translated("Falsches Routermodell", language),
                                           modelMismatchText(mismatch->backupModel.value_or(QString()),
                                                             mismatch->routerModel.value_or(QString()), language),
                                           ok, [model] {
                                               if (model)
                                                   model->dismissModelMismatch();
                                           });
    }
    if (const std::optional<BackupViewModel::RestoreCheck> &pending = m_viewModel->pendingRestore();
        pending && !m_restoreConfirmation) {
        m_restoreConfirmation = AlertBox::confirm(
            this, translated("Sicherung wirklich wiederherstellen?", language),
            restoreWarningText(pending->backupModel, pending->routerModel, language),
            translated("Wiederherstellen", language), translated("Abbrechen", language), true,
            [model] {
                if (model)
                    model->confirmPendingRestore();
            },
            [model] {
                if (model)
                    model->cancelPendingRestore();
            });
    }
    if (const std::optional<BackupRecord> &record = m_viewModel->restoreNeedsPassword()) {
        // Asking for the password says what went wrong in place of the failure alert.
        if (!m_passwordDialog && !m_restoreErrorAlert)
            showPasswordDialog(*record, language);
    } else if (const std::optional<QString> &error = m_viewModel->restoreError();
               error && !m_restoreErrorAlert && !m_passwordDialog) {
        m_restoreErrorAlert = AlertBox::inform(this, translated("Wiederherstellung fehlgeschlagen", language),
                                               L10n::t(*error, language), ok, [model] {
                                                   if (model)
                                                       model->setRestoreError(std::nullopt);
                                               });
    }
}

void BackupListView::showPasswordDialog(const BackupRecord &record, const QString &language)
{
    const QString explanation = L10n::t(m_viewModel->restoreError().value_or(QString()), language);
    m_passwordDialog = new BackupPasswordDialog(explanation, record.id, this);
    const QPointer<BackupListView> self(this);
    connect(m_passwordDialog, &QDialog::finished, this, [self] {
        if (!self)
            return;
        self->m_viewModel->clearRestoreNeedsPassword();
        self->m_viewModel->setRestoreError(std::nullopt);
    });
    connect(m_passwordDialog, &BackupPasswordDialog::passwordEntered, this, [self, record](const QString &password) {
        if (self)
            self->m_viewModel->restoreWithPassword(record, password);
    });
    m_passwordDialog->open();
}

void BackupListView::createBackup() { m_viewModel->createBackup(); }

void BackupListView::confirmFactoryReset(FactoryResetOptions options)
{
    m_viewModel->confirmFactoryReset(std::move(options));
}

void BackupListView::beginRestore(const BackupRecord &record)
{
    if (!m_restoreConfirmation)
        m_viewModel->checkRestore(record);
}

std::optional<BackupRecord> BackupListView::pendingRestoreBackup() const
{
    const std::optional<BackupViewModel::RestoreCheck> &pending = m_viewModel->pendingRestore();
    return pending ? std::optional(pending->backup) : std::nullopt;
}

QString BackupListView::modelMismatchText(const QString &backupModel, const QString &routerModel,
                                          const QString &language)
{
    return translated("Diese Sicherung stammt von einem", language) + QLatin1Char(' ') + backupModel
           + translated(", der verbundene Router meldet sich als", language) + QLatin1Char(' ') + routerModel
           + translated(". Wiederherstellen abgebrochen, um das Gerät nicht unbrauchbar zu machen (\"brick\").", language);
}

QString BackupListView::restoreWarningText(const std::optional<QString> &backupModel,
                                          const std::optional<QString> &routerModel, const QString &language)
{
    const QString unknown = translated("unbekannt", language);
    const QString first =
        translated("WICHTIG: Diese Sicherung darf nur auf genau das Routermodell zurückgespielt werden, von dem sie stammt — "
           "sonst kann der Router unbrauchbar werden (\"brick\"). Sicherung:",
           language)
        + QLatin1Char(' ') + backupModel.value_or(unknown) + translated(". Verbundener Router:", language) + QLatin1Char(' ')
        + routerModel.value_or(unknown) + QLatin1Char('.');
    return first + QLatin1Char(' ')
           + translated("Dies löscht ALLE aktuellen Einstellungen restlos (auch die Werks-Grundkonfiguration, nicht nur deine "
                "eigenen Änderungen) und ersetzt sie durch den Inhalt der Sicherung. Der Router startet neu, diese App "
                "verliert danach die Verbindung.",
                language)
           + QLatin1Char(' ')
           + translated("Falls die Wiederherstellung fehlschlägt, bleibt der Router leer stehen, nicht auf Werkseinstellungen "
                "zurückgefallen.",
                language);
}

void BackupListView::confirmDelete(const BackupRecord &record)
{
    if (m_deleteConfirmation)
        return;
    const QString language = currentLanguage();
    const QPointer<BackupListView> self(this);
    // The file name as it is: it may hold anything a host name can.
    m_deleteConfirmation = AlertBox::confirm(
        this, translated("Sicherung löschen?", language),
        record.id + QStringLiteral("\n\n") + translated("Die Datei wird in den Papierkorb verschoben.", language),
        translated("Löschen", language), translated("Abbrechen", language), true, [self, record] {
            if (self)
                self->m_viewModel->deleteBackup(record);
        });
}

void BackupListView::openFolderChooser()
{
    const QString language = currentLanguage();
    auto *dialog = new QFileDialog(this, translated("Ordner für Sicherungen wählen", language),
                                   m_viewModel->backupDirectoryPath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    const QPointer<BackupViewModel> model(m_viewModel);
    // A cancelled choice changes nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [model](const QString &path) {
        if (model && !path.isEmpty())
            model->chooseBackupDirectory(path);
    });
    dialog->open();
}

void BackupListView::openFactoryResetSheet()
{
    if (m_factoryResetSheet || !m_viewModel->hasRouter())
        return;
    const QPointer<BackupListView> self(this);
    m_factoryResetSheet = new FactoryResetSheet(
        m_viewModel->connection(),
        [self](FactoryResetOptions options) {
            if (self)
                self->confirmFactoryReset(options);
        },
        window());
    m_factoryResetSheet->open();
}
