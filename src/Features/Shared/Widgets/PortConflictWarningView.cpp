#include "Features/Shared/Widgets/PortConflictWarningView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int boxMargin = 10;
constexpr qreal boxRadius = 8;

const QString cutsOffText = QStringLiteral(
    "Über diese Adresse ist die App gerade mit dem Router verbunden. Nach dem Freimachen bricht die Verbindung ab, "
    "und der Router ist nur noch über einen anderen Port oder eine andere Adresse erreichbar.");

QString t(const QString &text, const QString &language) { return L10n::t(text, language); }

QString bulletLine(const PortConflict::Reason &reason, const QString &language)
{
    return QStringLiteral("\u2022 ") + t(reason.description(), language);
}

QLabel *wrappedLabel(const QString &text, AppFontStyle style, std::optional<QFont::Weight> weight = std::nullopt)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    appFont(label, style, weight);
    return label;
}

} // namespace

PortConflictWarningView::PortConflictWarningView(const PortConflict &conflict, bool isAcknowledged,
                                                 bool immediateApply, QWidget *parent)
    : QWidget(parent), m_conflict(conflict), m_isAcknowledged(isAcknowledged), m_immediateApply(immediateApply),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(6);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] { rebuild(); });
    rebuild();
}

void PortConflictWarningView::setConflict(const PortConflict &conflict)
{
    if (conflict == m_conflict)
        return;
    m_conflict = conflict;
    rebuild();
}

void PortConflictWarningView::setAcknowledged(bool acknowledged)
{
    if (acknowledged == m_isAcknowledged)
        return;
    m_isAcknowledged = acknowledged;
    rebuild();
}

QString PortConflictWarningView::consequenceText(const PortConflict &conflict, const QString &language)
{
    const QString &port = conflict.interfaceName();
    QStringList lines{t(QStringLiteral("Folgendes wird entfernt, bevor"), language) + QLatin1Char(' ') + port
                      + QLatin1Char(' ') + t(QStringLiteral("als neues Netzwerk eingerichtet wird:"), language)};
    for (const PortConflict::Reason &reason : conflict.reasons())
        lines << bulletLine(reason, language);
    lines << t(QStringLiteral("Bestehender Datenverkehr über diesen Port (z.B. eine laufende Internetverbindung oder "
                              "Geräte im bisherigen Netz) wird dadurch unterbrochen."),
               language);
    if (conflict.cutsOffConnection())
        lines << t(cutsOffText, language);
    return lines.join(QLatin1Char('\n'));
}

QString PortConflictWarningView::finalMessage(bool immediateApply, const QString &language)
{
    return immediateApply
               ? t(QStringLiteral("Wird sofort ausgeführt, sobald du unten auf \"Anlegen\"/\"Speichern\" klickst."),
                   language)
               : t(QStringLiteral("Tatsächlich ausgeführt wird das erst mit \"Jetzt anwenden\" am Ende des "
                                  "Assistenten — bis dahin kannst du das rückgängig machen, indem du hier oben einen "
                                  "anderen Port wählst."),
                   language);
}

void PortConflictWarningView::rebuild()
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_clearButton = nullptr;
    const QString language = AppPreferences::instance().language();
    const QString &port = m_conflict.interfaceName();

    if (m_isAcknowledged) {
        m_layout->setContentsMargins(0, 0, 0, 0);
        auto *done = new IconLabel(QStringLiteral("checkmark.shield"),
                                   port + QLatin1Char(' ') + t(QStringLiteral("wird beim Anwenden freigemacht"), language));
        done->setWordWrap(true);
        appFont(done->textLabel(), AppFontStyle::caption);
        done->setTone(TextTone::warning);
        m_layout->addWidget(done);
        update();
        return;
    }

    m_layout->setContentsMargins(boxMargin, boxMargin, boxMargin, boxMargin);
    auto *header = new IconLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                 t(QStringLiteral("Port"), language) + QLatin1Char(' ') + port + QLatin1Char(' ')
                                     + t(QStringLiteral("ist nicht frei"), language));
    header->setWordWrap(true);
    appFont(header->textLabel(), AppFontStyle::subheadline, QFont::Bold);
    header->setTone(TextTone::error);
    m_layout->addWidget(header);

    for (const PortConflict::Reason &reason : m_conflict.reasons())
        m_layout->addWidget(wrappedLabel(bulletLine(reason, language), AppFontStyle::caption));

    if (m_conflict.cutsOffConnection()) {
        auto *cut = new IconLabel(QStringLiteral("bolt.horizontal.circle.fill"), t(cutsOffText, language));
        cut->setWordWrap(true);
        appFont(cut->textLabel(), AppFontStyle::caption, QFont::Bold);
        cut->setTone(TextTone::error);
        m_layout->addWidget(cut);
    }

    QLabel *help = wrappedLabel(t(QStringLiteral("Wähle oben einen anderen, freien Port — oder mache diesen jetzt "
                                                 "frei. Die bestehende Konfiguration wird dabei entfernt."),
                                  language),
                                AppFontStyle::caption);
    TextTone::set(help, TextTone::secondary);
    m_layout->addWidget(help);

    m_clearButton = new QPushButton(t(QStringLiteral("Port jetzt freimachen…"), language));
    TextTone::set(m_clearButton, TextTone::error);
    connect(m_clearButton, &QPushButton::clicked, this, &PortConflictWarningView::askConsequences);
    m_layout->addWidget(m_clearButton, 0, Qt::AlignLeft);
    update();
}

void PortConflictWarningView::askConsequences()
{
    const QString language = AppPreferences::instance().language();
    const QString title = t(QStringLiteral("Port"), language) + QLatin1Char(' ') + m_conflict.interfaceName()
                          + QLatin1Char(' ') + t(QStringLiteral("freimachen?"), language);
    QPointer<PortConflictWarningView> self(this);
    m_dialog = AlertBox::confirm(this, title, consequenceText(m_conflict, language),
                                 t(QStringLiteral("Fortfahren"), language), t(QStringLiteral("Abbrechen"), language),
                                 true, [self] {
                                     // The second dialog opens once the first has closed.
                                     if (self)
                                         QMetaObject::invokeMethod(self, &PortConflictWarningView::askFinal,
                                                                   Qt::QueuedConnection);
                                 });
}

void PortConflictWarningView::askFinal()
{
    const QString language = AppPreferences::instance().language();
    QPointer<PortConflictWarningView> self(this);
    m_dialog = AlertBox::confirm(this, t(QStringLiteral("Wirklich sicher?"), language),
                                 finalMessage(m_immediateApply, language),
                                 t(QStringLiteral("Ja, endgültig freimachen"), language),
                                 t(QStringLiteral("Abbrechen"), language), true, [self] {
                                     if (self)
                                         Q_EMIT self->confirmed();
                                 });
}

void PortConflictWarningView::paintEvent(QPaintEvent *)
{
    if (m_isAcknowledged)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = NamedColor::red.resolved(AppPalette::currentIsDark());
    fill.setAlphaF(0.08);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    painter.fillPath(path, fill);
}
