#pragma once

#include <QWidget>

#include <optional>

class ManualNavigator;
class QTextBrowser;

// The manual window's content: the page of the current language, scrolled to
// the section the navigator asks for.
class ManualView : public QWidget
{
    Q_OBJECT

public:
    explicit ManualView(ManualNavigator *navigator, QWidget *parent = nullptr);
    // Reads the pages from `folder` instead of the resources.
    ManualView(ManualNavigator *navigator, const QString &folder, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }
    // The language of the page last loaded (also when a fallback page was).
    std::optional<QString> loadedLanguage() const { return m_loadedLanguage; }
    int loadCount() const { return m_loadCount; }

private:
    void updatePage();
    void load(const QString &language);

    ManualNavigator *m_navigator;
    QString m_folder;
    QTextBrowser *m_browser;
    std::optional<QString> m_loadedLanguage;
    int m_loadCount = 0;
};
