#include "Features/SpeedTest/SpeedTestReportView.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/SpeedTestAnalysis.h"
#include "Core/Models/SpeedText.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool isDark(const QWidget *widget) { return AppPalette::isDark(widget->palette()); }

QLabel *textLabel(const QString &text, const AppFontStyle &style, bool secondary = false,
                  std::optional<QFont::Weight> weight = std::nullopt)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    appFont(label, style, weight);
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// One value card: the title, the value in its colour and the unit, on a
// rounded field of the colour at 10 %.
class ValueCard : public QWidget
{
public:
    ValueCard(const QString &title, double value, const QString &unit, const PastelColor &color)
        : m_title(title), m_value(SpeedTestReportView::cardValue(value)), m_unit(unit), m_color(color)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics title(titleFont()), value(valueFont());
        return {std::max(title.horizontalAdvance(m_title), value.horizontalAdvance(m_value + QStringLiteral(" Mbit/s"))) + 24,
                12 + title.height() + 4 + value.height() + 12};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = isDark(this);
        QColor fill = m_color.resolved(dark);
        fill.setAlphaF(0.1f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(path, fill);

        const QFontMetrics title(titleFont()), value(valueFont()), unit(unitFont());
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        painter.setFont(titleFont());
        painter.setPen(secondary);
        painter.drawText(QPoint(12, 12 + title.ascent()), m_title);
        // Value and unit on one baseline.
        const int baseline = 12 + title.height() + 4 + value.ascent();
        painter.setFont(valueFont());
        painter.setPen(m_color.resolved(dark));
        painter.drawText(QPoint(12, baseline), m_value);
        painter.setFont(unitFont());
        painter.setPen(secondary);
        painter.drawText(QPoint(12 + value.horizontalAdvance(m_value) + 4, baseline), m_unit);
    }

private:
    static QFont titleFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }
    static QFont valueFont()
    {
        return appFontFor(AppFontStyle::fixedSize(22, QFont::Bold, FontDesign::rounded), AppFont::currentScale());
    }
    static QFont unitFont() { return titleFont(); }

    QString m_title;
    QString m_value;
    QString m_unit;
    PastelColor m_color;
};

// The track of one comparison bar and the bar in it.
class BarTrack : public QWidget
{
public:
    BarTrack(double value, double scale, SpeedTestAnalysis::Bar::Tone tone)
        : m_value(value), m_scale(scale), m_tone(tone)
    {
        setFixedHeight(18);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(60);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = isDark(this);
        const QColor color = m_tone == SpeedTestAnalysis::Bar::Tone::teal   ? NamedColor::teal.resolved(dark)
                             : m_tone == SpeedTestAnalysis::Bar::Tone::blue ? NamedColor::blue.resolved(dark)
                                                                            : NamedColor::secondary.resolved(dark);
        const double length = std::max(4.0, width() * m_value / m_scale);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, color.lighter(118));
        gradient.setColorAt(1, color);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, std::min(length, double(width())), height()), 5, 5);
        painter.fillPath(path, gradient);
    }

private:
    double m_value;
    double m_scale;
    SpeedTestAnalysis::Bar::Tone m_tone;
};

// The comparison's field: the secondary colour at 8 %.
class ComparisonPanel : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = NamedColor::secondary.resolved(isDark(this));
        fill.setAlphaF(0.08f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(path, fill);
    }
};

// Empties `layout`: its widgets and those of the layouts in it go too. An
// inner layout is its own item, deleted once.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            clear(inner);
        delete item->widget();
        delete item;
    }
}

} // namespace

SpeedTestReportView::SpeedTestReportView(const SpeedTestResult &result, const QString &language, bool forExport,
                                         QWidget *parent)
    : QWidget(parent), m_result(result), m_language(language), m_forExport(forExport)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(14);
    build();
}

void SpeedTestReportView::setResult(const SpeedTestResult &result, const QString &language)
{
    if (result == m_result && language == m_language)
        return;
    m_result = result;
    m_language = language;
    build();
}

QString SpeedTestReportView::cardValue(double value) { return SpeedText::value(value); }

QString SpeedTestReportView::titleLine(const SpeedTestResult &result, const QString &language)
{
    const QDateTime local = result.date.toLocalTime();
    QString line = L10n::day(local, language) + QStringLiteral(", ")
                   + QLocale(language).toString(local.time(), QLocale::ShortFormat);
    const QString dot = QStringLiteral(" \u00B7 ");
    const QString router = result.routerName && !result.routerName->isEmpty() ? *result.routerName
                                                                               : result.routerHost.value_or(QString());
    if (!router.isEmpty())
        line += dot + router;
    line += dot + QStringLiteral("Cloudflare");
    // The fallback label is the service's name already.
    if (result.server != QLatin1String("Cloudflare") && !result.server.isEmpty())
        line += QLatin1Char(' ') + result.server;
    return line;
}

void SpeedTestReportView::build()
{
    clear(m_layout);
    m_barTitles.clear();
    m_note = nullptr;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };

    if (m_forExport) {
        auto *title = new QWidget;
        auto *titleLayout = new QVBoxLayout(title);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->setSpacing(2);
        titleLayout->addWidget(textLabel(t(QStringLiteral("Speedtest-Bericht")), AppFontStyle::fixedSize(22),
                                         false, QFont::Bold));
        titleLayout->addWidget(textLabel(titleLine(m_result, m_language), AppFontStyle::callout, true));
        m_layout->addWidget(title);
    }

    auto *cards = new QHBoxLayout;
    cards->setSpacing(12);
    cards->addWidget(new ValueCard(QStringLiteral("Download"), m_result.downloadMbps, QStringLiteral("Mbit/s"),
                                   NamedColor::blue), 1);
    cards->addWidget(new ValueCard(QStringLiteral("Upload"), m_result.uploadMbps, QStringLiteral("Mbit/s"),
                                   NamedColor::purple), 1);
    cards->addWidget(new ValueCard(QStringLiteral("Ping"), m_result.pingMs, QStringLiteral("ms"), NamedColor::teal), 1);
    cards->addWidget(new ValueCard(QStringLiteral("Jitter"), m_result.jitterMs, QStringLiteral("ms"),
                                   NamedColor::secondary), 1);
    m_layout->addLayout(cards);

    auto *comparison = new ComparisonPanel;
    auto *column = new QVBoxLayout(comparison);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    column->addWidget(textLabel(t(QStringLiteral("Möglich und tatsächlich (Download)")), AppFontStyle::headline));
    const QList<SpeedTestAnalysis::Bar> bars = SpeedTestAnalysis::comparisonBars(m_result, m_language);
    double scale = 1;
    for (const SpeedTestAnalysis::Bar &bar : bars)
        scale = std::max(scale, bar.value);
    for (const SpeedTestAnalysis::Bar &bar : bars) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel *title = textLabel(bar.title, AppFontStyle::callout);
        AppFont::setScaledFixedWidth(title, 230);
        m_barTitles.append(title);
        row->addWidget(title);
        row->addWidget(new BarTrack(bar.value, scale, bar.tone), 1);
        QLabel *value = textLabel(SpeedText::value(bar.value) + QStringLiteral(" Mbit/s"), AppFontStyle::callout);
        value->setWordWrap(false);
        AppFont::setScaledFixedWidth(value, 110);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(value);
        column->addLayout(row);
    }
    column->addSpacing(4);
    m_verdict = textLabel(SpeedTestAnalysis::verdict(m_result, m_language), AppFontStyle::callout);
    column->addWidget(m_verdict);
    if (m_result.routerDownloadMbps) {
        m_note = textLabel(t(QStringLiteral("Die Messung am Router nutzt eine einzelne Verbindung und die CPU des "
                                            "Routers; auf schwachen Routern liegt sie unter der echten Leitung.")),
                           AppFontStyle::caption, true);
        column->addWidget(m_note);
    }
    m_layout->addWidget(comparison);
}

QStringList SpeedTestReportView::barTitles() const
{
    QStringList titles;
    for (const QLabel *label : m_barTitles)
        titles.append(label->text());
    return titles;
}

QString SpeedTestReportView::verdictText() const { return m_verdict ? m_verdict->text() : QString(); }

bool SpeedTestReportView::showsRouterNote() const { return m_note != nullptr; }

std::unique_ptr<SpeedTestReportView> SpeedTestReportView::exportForm(const SpeedTestResult &result,
                                                                    const QString &language)
{
    auto report = std::make_unique<SpeedTestReportView>(result, language, true);
    QPalette light = AppPalette::light();
    light.setColor(QPalette::Window, Qt::white);
    report->setPalette(light);
    report->setAutoFillBackground(true);
    report->layout()->setContentsMargins(exportMargin, exportMargin, exportMargin, exportMargin);
    const int width = exportContentWidth + 2 * exportMargin;
    report->setFixedWidth(width);
    // Laid out like a shown window, without one on screen.
    report->setAttribute(Qt::WA_DontShowOnScreen);
    report->show();
    report->resize(width, report->layout()->totalHeightForWidth(width));
    report->layout()->activate();
    return report;
}
