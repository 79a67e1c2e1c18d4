#include "Features/Settings/FirstRunSetupView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/LanguagePicker.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/PreferenceBinding.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int stepCount = 5;
} // namespace

FirstRunSetupView::FirstRunSetupView(std::function<void()> onFinish, QWidget *parent)
    : QDialog(parent), m_onFinish(std::move(onFinish)), m_texts(new TranslatedTexts(this)),
      m_counter(new QLabel), m_title(new QLabel), m_progress(new QProgressBar),
      m_scroll(new QScrollArea), m_skip(new QPushButton),
      m_back(new QPushButton), m_next(new QPushButton), m_finish(new QPushButton)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_texts->bindWindowTitle(this, QStringLiteral("Einführung"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(20, 20, 20, 8);
    header->setSpacing(4);
    appFont(m_counter, AppFontStyle::caption);
    TextTone::set(m_counter, TextTone::secondary);
    appFont(m_title, AppFontStyle::title2, QFont::Bold);
    m_progress->setRange(0, stepCount);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    header->addWidget(m_counter);
    header->addWidget(m_title);
    header->addSpacing(4);
    header->addWidget(m_progress);
    layout->addLayout(header);
    m_header = header;

    auto *appearance = new AppearanceSettingsView;
    appearance->layout()->setContentsMargins(0, 0, 0, 0);
    m_pages = {buildLanguageStep(), appearance, buildExpertStep(), buildUpdatesStep(), buildFinishStep()};
    // Pages wait hidden until their step is shown.
    for (QWidget *page : std::as_const(m_pages)) {
        page->setParent(this);
        page->hide();
    }
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scroll, 1);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(divider);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    m_texts->bind(m_skip, QStringLiteral("Überspringen"));
    m_texts->bindToolTip(m_skip, QStringLiteral("Beendet die Einführung. Alle Einstellungen bleiben, "
                                                "wie sie jetzt sind, und lassen sich später im "
                                                "Einstellungen-Fenster ändern."));
    m_texts->bind(m_back, QStringLiteral("Zurück"));
    m_texts->bind(m_next, QStringLiteral("Weiter"));
    m_texts->bind(m_finish, QStringLiteral("Fertig"));
    for (QPushButton *button : {m_skip, m_back, m_next, m_finish})
        button->setAutoDefault(false);
    footer->addWidget(m_skip);
    footer->addStretch(1);
    footer->addWidget(m_back);
    footer->addWidget(m_next);
    footer->addWidget(m_finish);
    layout->addLayout(footer);
    m_footer = footer;

    connect(m_skip, &QPushButton::clicked, this, [this] { m_onFinish(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { m_onFinish(); });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (const auto next = m_step.next())
            setStep(*next);
    });
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (const auto previous = m_step.previous())
            setStep(*previous);
    });
    m_texts->onRetranslate([this](const QString &) {
        showStep();
        fitSheet();
    });
    fitSheet();
}

void FirstRunSetupView::fitSheet()
{
    const int width = AppFont::scaled(sheetWidth);
    // Each step in the scroll area's margins (20 at the sides, 8 above and below).
    const int pageWidth = width - 40;
    int tallest = 0;
    for (QWidget *page : std::as_const(m_pages)) {
        // A page waiting hidden has not met the style yet.
        page->ensurePolished();
        // The scroll area gives a page at least its hinted height.
        int height = page->sizeHint().height();
        if (page->hasHeightForWidth())
            height = std::max(height, page->heightForWidth(pageWidth));
        tallest = std::max(tallest, height + 16);
    }
    int height = m_header->sizeHint().height() + tallest + 1 + m_footer->sizeHint().height();
    height = std::max(height, smallestHeight);
    if (const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen())
        height = std::min(height, shownOn->availableGeometry().height() - 60);
    setFixedSize(width, height);
}

void FirstRunSetupView::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A new text size.
    if (event->type() == QEvent::FontChange)
        fitSheet();
}

QString FirstRunSetupView::counterText(FirstRunSetupStep step, const QString &language)
{
    return L10n::t(QStringLiteral("Schritt"), language) + QLatin1Char(' ')
           + QString::number(step.rawValue() + 1) + QLatin1Char(' ')
           + L10n::t(QStringLiteral("von"), language) + QLatin1Char(' ') + QString::number(stepCount);
}

void FirstRunSetupView::setStep(FirstRunSetupStep step)
{
    m_step = step;
    showStep();
}

void FirstRunSetupView::showStep()
{
    const QString language = AppPreferences::instance().language();
    m_counter->setText(counterText(m_step, language));
    m_title->setText(L10n::t(m_step.title(), language));
    m_progress->setValue(m_step.rawValue() + 1);
    // Only the current step sits in the scroll area, so it scrolls only
    // when that step is taller than the sheet.
    QWidget *page = m_pages.at(m_step.rawValue());
    if (m_scroll->widget() != page->parentWidget() || !m_scroll->widget()) {
        if (QWidget *previous = m_scroll->takeWidget()) {
            QWidget *shown = previous->layout()->itemAt(0)->widget();
            shown->setParent(this);
            shown->hide();
            previous->deleteLater();
        }
        auto *frame = new QWidget;
        auto *margins = new QVBoxLayout(frame);
        margins->setContentsMargins(20, 8, 20, 8);
        margins->addWidget(page);
        page->show();
        m_scroll->setWidget(frame);
    }
    const bool last = !m_step.next();
    // On the last step "Fertig" ends it all the same.
    m_skip->setVisible(!last);
    m_back->setVisible(m_step.previous().has_value());
    m_next->setVisible(!last);
    m_finish->setVisible(last);
    m_next->setDefault(!last);
    m_finish->setDefault(last);
}

QWidget *FirstRunSetupView::stepColumn(QWidget *first)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(first);
    return column;
}

QWidget *FirstRunSetupView::buildLanguageStep()
{
    QLabel *welcome = m_texts->label(QStringLiteral(
        "Willkommen bei Kestrune. Diese kurze Einführung führt dich durch die wichtigsten "
        "Einstellungen. Du kannst sie jederzeit überspringen."));
    welcome->setWordWrap(true);
    QWidget *column = stepColumn(welcome);
    auto *picker = new LanguagePicker;
    column->layout()->addWidget(picker);
    static_cast<QVBoxLayout *>(column->layout())->setAlignment(picker, Qt::AlignLeft);
    column->layout()->addWidget(helpLine(*m_texts,
        QStringLiteral("Die Sprache gilt sofort für die ganze App, auch für den Menüeintrag "
                       "\"Einstellungen…\".")));
    static_cast<QVBoxLayout *>(column->layout())->addStretch(1);
    return column;
}

QWidget *FirstRunSetupView::buildExpertStep()
{
    auto *toggle = new QCheckBox;
    m_texts->bind(toggle, QStringLiteral("Experten-Funktionen aktivieren"));
    PreferenceBinding::bindToggle(toggle, AppPreferences::professionalNetworkerEnabled);
    QWidget *column = stepColumn(toggle);
    column->layout()->addWidget(helpLine(*m_texts,
        QStringLiteral("Schaltet den Tab \"Experte\", den Modus \"Experte\" im Einrichten-Assistenten "
                       "und das Bearbeiten in der Übersicht frei. Diese Funktionen greifen direkt in "
                       "die Router-Konfiguration ein und können bei falscher Anwendung den Zugriff "
                       "auf den Router sperren. Ohne Haken sind sie ausgeblendet.")));
    column->layout()->addWidget(helpLine(*m_texts,
        QStringLiteral("Wenn du dir unsicher bist, lass den Haken weg. Du kannst ihn später "
                       "jederzeit setzen.")));
    static_cast<QVBoxLayout *>(column->layout())->addStretch(1);
    return column;
}

QWidget *FirstRunSetupView::buildUpdatesStep()
{
    auto *toggle = new QCheckBox;
    m_texts->bind(toggle, QStringLiteral("Beim Verbinden automatisch nach Updates suchen"));
    PreferenceBinding::bindToggle(toggle, AppPreferences::autoCheckUpdatesOnConnect);
    QWidget *column = stepColumn(toggle);
    column->layout()->addWidget(helpLine(*m_texts,
        QStringLiteral("Prüft nach jedem erfolgreichen Verbinden automatisch, ob eine neuere "
                       "RouterOS-Version verfügbar ist — entspricht dem Button \"Jetzt prüfen\" "
                       "im Tab \"Verbinden\".")));
    static_cast<QVBoxLayout *>(column->layout())->addStretch(1);
    return column;
}

QWidget *FirstRunSetupView::buildFinishStep()
{
    QLabel *done = m_texts->label(QStringLiteral(
        "Die Einrichtung ist abgeschlossen. Als Nächstes verbindest du dich im Tab \"Verbinden\" "
        "mit deinem Router."));
    done->setWordWrap(true);
    QWidget *column = stepColumn(done);
    QLabel *hint = helpLine(*m_texts,
        QStringLiteral("Alle Einstellungen findest du später im Menü \"Einstellungen…\" (⌘,). Dort "
                       "kannst du diese Einführung auch erneut starten."));
    // The text names the Mac's shortcut; show the one this system uses.
    m_texts->onRetranslate([hint](const QString &) {
        hint->setText(hint->text().replace(
            QStringLiteral("⌘,"), QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText)));
    });
    column->layout()->addWidget(hint);
    static_cast<QVBoxLayout *>(column->layout())->addStretch(1);
    return column;
}

void FirstRunSetupView::dismiss()
{
    m_dismissing = true;
    done(QDialog::Accepted);
}

void FirstRunSetupView::reject()
{
    // Escape does not end the introduction; only its own buttons do.
}

void FirstRunSetupView::closeEvent(QCloseEvent *event)
{
    if (m_dismissing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
