#include "Features/Settings/BackupSettingsCard.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

constexpr int passwordFieldWidth = 220;

QLineEdit *passwordField()
{
    auto *field = new QLineEdit;
    field->setEchoMode(QLineEdit::Password);
    field->setFixedWidth(passwordFieldWidth);
    return field;
}

} // namespace

BackupSettingsCard::BackupSettingsCard(BackupStore *store, QWidget *parent)
    : BlockSection(RouterOSMenuCategory::system, QString(), parent),
      m_viewModel(new BackupViewModel(*store, nullptr, this)),
      m_texts(new TranslatedTexts(this))
{
    m_texts->bind(headerLabel(), QStringLiteral("Sicherungen"));

    m_newPasswordLabel = new QLabel;
    m_newPassword = passwordField();
    addRow(m_newPasswordLabel, m_newPassword);
    QLabel *repeatedLabel = m_texts->label(QStringLiteral("Passwort wiederholen"));
    m_repeatedPassword = passwordField();
    addRow(repeatedLabel, m_repeatedPassword);

    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton;
    m_texts->bind(m_save, QStringLiteral("Passwort speichern"));
    buttons->addWidget(m_save, 0, Qt::AlignVCenter);
    m_remove = new QPushButton;
    m_texts->bind(m_remove, QStringLiteral("Passwort entfernen"));
    TextTone::set(m_remove, TextTone::error);
    buttons->addWidget(m_remove, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    contentLayout()->addLayout(buttons);

    m_saveBlocked = captionLabel(TextTone::secondary);
    addWidget(m_saveBlocked);
    m_saveFailedLabel = captionLabel(TextTone::error);
    addWidget(m_saveFailedLabel);
    m_noSecretService = captionLabel(TextTone::warning);
    addWidget(m_noSecretService);
    // refresh() gives it the warning tone while there is no password.
    m_info = captionLabel(TextTone::secondary);
    addWidget(m_info);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    addWidget(divider);

    // The path is the file system's, never translated; shortened in the
    // middle so that both the start and the folder's own name stay visible.
    m_directory = new ElidedLabel(Qt::ElideMiddle);
    TextTone::set(m_directory, TextTone::secondary);
    QLabel *directoryCaption = m_texts->label(QStringLiteral("Speicherort"));
    addRow(directoryCaption, m_directory);
    // The path gives way, not its caption.
    directoryCaption->setWordWrap(false);
    directoryCaption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    m_problem = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_problem->setWordWrap(true);
    m_problem->setTone(TextTone::warning);
    appFont(m_problem->textLabel(), AppFontStyle::caption);
    addWidget(m_problem);

    auto *folderButtons = new QHBoxLayout;
    m_chooseFolder = new QPushButton;
    m_texts->bind(m_chooseFolder, QStringLiteral("Ordner wählen…"));
    m_texts->bindToolTip(m_chooseFolder, QStringLiteral("Wähle einen eigenen Ordner für neue Sicherungen, z.B. auf "
                                                        "einer externen Festplatte oder in iCloud Drive."));
    folderButtons->addWidget(m_chooseFolder);
    m_defaultFolder = new QPushButton;
    m_texts->bind(m_defaultFolder, QStringLiteral("Standard verwenden"));
    m_texts->bindToolTip(m_defaultFolder,
                         QStringLiteral("Setzt den Speicherort zurück auf den App-eigenen Standardordner."));
    folderButtons->addWidget(m_defaultFolder);
    folderButtons->addStretch(1);
    contentLayout()->addLayout(folderButtons);

    connect(m_newPassword, &QLineEdit::textChanged, this, &BackupSettingsCard::refresh);
    connect(m_repeatedPassword, &QLineEdit::textChanged, this, &BackupSettingsCard::refresh);
    connect(m_save, &QPushButton::clicked, this, [this] { savePassword(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removePassword(); });
    connect(m_chooseFolder, &QPushButton::clicked, this, &BackupSettingsCard::chooseFolder);
    connect(m_defaultFolder, &QPushButton::clicked, m_viewModel, &BackupViewModel::resetBackupDirectoryToDefault);
    connect(m_viewModel, &BackupViewModel::directoryChanged, this, &BackupSettingsCard::refresh);
    connect(m_viewModel, &BackupViewModel::passwordStateChanged, this, [this] {
        refresh();
        Q_EMIT passwordStateChanged();
    });
    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();

    m_viewModel->loadPasswordState();
}

bool BackupSettingsCard::hasBackupPassword() const { return m_viewModel->hasBackupPassword(); }

bool BackupSettingsCard::secretServiceMissing() const { return m_viewModel->secretServiceMissing(); }

bool BackupSettingsCard::backupPasswordSaveFailed() const { return m_viewModel->backupPasswordSaveFailed(); }

bool BackupSettingsCard::isLoadingPasswordState() const { return m_viewModel->isLoadingPasswordState(); }

int BackupSettingsCard::perceivedLength(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

bool BackupSettingsCard::canSave(const QString &password, const QString &repeated)
{
    return password == repeated && perceivedLength(password) >= minimumPasswordLength;
}

std::optional<QString> BackupSettingsCard::saveBlockedReason(const QString &password, const QString &repeated)
{
    if (password.isEmpty() && repeated.isEmpty())
        return std::nullopt;
    if (perceivedLength(password) < minimumPasswordLength)
        return QStringLiteral("Das Passwort ist zu kurz: Es braucht mindestens 8 Zeichen.");
    if (repeated.isEmpty())
        return QStringLiteral("Gib das Passwort zur Bestätigung ein zweites Mal ein.");
    if (password != repeated)
        return QStringLiteral("Die beiden Passwörter stimmen nicht überein.");
    return std::nullopt;
}

QCoro::Task<void> BackupSettingsCard::savePassword()
{
    const QString password = m_newPassword->text();
    if (m_viewModel->isChangingPassword() || !canSave(password, m_repeatedPassword->text()))
        co_return;
    const QPointer<BackupSettingsCard> self(this);
    const QPointer<BackupViewModel> model(m_viewModel);
    co_await model->savePassword(password);
    if (!self)
        co_return;
    // Saved: the fields have done their work; refused: the input stays.
    if (!m_viewModel->backupPasswordSaveFailed()) {
        m_newPassword->clear();
        m_repeatedPassword->clear();
    }
    refresh();
}

QCoro::Task<void> BackupSettingsCard::removePassword()
{
    if (m_viewModel->isChangingPassword())
        co_return;
    // The fields and an earlier save failure stay as they are.
    const QPointer<BackupViewModel> model(m_viewModel);
    co_await model->removePassword();
}

void BackupSettingsCard::useFolder(const QString &path)
{
    m_viewModel->chooseBackupDirectory(path);
}

void BackupSettingsCard::chooseFolder()
{
    const QString language = AppPreferences::instance().language();
    const QString folder = QFileDialog::getExistingDirectory(window(), L10n::t(QStringLiteral("Speicherort"), language),
                                                             m_viewModel->backupDirectoryPath());
    // Cancelled: nothing changes.
    if (!folder.isEmpty())
        useFolder(folder);
}

void BackupSettingsCard::refresh()
{
    const QString language = AppPreferences::instance().language();
    const bool hasPassword = m_viewModel->hasBackupPassword();
    const bool busy = m_viewModel->isChangingPassword();
    const QString fieldLabel = hasPassword ? QStringLiteral("Neues Backup-Passwort")
                                                   : QStringLiteral("Backup-Passwort");
    m_newPasswordLabel->setText(L10n::t(fieldLabel, language));
    m_newPassword->setAccessibleName(m_newPasswordLabel->text());
    m_repeatedPassword->setAccessibleName(L10n::t(QStringLiteral("Passwort wiederholen"), language));

    m_save->setEnabled(!busy && canSave(m_newPassword->text(), m_repeatedPassword->text()));
    m_remove->setVisible(hasPassword);
    m_remove->setEnabled(!busy);

    const std::optional<QString> blocked = saveBlockedReason(m_newPassword->text(), m_repeatedPassword->text());
    m_saveBlocked->setText(blocked ? L10n::t(*blocked, language) : QString());
    m_saveBlocked->setVisible(blocked.has_value());
    m_saveFailedLabel->setText(
        L10n::t(QStringLiteral("Das Backup-Passwort konnte nicht im Schlüsselbund gespeichert werden."), language));
    // Without a secret service the missing service says why.
    m_saveFailedLabel->setVisible(m_viewModel->backupPasswordSaveFailed() && !m_viewModel->secretServiceMissing());
    m_noSecretService->setText(
        L10n::t(QStringLiteral("Das Backup-Passwort lässt sich nicht speichern: Es läuft kein Schlüsselbund-Dienst. "
                               "Installiere einen Schlüsselbund wie GNOME Keyring oder KWallet und melde dich neu an."),
                language));
    m_noSecretService->setVisible(m_viewModel->secretServiceMissing());
    if (hasPassword) {
        m_info->setText(L10n::t(QStringLiteral("Neue Sicherungen werden mit diesem Passwort verschlüsselt. Ohne das "
                                               "Passwort lassen sie sich nicht wiederherstellen, auch nicht auf einem "
                                               "anderen Mac. Sicherungen, die mit einem früheren Passwort erstellt "
                                               "wurden, brauchen weiterhin dieses frühere Passwort."),
                                language));
        TextTone::set(m_info, TextTone::secondary);
    } else {
        m_info->setText(L10n::t(QStringLiteral("Sicherungen enthalten WLAN-Schlüssel und andere Geheimnisse des "
                                               "Routers. Ohne Backup-Passwort werden sie unverschlüsselt gespeichert. "
                                               "Mindestens 8 Zeichen."),
                                language));
        TextTone::set(m_info, TextTone::warning);
    }

    const QString path = m_viewModel->backupDirectoryPath();
    m_directory->setText(path);
    m_directory->setToolTip(path);
    const std::optional<QString> problem = m_viewModel->backupDirectoryProblem();
    m_problem->setVisible(problem.has_value());
    if (problem)
        m_problem->setText(L10n::t(*problem, language));
}
