#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Features/Shared/Widgets/BlockSection.h"

class QPushButton;
class TranslatedTexts;

// The card at the bottom of every wizard page: "Zurück" at the left (the
// mode page has none), "Weiter" at the right. The page decides when
// "Weiter" is enabled.
class StepNavigationRow : public BlockSection
{
    Q_OBJECT

public:
    StepNavigationRow(RouterOSMenuCategory category, bool showsBack, QWidget *parent = nullptr);

    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    void setNextEnabled(bool enabled);

Q_SIGNALS:
    void backClicked();
    void nextClicked();

private:
    TranslatedTexts *m_texts;
    QPushButton *m_back = nullptr;
    QPushButton *m_next;
};
