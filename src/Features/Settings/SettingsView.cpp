#include "Features/Settings/SettingsView.h"

#include "Core/Localization/L10n.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Shared/ScreenFittingScrollArea.h"
#include "Features/Shared/SymbolIcon.h"
#include "Features/Shared/TranslatedTexts.h"

#include <QTabBar>
#include <QVBoxLayout>


SettingsView::SettingsView(BackupStore *backups, QWidget *parent)
    : QWidget(parent), m_tabs(new QTabBar), m_pages(new QWidget),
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

    m_general->setFixedWidth(contentWidth);
    m_appearance->setFixedWidth(contentWidth);
    auto *pageLayout = new QVBoxLayout(m_pages);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Only the selected page is in the layout, so the window is exactly as
    // tall as that page.
    // A page taller than the screen scrolls.
    QWidget *generalPage = new ScreenFittingScrollArea(m_general);
    QWidget *appearancePage = new ScreenFittingScrollArea(m_appearance);
    auto showPage = [pageLayout, generalPage, appearancePage](int index) {
        QWidget *shown = index == 0 ? generalPage : appearancePage;
        QWidget *hidden = index == 0 ? appearancePage : generalPage;
        pageLayout->removeWidget(hidden);
        hidden->hide();
        pageLayout->addWidget(shown);
        shown->show();
    };
    connect(m_tabs, &QTabBar::currentChanged, this, showPage);
    showPage(0);
}
