#pragma once

#include "Features/Shared/CardColumnPage.h"

#include <QString>

class SetupViewModel;
class StepNavigationRow;

// One page of the setup wizard: a column of cards tinted for the page's
// menu category (CardColumnPage). The setup tab shows the page's title and
// help button above it. A page reads the view model on every change
// (refresh) and writes its answers straight into it.
class SetupStepPage : public CardColumnPage
{
    Q_OBJECT

public:
    SetupStepPage(SetupViewModel *viewModel, RouterOSMenuCategory category, QWidget *parent = nullptr);

    // German; the setup tab translates it.
    virtual QString titleSource() const = 0;
    // The manual's anchor of the page, or empty for none.
    virtual QString helpAnchor() const { return {}; }

    SetupViewModel *viewModel() const { return m_viewModel; }
    StepNavigationRow *navigationRow() const { return m_navigation; }

Q_SIGNALS:
    // The title depends on the view model on some pages.
    void titleChanged();

protected:
    // Shows the view model's state; called after every change.
    virtual void refresh() = 0;

    // The row of "Zurück" and "Weiter" at the end; both call the view model.
    StepNavigationRow *addNavigationRow(bool showsBack = true);
    // Connects refresh() to the view model; call at the end of the constructor.
    void startRefreshing();

private:
    SetupViewModel *m_viewModel;
    StepNavigationRow *m_navigation = nullptr;
};
