#include "Features/Connect/NeighborEntry.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Connect/NeighborSearchSection.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

NeighborEntry::NeighborEntry(const MNDPNeighbor &neighbor, const QString &language, QWidget *parent)
    : QAbstractButton(parent), m_neighbor(neighbor)
{
    setEnabled(neighbor.ipv4Address.has_value());
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(6, 4, 6, 4);
    m_layout->setSpacing(2);
    const auto line = [this](const QString &text) {
        // Announced by whoever is on the network: shown as plain text only.
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layout->addWidget(label);
        return label;
    };
    m_name = line(NeighborSearchSection::nameLine(neighbor));
    appFont(m_name, AppFontStyle::body, QFont::Bold);
    m_address = line(NeighborSearchSection::addressLine(neighbor, language));
    appFont(m_address, AppFontStyle::caption);
    m_detail = line(NeighborSearchSection::detailLine(neighbor, language));
    appFont(m_detail, AppFontStyle::caption);
    TextTone::set(m_detail, TextTone::secondary);
}

QSize NeighborEntry::sizeHint() const { return m_layout->sizeHint(); }

QSize NeighborEntry::minimumSizeHint() const { return m_layout->minimumSize(); }

int NeighborEntry::heightForWidth(int width) const { return m_layout->heightForWidth(width); }

void NeighborEntry::paintEvent(QPaintEvent *)
{
    if (!isEnabled() || !(underMouse() || isDown()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(isDown() ? 0.22 : 0.12);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(path, fill);
}
