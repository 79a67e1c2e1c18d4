#include "Features/Expert/ExpertSidebarRow.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/ExpertSidebar.h"
#include "Features/Expert/ExpertTreeConnector.h"
#include "Features/Shared/Style/AppFontStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

ExpertSidebarRow::ExpertSidebarRow(const ExpertSidebarEntry &entry, QWidget *parent)
    : QAbstractButton(parent), m_entry(entry), m_title(new QLabel)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(0);
    if (entry.isChild)
        row->addWidget(new ExpertTreeConnector(ExpertTreeConnector::Shape::line, entry.parentLineContinues));
    row->addWidget(new ExpertTreeConnector(ExpertTreeConnector::Shape::branch, entry.isLast));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setContentsMargins(6, 4, 6, 4);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    appFont(m_title, AppFontStyle::callout);
    row->addWidget(m_title, 1);
}

void ExpertSidebarRow::setSelected(bool selected)
{
    if (m_entry.isSelected == selected)
        return;
    m_entry.isSelected = selected;
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    update();
}

void ExpertSidebarRow::retranslate(const QString &language)
{
    const QString translated = L10n::t(m_entry.title, language);
    const QString title = m_entry.isChild ? ExpertSidebar::childTitle(translated) : translated;
    m_title->setText(title);

    setAccessibleName(title);
}

int ExpertSidebarRow::heightForWidth(int width) const
{
    const int connectors = m_entry.isChild ? 36 : 18;
    return m_title->heightForWidth(std::max(1, width - 8 - connectors));
}

QSize ExpertSidebarRow::sizeHint() const
{
    const QSize title = m_title->sizeHint();
    return {title.width() + 8 + (m_entry.isChild ? 36 : 18), title.height()};
}

QSize ExpertSidebarRow::minimumSizeHint() const
{
    return {8 + (m_entry.isChild ? 36 : 18) + 40, m_title->minimumSizeHint().height()};
}

void ExpertSidebarRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF titleArea = QRectF(m_title->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(titleArea, 6, 6);
    if (m_entry.isSelected || isDown()) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(m_entry.isSelected ? 0.14 : 0.08);
        painter.fillPath(shape, fill);
    }
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        painter.setPen(QPen(ring, 1.5));
        painter.drawPath(shape);
    }
}
