#pragma once

#include "Features/Shared/Style/ColorTheme.h"

#include <QWidget>

class GlossaryTermsRow;
class QVBoxLayout;

// The right panel while nothing is selected: what the overview shows, what
// it leaves out, the columns and the kinds of connection in their colours.
class LegendView : public QWidget
{
    Q_OBJECT

public:
    explicit LegendView(QWidget *parent = nullptr);

    // The topics that are not in the diagram (German).
    static const QStringList &missingTopics();

    void setTheme(ColorTheme theme);
    GlossaryTermsRow *glossary() const { return m_glossary; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();

    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    GlossaryTermsRow *m_glossary = nullptr;
    ColorTheme m_theme = ColorTheme::pastel;
};
