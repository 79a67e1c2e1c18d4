#pragma once

#include "Features/Shared/Glossary/InfoPopoverButton.h"

// An information button for a free title and text, both shown unchanged.
class InfoButton : public InfoPopoverButton
{
    Q_OBJECT

public:
    InfoButton(const QString &title, const QString &text, QWidget *parent = nullptr);

    // For a view that shows the texts in a new language; an open popover
    // follows at once.
    void setContent(const QString &title, const QString &text);

protected:
    QString labelTitle() const override { return {}; }
    QString popoverTitle() const override { return m_title; }
    QString popoverText() const override { return m_text; }
    void retranslate() override;

private:
    QString m_title;
    QString m_text;
};
