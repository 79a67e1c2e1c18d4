#include "Features/Shared/DeviceMode/DeviceModeUnlockBanner.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int rowSpacing = 6;
constexpr int boxInset = 10;
constexpr qreal boxRadius = 8;

const QString preparingText = QStringLiteral(
    "Sichere die Konfiguration und sende den Befehl an den Router. Den Knopf noch nicht drücken.");
const QString waitingText = QStringLiteral(
    "Jetzt am Router den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen.");
const QString restartingText = QStringLiteral("Router startet neu, warte auf die Verbindung…");
const QString confirmationMessage = QStringLiteral(
    "Danach musst du innerhalb von 5 Minuten am Router bestätigen: Reset-Knopf kurz antippen (nicht "
    "gedrückt halten) oder Strom kurz trennen. Der Router startet dann neu, die Verbindung bricht kurz ab.");

QPixmap symbol(const QString &name, const QWidget *widget, const QColor &color)
{
    const int side = QFontMetrics(widget->font()).height();
    return SymbolIcon::pixmap(name, QSize(side, side), color, widget->devicePixelRatioF());
}

QHBoxLayout *row(QVBoxLayout *parent)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    parent->addLayout(layout);
    return layout;
}

} // namespace

DeviceModeUnlockBanner::DeviceModeUnlockBanner(DeviceModeUnlock *unlock, const QString &title,
                                               const QString &help, const QString &buttonTitle,
                                               const QString &confirmTitle, QWidget *parent)
    : QWidget(parent), m_unlock(unlock), m_titleSource(title), m_helpSource(help),
      m_buttonTitleSource(buttonTitle), m_confirmTitleSource(confirmTitle)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(rowSpacing);

    m_header = new QWidget;
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(rowSpacing);
    m_lock = new QLabel;
    m_title = new QLabel;
    m_title->setWordWrap(true);
    appFont(m_title, AppFontStyle::subheadline, QFont::Bold);
    appFont(m_lock, AppFontStyle::subheadline, QFont::Bold);
    TextTone::set(m_title, TextTone::error);
    headerLayout->addWidget(m_lock, 0, Qt::AlignTop);
    headerLayout->addWidget(m_title, 1);
    m_layout->addWidget(m_header);

    m_help = new QLabel;
    m_help->setWordWrap(true);
    appFont(m_help, AppFontStyle::caption);
    m_layout->addWidget(m_help);

    QObject::connect(unlock, &DeviceModeUnlock::blockedChanged, this, &DeviceModeUnlockBanner::renderBox);
    QObject::connect(unlock, &DeviceModeUnlock::stateChanged, this, &DeviceModeUnlockBanner::renderFlow);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        render();
    });
    render();
}

void DeviceModeUnlockBanner::render()
{
    renderBox();
    renderFlow();
}

void DeviceModeUnlockBanner::showWhenNeeded()
{
    const bool restarting = m_unlock->state().is(DeviceModeUnlock::State::Case::restarting);
    setVisible(m_unlock->isBlocked() || restarting);
}

void DeviceModeUnlockBanner::renderBox()
{
    if (!m_unlock)
        return;
    const QString language = AppPreferences::instance().language();
    m_boxed = m_unlock->isBlocked();
    showWhenNeeded();

    m_header->setVisible(m_boxed);
    m_help->setVisible(m_boxed);
    m_layout->setContentsMargins(m_boxed ? QMargins(boxInset, boxInset, boxInset, boxInset) : QMargins());
    m_title->setText(L10n::t(m_titleSource, language));
    m_help->setText(L10n::t(m_helpSource, language));
    m_lock->setPixmap(symbol(QStringLiteral("lock.fill"), m_title, m_title->palette().color(QPalette::WindowText)));
    if (m_confirmation) {
        AlertBox::setTexts(m_confirmation, L10n::t(m_confirmTitleSource, language),
                           L10n::t(confirmationMessage, language));
    }
    update();
}

void DeviceModeUnlockBanner::renderFlow()
{
    if (!m_unlock)
        return;
    showWhenNeeded();
    buildControls(AppPreferences::instance().language());
}

QLabel *DeviceModeUnlockBanner::addLabel(QLayout *layout, const QString &text, Qt::TextFormat format)
{
    auto *label = new QLabel(text);
    label->setTextFormat(format);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

void DeviceModeUnlockBanner::buildControls(const QString &language)
{
    delete m_controls;
    m_unlockButton = nullptr;
    m_cancelButton = nullptr;
    m_controls = new QWidget;
    auto *layout = new QVBoxLayout(m_controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    m_layout->addWidget(m_controls);

    const auto addCancel = [this, layout, &language] {
        m_cancelButton = new QPushButton(L10n::t(QStringLiteral("Abbrechen"), language));
        QObject::connect(m_cancelButton, &QPushButton::clicked, this, [this] {
            if (m_unlock)
                m_unlock->cancel();
        });
        layout->addWidget(m_cancelButton, 0, Qt::AlignLeft);
    };
    const auto addProgress = [this, layout](const QString &text, bool monospaced) {
        QHBoxLayout *line = row(layout);
        line->addWidget(new BusyIndicator(BusyIndicator::Size::small), 0, Qt::AlignVCenter);
        QLabel *label = addLabel(line, text);
        if (monospaced)
            appFont(label, AppFontStyle::caption, std::nullopt, FontDesign::monospaced);
        else
            appFont(label, AppFontStyle::caption);
        line->setStretchFactor(label, 1);
    };

    const DeviceModeUnlock::State &state = m_unlock->state();
    switch (state.stateCase()) {
    case DeviceModeUnlock::State::Case::failed: {
        // The message may carry the router's own words.
        QLabel *message = addLabel(layout, L10n::t(state.text(), language));
        appFont(message, AppFontStyle::caption);
        TextTone::set(message, TextTone::error);
        [[fallthrough]];
    }
    case DeviceModeUnlock::State::Case::idle:
        m_unlockButton = new QPushButton(L10n::t(m_buttonTitleSource, language));
        QObject::connect(m_unlockButton, &QPushButton::clicked, this, &DeviceModeUnlockBanner::askForConfirmation);
        layout->addWidget(m_unlockButton, 0, Qt::AlignLeft);
        break;
    case DeviceModeUnlock::State::Case::preparing:
        addProgress(L10n::t(preparingText, language), false);
        addCancel();
        break;
    case DeviceModeUnlock::State::Case::waitingForButton: {
        QHBoxLayout *line = row(layout);
        auto *hand = new QLabel;
        QLabel *instruction = addLabel(line, L10n::t(waitingText, language));
        appFont(instruction, AppFontStyle::subheadline, QFont::Bold);
        hand->setPixmap(symbol(QStringLiteral("hand.point.up.left.fill"), instruction,
                               instruction->palette().color(QPalette::WindowText)));
        line->insertWidget(0, hand, 0, Qt::AlignTop);
        line->setStretchFactor(instruction, 1);
        addProgress(state.text(), true);
        addCancel();
        break;
    }
    case DeviceModeUnlock::State::Case::restarting:
        addProgress(L10n::t(restartingText, language), false);
        break;
    }
}

void DeviceModeUnlockBanner::askForConfirmation()
{
    if (m_confirmation)
        return;
    const QString language = AppPreferences::instance().language();
    auto *box = new QMessageBox(window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(L10n::t(m_confirmTitleSource, language));
    AlertBox::setTexts(box, L10n::t(m_confirmTitleSource, language), L10n::t(confirmationMessage, language));
    QPushButton *confirm = box->addButton(L10n::t(QStringLiteral("Freischalten"), language), QMessageBox::AcceptRole);
    box->addButton(L10n::t(QStringLiteral("Abbrechen"), language), QMessageBox::RejectRole);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton *clicked) {
        if (clicked == confirm && m_unlock)
            m_unlock->start();
    });
    m_confirmation = box;
    box->open();
}

QMessageBox *DeviceModeUnlockBanner::confirmation() const { return m_confirmation.data(); }

QStringList DeviceModeUnlockBanner::controlTexts() const
{
    QStringList texts;
    if (!m_controls)
        return texts;
    for (QWidget *child : m_controls->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(child); label && !label->text().isEmpty())
            texts.append(label->text());
        else if (auto *button = qobject_cast<QPushButton *>(child))
            texts.append(button->text());
    }
    return texts;
}

void DeviceModeUnlockBanner::paintEvent(QPaintEvent *)
{
    if (!m_boxed)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = NamedColor::red.resolved(AppPalette::currentIsDark());
    fill.setAlphaF(0.08);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    painter.fillPath(path, fill);
}
