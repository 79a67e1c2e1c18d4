#include "Features/Wizard/Steps/Setup/SetupStepPage.h"

#include "Features/Shared/TranslatedTexts.h"
#include "Features/Wizard/Steps/Setup/SetupViewModel.h"
#include "Features/Wizard/Steps/Setup/StepNavigationRow.h"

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

void SetupStepPage::startRefreshing()
{
    connect(m_viewModel, &SetupViewModel::changed, this, &SetupStepPage::refresh);
    texts().onRetranslate([this](const QString &) { refresh(); });
}
