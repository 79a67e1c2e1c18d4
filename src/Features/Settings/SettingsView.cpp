#include "Features/Settings/SettingsView.h"

#include "Core/Localization/L10n.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Room left on the screen for the window's title bar and the page tabs.
constexpr int reservedHeight = 140;
constexpr int smallestHeight = 240;

QScrollArea *pageFor(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

int neededHeight(QWidget *content, int width)
{
    const int hinted = content->sizeHint().height();
    return content->hasHeightForWidth() ? std::max(hinted, content->heightForWidth(width)) : hinted;
}

} // namespace

SettingsView::SettingsView(BackupStore *backups, QWidget *parent)
    : QWidget(parent), m_tabs(new QTabBar), m_pages(new QStackedWidget),
      m_general(new GeneralSettingsView(backups)), m_appearance(new AppearanceSettingsView)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->addTab(SymbolIcon::icon(QStringLiteral("gearshape")), QString());
    m_tabs->addTab(SymbolIcon::icon(QStringLiteral("paintpalette")), QString());
    auto *texts = new TranslatedTexts(this);
    texts->onRetranslate([this](const QString &language) {
        m_tabs->setTabText(0, L10n::t(QStringLiteral("Allgemein"), language));
        m_tabs->setTabText(1, L10n::t(QStringLiteral("Darstellung"), language));
    });
    layout->addWidget(m_tabs, 0, Qt::AlignHCenter);

    m_pages->addWidget(pageFor(m_general));
    m_pages->addWidget(pageFor(m_appearance));
    layout->addWidget(m_pages);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // A page whose content changes (a text size, a language, a warning
    // line) may change the common height.
    m_general->installEventFilter(this);
    m_appearance->installEventFilter(this);
    fitPages();
}

QScrollArea *SettingsView::page(int index) const { return qobject_cast<QScrollArea *>(m_pages->widget(index)); }

void SettingsView::fitPages()
{
    if (m_fitting)
        return;
    m_fitting = true;
    const int width = AppFont::scaled(contentWidth);
    m_general->setFixedWidth(width);
    m_appearance->setFixedWidth(width);
    const int tallest = std::max(neededHeight(m_general, width), neededHeight(m_appearance, width));
    int limit = AppFont::scaled(largestPageHeight);
    if (const QScreen *shownOn = screen())
        limit = std::min(limit, std::max(shownOn->availableGeometry().height() - reservedHeight, smallestHeight));
    const int height = std::min(tallest, limit);
    // A page that scrolls keeps its width beside its scroll bar.
    const int bar = tallest > height ? page(0)->verticalScrollBar()->sizeHint().width() : 0;
    m_pages->setFixedSize(width + bar, height);
    m_fitting = false;
}

bool SettingsView::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_general || watched == m_appearance) && event->type() == QEvent::LayoutRequest)
        fitPages();
    return QWidget::eventFilter(watched, event);
}
