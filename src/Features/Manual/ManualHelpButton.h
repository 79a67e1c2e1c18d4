#pragma once

#include <QToolButton>

class ManualNavigator;

// The "questionmark.circle" button a screen places with its manual anchor:
// it opens the manual window at that section.
class ManualHelpButton : public QToolButton
{
    Q_OBJECT

public:
    ManualHelpButton(const QString &anchor, ManualNavigator *navigator, QWidget *parent = nullptr);

    QString anchor() const { return m_anchor; }

private:
    void retranslate();

    QString m_anchor;
    ManualNavigator *m_navigator;
};
