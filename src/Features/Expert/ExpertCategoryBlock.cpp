#include "Features/Expert/ExpertCategoryBlock.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertSectionHeader.h"
#include "Features/Expert/ExpertSidebar.h"
#include "Features/Expert/ExpertSidebarRow.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ExpertCategoryBlock::ExpertCategoryBlock(const QList<RouterOSMenuCategory> &group, const ExpertToolRegistry &tools,
                                         QWidget *parent)
    : QWidget(parent), m_group(group), m_header(new ExpertSectionHeader), m_content(new QWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);
    column->addWidget(m_header);
    column->addWidget(m_content);
    auto *rows = new QVBoxLayout(m_content);
    rows->setContentsMargins(0, 0, 0, 4);
    rows->setSpacing(0);
    for (const ExpertSidebarEntry &entry : ExpertSidebar::entries(group, tools, std::nullopt, std::nullopt)) {
        auto *row = new ExpertSidebarRow(entry);
        connect(row, &QAbstractButton::clicked, this, [this, row] { Q_EMIT rowPressed(row); });
        rows->addWidget(row);
        m_rows.append(row);
    }
    connect(m_header, &QAbstractButton::clicked, this, &ExpertCategoryBlock::toggled);
    AppPreferences::instance().onChange(AppPreferences::colorTheme, this, [this] { update(); });
    setCollapsed(true);
}

bool ExpertCategoryBlock::isCollapsed() const { return !m_header->isExpanded(); }

void ExpertCategoryBlock::setCollapsed(bool collapsed)
{
    m_header->setExpanded(!collapsed);
    m_content->setVisible(!collapsed);
}

void ExpertCategoryBlock::showSelection(const std::optional<QString> &menuPath,
                                        const std::optional<QString> &toolId)
{
    for (ExpertSidebarRow *row : std::as_const(m_rows)) {
        const ExpertSidebarEntry &entry = row->entry();
        row->setSelected(entry.toolId ? toolId == entry.toolId : (!toolId && menuPath == entry.id));
    }
}

void ExpertCategoryBlock::retranslate(const QString &language)
{
    m_header->setTitle(L10n::t(ExpertSidebar::groupTitle(m_group), language));
    for (ExpertSidebarRow *row : std::as_const(m_rows))
        row->retranslate(language);
}

void ExpertCategoryBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    const QString theme =
        AppPreferences::instance().get(AppPreferences::colorTheme);
    painter.fillPath(shape, ColorTheme::blockTint(m_group.first(), theme, AppPalette::isDark(palette())));
}
