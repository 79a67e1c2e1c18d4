#include "Features/Devices/PortScanResultSheet.h"

#include "Core/Localization/L10n.h"
#include "Features/Devices/DeviceStatus.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

enum Column { dotColumn, portColumn, serviceColumn, statusColumn };

// A divider above every row but the first.
class DividedRowsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.row() == 0)
            return;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->restore();
    }
};

} // namespace

PortScanResultSheet::PortScanResultSheet(const PortScanResult &result, ColorTheme theme, std::function<void()> onClose,
                                         QWidget *parent)
    : DeviceSheet(QStringLiteral("TCP-Verbindungsversuch auf gängige Ports, ausgeführt von diesem Mac aus (nicht vom "
                                 "Router) — rot = offen, grün = geschlossen (Gerät antwortet, aber nichts lauscht "
                                 "dort), grau = keine Antwort (Firewall, Gerät aus, oder Port gefiltert)."),
                  GlossaryTerm::portScan, minimumSheetSize, std::move(onClose), parent),
      m_result(result), m_theme(theme)
{
    m_table = new QTableWidget(int(result.entries.size()), 4);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegate(new DividedRowsDelegate(m_table));
    m_table->setIconSize(QSize(8, 8));
    QHeaderView *columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(dotColumn, QHeaderView::Fixed);
    columns->resizeSection(dotColumn, 20);
    columns->setSectionResizeMode(portColumn, QHeaderView::Fixed);
    columns->resizeSection(portColumn, 50);
    columns->setSectionResizeMode(serviceColumn, QHeaderView::Fixed);
    columns->resizeSection(serviceColumn, 140);
    columns->setSectionResizeMode(statusColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setContent(m_table);
    texts()->onRetranslate([this](const QString &language) { fill(language); });
}

void PortScanResultSheet::fill(const QString &language)
{
    setTitle(L10n::t(QStringLiteral("Port-Scan:"), language) + QLatin1Char(' ') + m_result.deviceLabel);
    const QFont caption = appFontFor(AppFontStyle::caption, AppFont::currentScale());
    const QFont digits = appFontFor(AppFontStyle::caption, AppFont::currentScale(), std::nullopt, FontDesign::monospaced);
    const QColor secondary = NamedColor::secondary.resolved(AppPalette::isDark(palette()));
    const qreal ratio = devicePixelRatioF();
    for (int row = 0; row < m_result.entries.size(); ++row) {
        const PortScanResult::Entry &entry = m_result.entries.at(row);
        const QColor color = DeviceStatus::color(entry.status, m_theme, palette());
        auto *dot = new QTableWidgetItem;
        dot->setIcon(QIcon(SymbolIcon::pixmap(QStringLiteral("circle.fill"), QSize(8, 8), color, ratio)));
        auto *port = new QTableWidgetItem(QString::number(entry.port));
        port->setFont(digits);
        // The service names are the table's own and stay as they are.
        auto *service = new QTableWidgetItem(entry.serviceName.value_or(QStringLiteral("-")));
        service->setFont(caption);
        service->setForeground(secondary);
        auto *status = new QTableWidgetItem(L10n::t(DeviceStatus::text(entry.status), language));
        status->setFont(caption);
        status->setForeground(DeviceStatus::textColor(color, m_theme, palette()));
        status->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QTableWidgetItem *item : {dot, port, service, status}) {
            item->setFlags(Qt::ItemIsEnabled);
            if (item != status)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        m_table->setItem(row, dotColumn, dot);
        m_table->setItem(row, portColumn, port);
        m_table->setItem(row, serviceColumn, service);
        m_table->setItem(row, statusColumn, status);
    }
}
