#include "Features/Shared/BlockSection.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/AppPalette.h"
#include "Features/Shared/BlockLabeledRow.h"
#include "Features/Shared/ColorTheme.h"
#include "Features/Shared/TextTone.h"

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
    m_content = new QVBoxLayout(m_panel);
    m_content->setContentsMargins(12, 12, 12, 12);
    m_content->setSpacing(10);
    m_content->setAlignment(Qt::AlignTop);
    outer->addWidget(m_panel);

    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::colorThemeKey))
            m_panel->update();
    });
}

QColor BlockSection::blockColor() const
{
    const QString themeRaw = AppPreferences::instance().text(
        QLatin1String(AppPreferences::colorThemeKey), QStringLiteral("pastel"));
    return ColorTheme::blockTint(m_category, themeRaw, AppPalette::isDark(palette()));
}

void BlockSection::addWidget(QWidget *widget) { m_content->addWidget(widget); }

QWidget *BlockSection::addRow(QWidget *label, QWidget *value)
{
    auto *row = new BlockLabeledRow(label, value);
    m_content->addWidget(row);
    return row;
}
