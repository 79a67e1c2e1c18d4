#include "Features/Devices/RawFieldsSheet.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHeaderView>
#include <QTableWidget>

RawFieldsSheet::RawFieldsSheet(const LanDevice &device, std::function<void()> onClose, QWidget *parent)
    : DeviceSheet(QStringLiteral("Alle Felder, die RouterOS für diesen Eintrag zurückgegeben hat — hilfreich, falls "
                                 "Status/Port hier falsch aussieht."),
                  std::nullopt, minimumSheetSize, std::move(onClose), parent),
      m_device(device)
{
    m_table = new QTableWidget(int(device.rawFields.size()), 2);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const QFont font = appFontFor(AppFontStyle::caption, AppFont::currentScale(), std::nullopt, FontDesign::monospaced);
    m_table->setFont(font);
    const QColor keyColor = NamedColor::secondary.resolved(AppPalette::isDark(palette()));
    for (int row = 0; row < device.rawFields.size(); ++row) {
        // Items hold plain text: nothing a router sent is read as markup.
        auto *key = new QTableWidgetItem(device.rawFields.at(row).first);
        key->setForeground(keyColor);
        key->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        key->setFlags(Qt::ItemIsEnabled);
        auto *value = new QTableWidgetItem(device.rawFields.at(row).second);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, key);
        m_table->setItem(row, 1, value);
    }
    setContent(m_table);
    texts()->onRetranslate([this](const QString &language) {
        setTitle(L10n::t(QStringLiteral("Rohdaten:"), language) + QLatin1Char(' ') + m_device.macAddress);
    });
}
