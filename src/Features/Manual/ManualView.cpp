#include "Features/Manual/ManualView.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Manual/ManualPage.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

ManualView::ManualView(ManualNavigator *navigator, QWidget *parent)
    : ManualView(navigator, QLatin1String(ManualPage::resourceFolder), parent)
{
}

ManualView::ManualView(ManualNavigator *navigator, const QString &folder, QWidget *parent)
    : QWidget(parent), m_navigator(navigator), m_folder(folder), m_browser(new QTextBrowser)
{
    setMinimumSize(640, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setOpenExternalLinks(true);
    m_browser->document()->setDocumentMargin(24);
    layout->addWidget(m_browser);

    connect(m_navigator, &ManualNavigator::pendingAnchorChanged, this, &ManualView::updatePage);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        updatePage();
    });
    updatePage();
}

void ManualView::updatePage()
{
    const QString language = AppPreferences::instance().language();
    if (m_loadedLanguage != language)
        load(language);
    if (const std::optional<QString> anchor = m_navigator->pendingAnchor())
        m_browser->scrollToAnchor(*anchor);
}

void ManualView::load(const QString &language)
{
    const std::optional<QString> path = ManualPage::pathFor(language, m_folder);
    if (!path)
        return;
    const QUrl url = path->startsWith(QLatin1Char(':'))
                         ? QUrl(QStringLiteral("qrc") + *path)
                         : QUrl::fromLocalFile(*path);
    m_browser->setSource(url, QTextDocument::HtmlResource);
    m_loadedLanguage = language;
    ++m_loadCount;
}
