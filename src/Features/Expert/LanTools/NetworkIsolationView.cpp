#include "Features/Expert/LanTools/NetworkIsolationView.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/LanTools/IsolationRowsModel.h"
#include "Features/Expert/LanTools/IsolationRowsView.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/PlannedCommandsList.h"
#include "Features/Shared/Forms/PlannedCommandsModel.h"

#include <QLabel>
#include <QVBoxLayout>

NetworkIsolationView::NetworkIsolationView(NetworkIsolationViewModel *viewModel, QWidget *parent)
    : LanToolPage(viewModel, RouterOSMenuCategory::tools, parent), m_viewModel(viewModel),
      m_loading(new BusyIndicator), m_rowsModel(new IsolationRowsModel(this)),
      m_rowsView(new IsolationRowsView(m_rowsModel)), m_previewModel(new PlannedCommandsModel(this)),
      m_previewList(new PlannedCommandsList(m_previewModel))
{
    BlockSection *intro = addIntroCard(QStringLiteral("Netzwerke isolieren"),
                 QStringLiteral("Ein markiertes Netzwerk (Interface) wird von jedem anderen hier gelisteten Netzwerk "
                                "getrennt (beide Richtungen). Die WAN-Schnittstelle (Internetzugang) wird nie mit "
                                "isoliert und erscheint deshalb nicht in der Liste."));
    auto *order = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    order->setTone(TextTone::warning);
    order->setWordWrap(true);
    appFont(order->textLabel(), AppFontStyle::caption);
    texts().bind(order->textLabel(),
                 QStringLiteral("Neue Regeln landen am Ende der Filter-Liste — eine bereits vorhandene, weiter oben "
                                "stehende \"accept\"-Regel kann eine Isolations-Regel unerreichbar machen. Bei Bedarf "
                                "danach unter \"Filter-Regeln\" die Reihenfolge prüfen."));
    intro->addWidget(order);

    m_networks = addCard(QStringLiteral("Zu isolierende Netzwerke"));
    m_networks->contentLayout()->addWidget(m_loading, 0, Qt::AlignLeft);
    // Beside the rows it kept: the rows are what the router had before.
    m_loadError = captionLabel(TextTone::error);
    m_networks->addWidget(m_loadError);
    m_empty = captionLabel(TextTone::secondary);
    m_networks->addWidget(m_empty);
    m_networks->addWidget(m_rowsView);
    connect(m_rowsView, &IsolationRowsView::toggleRequested, m_viewModel, &NetworkIsolationViewModel::toggle);

    m_preview = addCard(QStringLiteral("Wird angewendet"));
    m_preview->addWidget(m_previewList);

    addOutcomeAndAction({QStringLiteral("Isolation läuft"), QStringLiteral("Das wurde angewendet"),
                         QStringLiteral("Isolation angewendet.")},
                        QStringLiteral("shield.lefthalf.filled"), QStringLiteral("Anwenden"), QString());
    // Above the button, in the action card.
    m_markHint = captionLabel(TextTone::secondary);
    texts().bind(m_markHint, QStringLiteral("Mindestens ein Netzwerk markieren, um es von allen anderen zu trennen."));
    actionCard()->contentLayout()->insertWidget(0, m_markHint);
    startRefreshing();
}

void NetworkIsolationView::refreshTool(Part part, const QString &language)
{
    const NetworkIsolationViewModel &model = *m_viewModel;
    switch (part) {
    case Part::change:
        m_rowsView->setEnabled(!model.isApplying());
        return;
    case Part::choices:
        refreshRows(language);
        return;
    case Part::plan: {
        const QList<RouterOSCommand> pending = model.pendingCommands();
        m_preview->setVisible(!pending.isEmpty());
        m_previewModel->setLanguage(language);
        m_previewModel->setCommands(pending);
        m_markHint->setVisible(pending.isEmpty());
        return;
    }
    case Part::check:
        return;
    }
}

void NetworkIsolationView::refreshRows(const QString &language)
{
    const NetworkIsolationViewModel &model = *m_viewModel;
    const bool loading = model.isLoading();
    m_loading->setVisible(loading);
    m_loadError->setVisible(!loading && model.loadError().has_value());
    m_loadError->setText(L10n::t(model.loadError().value_or(QString()), language));
    const bool empty = !loading && !model.loadError() && model.interfaces().isEmpty();
    m_empty->setVisible(empty);
    m_empty->setText(L10n::t(QStringLiteral("Keine Einträge unter"), language) + QStringLiteral(" /interface."));
    m_rowsModel->setRows(model.interfaces());
    m_rowsView->setVisible(!loading && !model.interfaces().isEmpty());
    m_rowsView->fitRows();
}

bool NetworkIsolationView::canPressAction() const
{
    return !m_viewModel->pendingCommands().isEmpty() && !m_viewModel->isApplying();
}

void NetworkIsolationView::pressAction() { m_viewModel->apply(); }

void NetworkIsolationView::startLoading() { m_viewModel->load(); }
