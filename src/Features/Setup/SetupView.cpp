#include "Features/Setup/SetupView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Setup/FirewallStepView.h"
#include "Features/Setup/LanStepView.h"
#include "Features/Setup/ModeStepView.h"
#include "Features/Setup/ReviewApplyView.h"
#include "Features/Setup/VlanStepView.h"
#include "Features/Setup/WanStepView.h"
#include "Features/Setup/WifiStepView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>

SetupView::SetupView(ConnectionService *connectionService, BackupService backupService, ManualNavigator *navigator,
                     SetupViewModel::BackupOperation createBackup, QWidget *parent)
    : QWidget(parent), m_connection(new ConnectionViewModel(connectionService, this)), m_navigator(navigator),
      m_viewModel(new SetupViewModel(*ConnectionViewModel::routerAccess(connectionService), std::move(backupService), std::move(createBackup), this)),
      m_texts(new TranslatedTexts(this)), m_stack(new QStackedWidget),
      m_placeholder(new ContentUnavailableView(QStringLiteral("network.slash"))), m_wizard(new QWidget),
      m_title(new QLabel), m_cancel(new ActivityButton)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    m_texts->bind(m_placeholder->title(), QStringLiteral("Nicht verbunden"));
    m_texts->bind(m_placeholder->description(),
                  QStringLiteral("Verbinde dich zuerst im Tab \"Verbinden\" mit deinem Router."));
    m_stack->addWidget(m_placeholder);

    m_wizardLayout = new QVBoxLayout(m_wizard);
    m_wizardLayout->setContentsMargins(0, 0, 0, 0);
    m_wizardLayout->setSpacing(0);
    auto *titleBar = new QWidget;
    m_titleRow = new QHBoxLayout(titleBar);
    m_titleRow->setContentsMargins(20, 12, 12, 0);
    m_title->setTextFormat(Qt::PlainText);
    appFont(m_title, AppFontStyle::title3, QFont::DemiBold);
    m_titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    m_titleRow->addStretch(1);
    m_cancel->setProminent(true);
    connect(m_cancel, &QPushButton::clicked, this, &SetupView::confirmCancel);
    m_titleRow->addWidget(m_cancel, 0, Qt::AlignVCenter);
    m_wizardLayout->addWidget(titleBar);
    m_stack->addWidget(m_wizard);

    m_interfaces = m_connection->interfaces();
    connect(m_connection, &ConnectionViewModel::routerDetailsChanged, this, [this] {
        if (m_connection->interfaces() != m_interfaces) {
            m_interfaces = m_connection->interfaces();
            m_viewModel->prepareDefaults(configurableInterfaces());
            // The pickers of the page shown offer the new list.
            m_pageStep.reset();
        }
        refresh();
    });
    connect(m_connection, &ConnectionViewModel::credentialsChanged, this, &SetupView::refresh);
    // The page of the step, and "Abbrechen" closed while a run goes on.
    connect(m_viewModel, &SetupViewModel::stepChanged, this, &SetupView::refresh);
    connect(m_viewModel, &SetupViewModel::applyChanged, this, &SetupView::refresh);
    m_texts->onRetranslate([this](const QString &) { retitle(); });
    refresh();
}

QList<NetworkInterface> SetupView::configurableInterfaces() const
{
    return SetupViewModel::configurableInterfaces(m_connection->interfaces());
}

QWidget *SetupView::cancelButton() const { return m_cancel; }

void SetupView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_viewModel->prepareDefaults(configurableInterfaces());
}

void SetupView::refresh()
{
    const bool connected = m_connection->hasCredentials();
    m_stack->setCurrentWidget(connected ? static_cast<QWidget *>(m_wizard) : m_placeholder);
    if (connected && m_pageStep != m_viewModel->step())
        showPage();
    m_cancel->setEnabled(!m_viewModel->isApplying());
}

void SetupView::showPage()
{
    // The old page may be the sender of the click that moved the wizard on.
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    if (m_help) {
        m_help->hide();
        m_help->deleteLater();
    }
    const QList<NetworkInterface> interfaces = configurableInterfaces();
    // A page may change the view model while it is built (the LAN page
    // starts its checks): the step is taken first.
    m_pageStep = m_viewModel->step();
    SetupStepPage *page = nullptr;
    switch (m_viewModel->step()) {
    case SetupStep::mode: page = new ModeStepView(m_viewModel); break;
    case SetupStep::wan: page = new WanStepView(m_viewModel, interfaces); break;
    case SetupStep::lan: page = new LanStepView(m_viewModel, interfaces); break;
    case SetupStep::vlan: page = new VlanStepView(m_viewModel, interfaces); break;
    case SetupStep::wifi: page = new WifiStepView(m_viewModel); break;
    case SetupStep::firewall: page = new FirewallStepView(m_viewModel); break;
    case SetupStep::review: page = new ReviewApplyView(m_viewModel, m_connection->credentials()); break;
    }
    m_page = page;
    connect(page, &SetupStepPage::titleChanged, this, &SetupView::retitle);
    m_wizardLayout->addWidget(page, 1);
    page->show();
    if (!page->helpAnchor().isEmpty()) {
        m_help = new ManualHelpButton(page->helpAnchor(), m_navigator);
        m_titleRow->insertWidget(2, m_help, 0, Qt::AlignVCenter);
    }
    retitle();
}

void SetupView::retitle()
{
    const QString language = AppPreferences::instance().language();
    m_cancel->setIdle(QString(), L10n::t(QStringLiteral("Abbrechen"), language));
    if (m_page)
        m_title->setText(L10n::t(m_page->titleSource(), language));
}

void SetupView::confirmCancel()
{
    if (m_viewModel->isApplying())
        return;
    const QString language = AppPreferences::instance().language();
    m_cancelConfirmation = AlertBox::confirm(
        this, L10n::t(QStringLiteral("Einrichten abbrechen?"), language),
        L10n::t(QStringLiteral("Alle in diesem Assistenten eingegebenen Werte gehen verloren."), language),
        L10n::t(QStringLiteral("Abbrechen"), language), L10n::t(QStringLiteral("Weiter ausfüllen"), language), true,
        [self = QPointer<SetupView>(this)] {
            if (self)
                self->m_viewModel->resetToInitialState();
        });
}
