#include "Features/Shared/Widgets/BlockSection.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/BlockLabeledRow.h"
#include "Features/Shared/Style/ColorTheme.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The tinted, rounded panel behind a card's content.
class BlockPanel : public QWidget
{
public:
    explicit BlockPanel(BlockSection *section) : QWidget(section), m_section(section) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(path, m_section->blockColor());
    }

private:
    BlockSection *m_section;
};

// The panel's content, kept at the top of a panel taller than it. Qt aligns
// a layout by its size hint, which for wrapping texts can be shorter than
// the height they need at the panel's width: the hint says what they need
// at the width last laid out.
class ContentLayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;

    QSize sizeHint() const override
    {
        QSize hint = QVBoxLayout::sizeHint();
        if (m_width > 0 && hasHeightForWidth())
            hint.setHeight(std::max(hint.height(), heightForWidth(m_width)));
        return hint;
    }

    void setGeometry(const QRect &rect) override
    {
        if (rect.width() != m_width) {
            m_width = rect.width();
            invalidate();
        }
        QVBoxLayout::setGeometry(rect);
    }

private:
    int m_width = 0;
};

} // namespace

BlockSection::BlockSection(std::optional<RouterOSMenuCategory> category, QWidget *header,
                           QWidget *parent)
    : QWidget(parent), m_category(category)
{
    build(header);
}

BlockSection::BlockSection(std::optional<RouterOSMenuCategory> category, const QString &headerText,
                           QWidget *parent)
    : QWidget(parent), m_category(category)
{
    m_headerLabel = new QLabel(headerText);
    m_headerLabel->setTextFormat(Qt::PlainText);
    m_headerLabel->setWordWrap(true);
    build(m_headerLabel);
}

void BlockSection::build(QWidget *header)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);

    m_header = header;
    if (header) {
        appFont(header, AppFontStyle::body);
        TextTone::set(header, TextTone::secondary);
        auto *headerRow = new QHBoxLayout;
        headerRow->setContentsMargins(4, 0, 0, 0);
        headerRow->addWidget(header);
        outer->addLayout(headerRow);
    }

    m_panel = new BlockPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_content = new ContentLayout(m_panel);
    m_content->setContentsMargins(12, 12, 12, 12);
    m_content->setSpacing(10);
    m_content->setAlignment(Qt::AlignTop);
    outer->addWidget(m_panel);

    AppPreferences::instance().onChange(AppPreferences::colorTheme, this, [this] {
        m_panel->update();
    });
}

QColor BlockSection::blockColor() const
{
    const QString themeRaw = AppPreferences::instance().get(AppPreferences::colorTheme);
    return ColorTheme::blockTint(m_category, themeRaw, AppPalette::isDark(palette()));
}

void BlockSection::addWidget(QWidget *widget) { m_content->addWidget(widget); }

QWidget *BlockSection::addRow(QWidget *label, QWidget *value)
{
    auto *row = new BlockLabeledRow(label, value);
    m_content->addWidget(row);
    return row;
}
