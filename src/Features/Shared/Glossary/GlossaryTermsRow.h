#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QList>
#include <QWidget>

class FlowLayout;
class QLabel;
class TermInfoButton;

// "Begriffe erklärt:" above a wrapping line of titled term buttons.
class GlossaryTermsRow : public QWidget
{
    Q_OBJECT

public:
    explicit GlossaryTermsRow(const QList<GlossaryTerm> &terms, QWidget *parent = nullptr);

    QLabel *caption() const { return m_caption; }
    FlowLayout *flow() const { return m_flow; }
    QList<TermInfoButton *> buttons() const { return m_buttons; }

private:
    void retranslate();

    QLabel *m_caption;
    FlowLayout *m_flow;
    QList<TermInfoButton *> m_buttons;
};
