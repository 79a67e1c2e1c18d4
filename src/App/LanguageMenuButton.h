#pragma once

#include <QToolButton>

// The toolbar's language menu: its label is the flag of the current
// language; each entry stores its code in "appLanguage".
class LanguageMenuButton : public QToolButton
{
    Q_OBJECT

public:
    explicit LanguageMenuButton(QWidget *parent = nullptr);

private:
    void refresh();
};
