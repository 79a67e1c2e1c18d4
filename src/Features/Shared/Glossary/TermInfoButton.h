#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"
#include "Features/Shared/Glossary/InfoPopoverButton.h"

// The information button of a glossary term: its popover explains the term
// in the language of the "appLanguage" preference.
class TermInfoButton : public InfoPopoverButton
{
    Q_OBJECT

public:
    TermInfoButton(GlossaryTerm term, bool showsTitle, QWidget *parent = nullptr);

    GlossaryTerm term() const { return m_term; }

protected:
    QString labelTitle() const override;
    QString popoverTitle() const override;
    QString popoverText() const override;
    void retranslate() override;

private:
    GlossaryTerm m_term;
};
