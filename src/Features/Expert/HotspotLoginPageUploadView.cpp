#include "Features/Expert/HotspotLoginPageUploadView.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString language() { return AppPreferences::instance().language(); }

const QString htmlDirectoryKey = QStringLiteral("html-directory");

} // namespace

QString HotspotLoginPageUploadView::defaultTargetName(const QString &htmlDirectory, const QString &profileName)
{
    QString folder = htmlDirectory;
    folder.remove(QStringLiteral("flash/"));
    if (folder != QLatin1String("hotspot") && HotspotLoginPage::isFolderName(folder))
        return folder;
    QString kept;
    for (const QChar c : profileName) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_'))
            kept += c;
    }
    return kept.isEmpty() ? QStringLiteral("login") : QStringLiteral("login-") + kept;
}

HotspotLoginPageUploadView::HotspotLoginPageUploadView(ExpertViewModel *viewModel, RouterOSMenuCategory category,
                                                       QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    auto *texts = new TranslatedTexts(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *block = new BlockSection(category, QString());
    texts->bind(block->headerLabel(), QStringLiteral("Login-Seite hochladen"));
    outer->addWidget(block);

    QLabel *explanation = captionLabel(TextTone::secondary);
    texts->bind(explanation, QStringLiteral(
        "Lädt die Dateien der Anmeldeseite per SFTP auf den Router und trägt den Ordner oben bei „Ordner der "
        "Login-Seite“ ein. Die Vorlage der App ist eine schlichte Anmeldeseite in der eingestellten Sprache. Ein "
        "eigener Ordner braucht eine login.html; RouterOS-Platzhalter wie $(link-login-only) müssen darin "
        "erhalten bleiben."));
    block->addWidget(explanation);

    auto *sourceRow = new QHBoxLayout;
    QLabel *sourceLabel = texts->label(QStringLiteral("Quelle"));
    sourceRow->addWidget(sourceLabel);
    m_sourcePicker = new SegmentedControl;
    sourceRow->addWidget(m_sourcePicker);
    sourceRow->addStretch(1);
    block->contentLayout()->addLayout(sourceRow);
    texts->onRetranslate([this](const QString &lang) {
        m_sourcePicker->setOptions({{L10n::t(QStringLiteral("Vorlage der App"), lang), QStringLiteral("appTemplate")},
                                    {L10n::t(QStringLiteral("Ordner auf dem Mac"), lang), QStringLiteral("macFolder")}});
        m_sourcePicker->setCurrentValue(m_source == Source::appTemplate ? QStringLiteral("appTemplate")
                                                                        : QStringLiteral("macFolder"));
    });
    connect(m_sourcePicker, &SegmentedControl::activated, this, [this](const QString &value) {
        setSource(value == QLatin1String("macFolder") ? Source::computerFolder : Source::appTemplate);
    });

    m_folderRow = new QWidget;
    auto *folderRow = new QHBoxLayout(m_folderRow);
    folderRow->setContentsMargins(0, 0, 0, 0);
    m_choose = new QPushButton;
    texts->bind(m_choose, QStringLiteral("Ordner wählen…"));
    connect(m_choose, &QPushButton::clicked, this, &HotspotLoginPageUploadView::chooseFolder);
    folderRow->addWidget(m_choose);
    m_folderName = new QLabel;
    m_folderName->setTextFormat(Qt::PlainText);
    TextTone::set(m_folderName, TextTone::secondary);
    folderRow->addWidget(m_folderName, 1);
    block->addWidget(m_folderRow);

    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(texts->label(QStringLiteral("Zielordner auf dem Router")));
    m_target = new QLineEdit;
    m_target->setMaximumWidth(220);
    m_target->setAccessibleName(QStringLiteral("target"));
    connect(m_target, &QLineEdit::textChanged, this, &HotspotLoginPageUploadView::refresh);
    targetRow->addWidget(m_target, 1);
    targetRow->addStretch(1);
    block->contentLayout()->addLayout(targetRow);
    m_hint = captionLabel(TextTone::warning);
    texts->bind(m_hint, QStringLiteral("Nur Buchstaben, Ziffern, - und _ (keine Umlaute, keine Leerzeichen)."));
    block->addWidget(m_hint);

    auto *uploadRow = new QHBoxLayout;
    m_upload = new QPushButton;
    texts->bind(m_upload, QStringLiteral("Hochladen"));
    connect(m_upload, &QPushButton::clicked, this, &HotspotLoginPageUploadView::upload);
    uploadRow->addWidget(m_upload);
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    uploadRow->addWidget(m_spinner);
    uploadRow->addStretch(1);
    block->contentLayout()->addLayout(uploadRow);

    m_result = new IconLabel(QStringLiteral("checkmark.circle"));
    appFont(m_result->textLabel(), AppFontStyle::caption);
    m_result->setTone(TextTone::success);
    m_result->setWordWrap(true);
    block->addWidget(m_result);
    m_error = captionLabel(TextTone::error);
    block->addWidget(m_error);

    texts->onRetranslate([this](const QString &) { refresh(); });
    m_target->setText(defaultTargetName(viewModel->formValue(htmlDirectoryKey), viewModel->formValue(QStringLiteral("name"))));
    refresh();
}

void HotspotLoginPageUploadView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_viewModel && !m_isUploading)
        m_target->setText(defaultTargetName(m_viewModel->formValue(htmlDirectoryKey),
                                            m_viewModel->formValue(QStringLiteral("name"))));
}

void HotspotLoginPageUploadView::setSource(Source source)
{
    m_source = source;
    refresh();
}

void HotspotLoginPageUploadView::setFolder(const std::optional<QString> &folder)
{
    m_folder = folder;
    refresh();
}

bool HotspotLoginPageUploadView::canUpload() const
{
    if (m_isUploading || !HotspotLoginPage::isFolderName(m_target->text()))
        return false;
    return m_source == Source::appTemplate || m_folder.has_value();
}

void HotspotLoginPageUploadView::refresh()
{
    const QString lang = language();
    m_sourcePicker->setCurrentValue(m_source == Source::appTemplate ? QStringLiteral("appTemplate")
                                                                    : QStringLiteral("macFolder"));
    m_folderRow->setVisible(m_source == Source::computerFolder);
    m_folderName->setText(m_folder ? QFileInfo(*m_folder).fileName()
                                   : L10n::t(QStringLiteral("Kein Ordner gewählt"), lang));
    m_hint->setVisible(!m_target->text().isEmpty() && !HotspotLoginPage::isFolderName(m_target->text()));
    m_upload->setEnabled(canUpload());
    m_spinner->setVisible(m_isUploading);
    m_result->setVisible(m_resultMessage.has_value());
    m_result->setText(m_resultMessage.value_or(QString()));
    m_error->setVisible(m_errorMessage.has_value());
    m_error->setText(L10n::t(m_errorMessage.value_or(QString()), lang));
}

void HotspotLoginPageUploadView::chooseFolder()
{
    auto *dialog = new QFileDialog(window());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<HotspotLoginPageUploadView> self(this);
    connect(dialog, &QFileDialog::fileSelected, this, [self](const QString &path) {
        if (self)
            self->setFolder(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    });
    dialog->open();
}

void HotspotLoginPageUploadView::upload()
{
    if (!canUpload() || !m_viewModel)
        return;
    m_isUploading = true;
    m_resultMessage.reset();
    m_errorMessage.reset();
    refresh();

    QList<HotspotLoginPage::File> files;
    try {
        files = m_source == Source::appTemplate ? HotspotLoginPage::makeTemplate(language())
                                                : HotspotLoginPage::files(*m_folder);
    } catch (const std::exception &error) {
        m_errorMessage = describeError(error);
        m_isUploading = false;
        refresh();
        return;
    }

    const QPointer<HotspotLoginPageUploadView> self(this);
    const QPointer<ExpertViewModel> viewModel = m_viewModel;
    const QString target = m_target->text();
    [](QPointer<HotspotLoginPageUploadView> view, QPointer<ExpertViewModel> model, QList<HotspotLoginPage::File> pages,
       QString folder) -> QCoro::Task<void> {
        std::optional<QString> placed;
        std::optional<QString> failure;
        try {
            if (!model)
                throw RouterOSError::notConnected();
            placed = co_await model->uploadHotspotLoginPage(pages, folder);
        } catch (...) {
            failure = describeError(std::current_exception());
        }
        if (!view)
            co_return;
        if (placed && model) {
            model->setFormValue(htmlDirectoryKey, *placed);
            const QString lang = language();
            view->m_resultMessage = QString::number(pages.size()) + QLatin1Char(' ')
                                    + L10n::t(QStringLiteral("Dateien hochgeladen nach"), lang) + QLatin1Char(' ')
                                    + *placed + QStringLiteral(". ")
                                    + L10n::t(QStringLiteral("Mit „Anlegen“ bzw. „Speichern“ unten übernimmt das Profil den Ordner."), lang);
        } else {
            view->m_errorMessage = failure.value_or(RouterOSError::notConnected().errorDescription());
        }
        view->m_isUploading = false;
        view->refresh();
        Q_EMIT view->uploadFinished();
    }(self, viewModel, files, target);
}
