#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QWidget>

class QLabel;
class TermInfoButton;

// A section title followed by the information button of its term. The title
// is shown as given (callers translate it).
class TermSectionHeader : public QWidget
{
    Q_OBJECT

public:
    TermSectionHeader(const QString &title, GlossaryTerm term, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_title; }
    TermInfoButton *button() const { return m_button; }

private:
    QLabel *m_title;
    TermInfoButton *m_button;
};
