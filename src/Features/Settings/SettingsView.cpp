#include "Features/Settings/SettingsView.h"

#include "Core/Localization/L10n.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Shared/SymbolIcon.h"
#include "Features/Shared/TranslatedTexts.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A stack as tall as its current page at the settings width, so the window
// grows and shrinks with the selected tab.
class CurrentPageStack : public QStackedWidget
{
public:
    QSize sizeHint() const override
    {
        QWidget *page = currentWidget();
        if (!page)
            return {SettingsView::contentWidth, 0};
        const int height = page->hasHeightForWidth() ? page->heightForWidth(SettingsView::contentWidth)
                                                     : page->sizeHint().height();
        return {SettingsView::contentWidth, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override
    {
        // Texts that change (language, text size) change the page's height.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QStackedWidget::event(event);
    }
};

} // namespace

SettingsView::SettingsView(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabBar), m_pages(new CurrentPageStack),
      m_general(new GeneralSettingsView), m_appearance(new AppearanceSettingsView)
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

    m_general->setFixedWidth(contentWidth);
    m_appearance->setFixedWidth(contentWidth);
    m_pages->addWidget(m_general);
    m_pages->addWidget(m_appearance);
    layout->addWidget(m_pages);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        m_pages->updateGeometry();
    });
}
