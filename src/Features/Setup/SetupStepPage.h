#pragma once

#include "Features/Shared/Widgets/CardColumnPage.h"

#include <QString>

#include <functional>
#include <initializer_list>

class SetupViewModel;
class StepNavigationRow;

// One page of the setup wizard: a column of cards tinted for the page's
// menu category (CardColumnPage). The setup tab shows the page's title and
// help button above it. A page shows each part of it from the view model
// when the groups of the view model that part shows change (follow), and
// writes its answers straight into it.
class SetupStepPage : public CardColumnPage
{
    Q_OBJECT

public:
    // A group's signal of the view model (SetupViewModel::wanChanged …).
    using Group = void (SetupViewModel::*)();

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
    // A part of the page was shown again after a signal of the view model
    // it follows.
    void refreshed();

protected:
    // The row of "Zurück" and "Weiter" at the end; both call the view model.
    StepNavigationRow *addNavigationRow(bool showsBack = true);
    // Shows `part` now, again after each signal of `groups` and after a
    // change of language. Call once the part's widgets are made.
    void follow(std::initializer_list<Group> groups, std::function<void()> part);
    // "Weiter" is enabled while `isValid` (a SetupViewModel::…StepIsValid)
    // holds; `validityChanged` is its signal.
    void followValidation(Group validityChanged, bool (SetupViewModel::*isValid)() const);

private:
    SetupViewModel *m_viewModel;
    StepNavigationRow *m_navigation = nullptr;
};
