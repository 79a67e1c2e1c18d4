#include "Features/Setup/SetupStepPage.h"

#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

SetupStepPage::SetupStepPage(SetupViewModel *viewModel, RouterOSMenuCategory category, QWidget *parent)
    : CardColumnPage(category, parent), m_viewModel(viewModel)
{
}

StepNavigationRow *SetupStepPage::addNavigationRow(bool showsBack)
{
    m_navigation = new StepNavigationRow(category(), showsBack);
    connect(m_navigation, &StepNavigationRow::backClicked, m_viewModel, &SetupViewModel::goBack);
    connect(m_navigation, &StepNavigationRow::nextClicked, m_viewModel, &SetupViewModel::goNext);
    addToColumn(m_navigation);
    return m_navigation;
}

void SetupStepPage::follow(std::initializer_list<Group> groups, std::function<void()> part)
{
    for (const Group group : groups) {
        connect(m_viewModel, group, this, [this, part] {
            part();
            Q_EMIT refreshed();
        });
    }
    texts().onRetranslate([part](const QString &) { part(); });
}

void SetupStepPage::followValidation(Group validityChanged, bool (SetupViewModel::*isValid)() const)
{
    follow({validityChanged}, [this, isValid] { m_navigation->setNextEnabled((m_viewModel->*isValid)()); });
}
