#include "Features/Overview/LegendView.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/OverviewEdgeKind.h"
#include "Core/Models/OverviewNode.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/OverviewPanelParts.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Glossary/GlossaryTermsRow.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/ReadableColor.h"
#include "Features/Shared/Style/TextTone.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

IconLabel *colouredEntry(const QString &symbol, const QString &text, const QColor &color)
{
    auto *entry = new IconLabel(symbol, text);
    appFont(entry->textLabel(), AppFontStyle::caption);
    QPalette palette = entry->textLabel()->palette();
    // Pale theme colours are darkened just enough to be read.
    palette.setColor(QPalette::WindowText, ReadableColor::on(color, palette.color(QPalette::Window)));
    entry->textLabel()->setPalette(palette);
    return entry;
}

QVBoxLayout *list(int spacing)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

LegendView::LegendView(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::appLanguageKey))
            rebuild();
    });
    rebuild();
}

const QStringList &LegendView::missingTopics()
{
    static const QStringList topics{
        QStringLiteral("VPN: PPP-Benutzer/-Profile"),
        QStringLiteral("WLAN-Sicherheitsprofile"),
        QStringLiteral("Queues/Bandbreiten-Steuerung"),
        QStringLiteral("System (Name/Uhrzeit/Scheduler/Skripte/Benutzerkonten)"),
        QStringLiteral("Werkzeuge (Netwatch/E-Mail)"),
        QStringLiteral("Firewall: Mangle- und Raw-Regeln"),
    };
    return topics;
}

void LegendView::setTheme(ColorTheme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    rebuild();
}

void LegendView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_body)
        rebuild();
}

void LegendView::rebuild()
{
    delete m_body;
    m_body = new QWidget;
    m_layout->addWidget(m_body);
    const QString language = AppPreferences::instance().language();
    const bool dark = AppPalette::currentIsDark();
    const auto t = [&language](const char *text) { return L10n::t(QString::fromUtf8(text), language); };
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);

    column->addWidget(OverviewPanelParts::text(t("Übersicht"), AppFontStyle::title3, QFont::Bold));
    column->addWidget(OverviewPanelParts::text(
        t("Zeigt den kompletten IST-Zustand des verbundenen Routers als Diagramm: Interfaces links, darauf aufbauend "
          "IP-Adressen, DHCP/Pools, Routen und rechts die Firewall/NAT-Regeln, die auf sie zugreifen. Linien zeigen "
          "echte Abhängigkeiten (z.B. \"DHCP-Server nutzt diesen Pool\"), keine Vermutungen."),
        AppFontStyle::caption));
    column->addWidget(OverviewPanelParts::divider());
    column->addWidget(OverviewPanelParts::text(t("Auf ein Feld klicken zeigt hier rechts Details und alle Verbindungen."),
                                               AppFontStyle::caption));
    column->addWidget(OverviewPanelParts::divider());
    column->addWidget(OverviewPanelParts::text(t("Nicht im Diagramm (aber im Experte-Tab erreichbar):"),
                                               AppFontStyle::caption, QFont::Bold));
    QVBoxLayout *topics = list(3);
    for (const QString &topic : missingTopics()) {
        QLabel *line = OverviewPanelParts::text(QStringLiteral("· ") + L10n::t(topic, language), AppFontStyle::caption2);
        TextTone::set(line, TextTone::secondary);
        topics->addWidget(line);
    }
    column->addLayout(topics);
    column->addWidget(OverviewPanelParts::divider());
    column->addWidget(OverviewPanelParts::text(t("Spalten"), AppFontStyle::caption, QFont::Bold));
    QVBoxLayout *categories = list(4);
    for (const OverviewNode::Category &category : OverviewNode::Category::allCases())
        categories->addWidget(colouredEntry(QStringLiteral("square.fill"), L10n::t(category.rawValue(), language),
                                            m_theme.color(category, dark)));
    column->addLayout(categories);
    m_glossary = new GlossaryTermsRow({GlossaryTerm::interface, GlossaryTerm::ipAddress, GlossaryTerm::dhcp,
                                       GlossaryTerm::route, GlossaryTerm::firewall, GlossaryTerm::nat});
    column->addWidget(m_glossary);
    column->addWidget(OverviewPanelParts::divider());
    column->addWidget(OverviewPanelParts::text(t("Verbindungsarten"), AppFontStyle::caption, QFont::Bold));
    QVBoxLayout *kinds = list(4);
    for (const OverviewEdgeKind &kind : OverviewEdgeKind::allCases())
        kinds->addWidget(colouredEntry(QStringLiteral("minus"), L10n::t(kind.rawValue(), language), m_theme.color(kind, dark)));
    column->addLayout(kinds);
    column->addStretch(1);
}
