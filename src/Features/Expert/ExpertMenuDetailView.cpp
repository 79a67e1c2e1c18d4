#include "Features/Expert/ExpertMenuDetailView.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/RouterPackage.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertItemDelegate.h"
#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Expert/ExpertItemFilterModel.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertItemRows.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/MQTTPublishView.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlockBanner.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString language() { return AppPreferences::instance().language(); }

QLabel *wrappingLabel(TextTone::Tone tone, const AppFontStyle &style = AppFontStyle::body)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    appFont(label, style);
    TextTone::set(label, tone);
    return label;
}

} // namespace

QString ExpertMenuDetailView::helpAnchor(const QString &menuPath)
{
    QString path = menuPath;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return QStringLiteral("schema-") + path.replace(QLatin1Char(' '), QLatin1Char('-'));
}

ExpertMenuDetailView::ExpertMenuDetailView(ExpertViewModel *viewModel, const RouterOSMenuSchema &schema,
                                           ManualNavigator *navigator, QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel), m_schema(schema), m_texts(new TranslatedTexts(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    column->addWidget(buildDescription(navigator));
    m_banner = new DeviceModeUnlockBanner(
        viewModel->hotspotUnlock(), QStringLiteral("Hotspot ist auf diesem Router gesperrt (Device-Mode)"),
        QStringLiteral("RouterOS startet Hotspot-Server hier nicht, weil der Device-Mode des Routers Hotspot "
                       "ausschließt (ab Werk auf Heimroutern wie dem hAP lite). Freischalten geht nur mit einer "
                       "Bestätigung am Gerät: Nach \"Hotspot freischalten…\" innerhalb von 5 Minuten den "
                       "Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen. Der Router "
                       "startet danach neu, die übrige Konfiguration bleibt unverändert."),
        QStringLiteral("Hotspot freischalten…"), QStringLiteral("Hotspot freischalten?"));
    column->addWidget(m_banner);
    column->addWidget(buildItemBlock(), 1);

    // Each group redraws its part: the items the list and the buttons that
    // need items, a write the progress and the buttons, the form and the
    // removal their sheets, MQTT its error and the publish sheet.
    connect(viewModel, &ExpertViewModel::itemsChanged, this, [this] {
        refreshItems();
        refreshHeader();
        refreshPublishSheet();
    });
    connect(viewModel, &ExpertViewModel::changeStateChanged, this, &ExpertMenuDetailView::refreshHeader);
    connect(viewModel, &ExpertViewModel::formChanged, this, [this] {
        // The header shows a write's progress and error only while no form
        // is open: it changes with the form's opening and closing alone.
        if (m_viewModel && m_viewModel->editingItem().has_value() != m_showsForm)
            refreshHeader();
        refreshEditSheet();
    });
    connect(viewModel, &ExpertViewModel::removalChanged, this, &ExpertMenuDetailView::refreshRemoval);
    connect(viewModel, &ExpertViewModel::mqttChanged, this, [this] {
        refreshActionError();
        refreshPublishSheet();
    });
    m_texts->onRetranslate([this](const QString &) {
        refresh();
        m_list->viewport()->update();
    });
}

ExpertMenuDetailView::~ExpertMenuDetailView()
{
    // Sheets belong to the window; they must not outlive the pane.
    delete m_editSheet.data();
    delete m_publishSheet.data();
    delete m_removalBox.data();
}

ExpertItemEditView *ExpertMenuDetailView::editSheet() const { return m_editSheet; }
MQTTPublishView *ExpertMenuDetailView::publishSheet() const { return m_publishSheet; }
QMessageBox *ExpertMenuDetailView::removalConfirmation() const { return m_removalBox; }

QWidget *ExpertMenuDetailView::buildDescription(ManualNavigator *navigator)
{
    auto *block = new BlockSection(m_schema.category, static_cast<QWidget *>(nullptr));
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    auto *title = wrappingLabel(TextTone::primary, AppFontStyle::title2);
    appFont(title, AppFontStyle::title2, QFont::Bold);
    m_texts->bind(title, m_schema.displayName);
    title->setTextFormat(Qt::PlainText);
    top->addWidget(title, 1);
    top->addWidget(new ManualHelpButton(helpAnchor(m_schema.menuPath), navigator), 0, Qt::AlignTop);
    block->contentLayout()->addLayout(top);

    QLabel *category = wrappingLabel(TextTone::secondary, AppFontStyle::caption);
    m_texts->bind(category, m_schema.category.rawValue());
    block->addWidget(category);
    if (!m_schema.explanation.isEmpty()) {
        QLabel *explanation = wrappingLabel(TextTone::primary);
        m_texts->bind(explanation, m_schema.explanation);
        block->addWidget(explanation);
    }
    if (m_schema.warning) {
        auto *warning = new IconLabel(QStringLiteral("exclamationmark.triangle"));
        appFont(warning->textLabel(), AppFontStyle::caption);
        warning->setTone(TextTone::warning);
        warning->setWordWrap(true);
        const QString source = *m_schema.warning;
        m_texts->onRetranslate([warning, source](const QString &language) { warning->setText(L10n::t(source, language)); });
        block->addWidget(warning);
    }
    return block;
}

QWidget *ExpertMenuDetailView::buildItemBlock()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_blockTitle = new QLabel;
    m_blockTitle->setTextFormat(Qt::PlainText);
    m_texts->bind(m_blockTitle, m_schema.isSingleton ? QStringLiteral("Einstellungen") : QStringLiteral("Einträge"));
    row->addWidget(m_blockTitle);
    m_progressSpinner = new BusyIndicator(BusyIndicator::Size::small);
    row->addWidget(m_progressSpinner);
    m_progressText = new QLabel;
    m_progressText->setTextFormat(Qt::PlainText);
    appFont(m_progressText, AppFontStyle::caption);
    row->addWidget(m_progressText);
    row->addStretch(1);

    const auto headerButton = [this, row](const QString &source) {
        auto *button = new QPushButton;
        m_texts->bind(button, source);
        row->addWidget(button);
        return button;
    };
    if (m_schema.menuPath == ExpertItemRows::brokersMenuPath) {
        m_publishButton = headerButton(QStringLiteral("Nachricht senden…"));
        connect(m_publishButton, &QPushButton::clicked, this, [this] {
            m_sentNote->hide();
            m_viewModel->setPublishingMQTT(true);
        });
    }
    if (m_schema.menuPath == ExpertItemRows::receivedMenuPath) {
        m_refreshButton = headerButton(QStringLiteral("Aktualisieren"));
        connect(m_refreshButton, &QPushButton::clicked, this, [this] {
            auto task = m_viewModel->reloadItems();
            Q_UNUSED(task);
        });
        m_clearButton = headerButton(QStringLiteral("Leeren"));
        connect(m_clearButton, &QPushButton::clicked, this, [this] {
            auto task = m_viewModel->runMQTT(QStringLiteral("clear"), {}, m_schema.menuPath);
            Q_UNUSED(task);
        });
    }
    if (ExpertItemRows::offersNewItem(m_schema)) {
        m_newButton = headerButton(QStringLiteral("Neu hinzufügen"));
        connect(m_newButton, &QPushButton::clicked, this, [this] { m_viewModel->startNewItem(); });
    }

    auto *block = new BlockSection(m_schema.category, header);
    block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    block->panel()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    block->contentLayout()->setAlignment(Qt::Alignment());
    m_actionError = wrappingLabel(TextTone::error);
    block->addWidget(m_actionError);
    m_sentNote = new IconLabel(QStringLiteral("checkmark.circle.fill"));
    m_sentNote->setTone(TextTone::success);
    m_sentNote->setWordWrap(true);
    m_sentNote->hide();
    block->addWidget(m_sentNote);
    m_applyError = wrappingLabel(TextTone::error);
    block->addWidget(m_applyError);

    m_content = new QStackedWidget;
    m_loading = new BusyIndicator;
    auto *loadingPage = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->addWidget(m_loading, 0, Qt::AlignHCenter | Qt::AlignTop);
    loadingLayout->addStretch(1);
    m_content->addWidget(loadingPage);

    m_errorPage = new QWidget;
    auto *errorLayout = new QVBoxLayout(m_errorPage);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_loadError = wrappingLabel(TextTone::error);
    errorLayout->addWidget(m_loadError);
    m_installButton = new QPushButton;
    m_texts->bindToolTip(m_installButton, QStringLiteral("Öffnet Experte > Pakete mit diesem Paket vorgemerkt. "
                                                         "Installiert wird erst nach deiner Bestätigung."));
    errorLayout->addWidget(m_installButton, 0, Qt::AlignLeft);
    errorLayout->addStretch(1);
    connect(m_installButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> package = RouterPackage::requiredPackage(m_schema.menuPath))
            m_viewModel->setRequestedPackage(package);
    });
    m_content->addWidget(m_errorPage);

    auto *emptyPage = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    m_empty = wrappingLabel(TextTone::secondary);
    emptyLayout->addWidget(m_empty);
    emptyLayout->addStretch(1);
    m_content->addWidget(emptyPage);

    m_listPage = new QWidget;
    auto *listLayout = new QVBoxLayout(m_listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(8);
    m_model = new ExpertItemListModel(m_schema, this);
    m_shown = new ExpertItemFilterModel(m_model, this);
    if (m_model->isReceivedList()) {
        m_filter = new QLineEdit;
        m_filter->setClearButtonEnabled(true);
        m_texts->onRetranslate([this](const QString &language) {
            m_filter->setPlaceholderText(L10n::t(QStringLiteral("Filter nach Topic oder Inhalt, z.B. tele/"), language));
        });
        connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_shown->setReceivedFilter(text);
            refreshCount();
        });
        listLayout->addWidget(m_filter);
        m_count = wrappingLabel(TextTone::secondary, AppFontStyle::caption);
        listLayout->addWidget(m_count);
    }
    m_list = new QListView;
    m_list->setModel(m_shown);
    m_delegate = new ExpertItemDelegate(m_list);
    m_delegate->setOpensForm(ExpertItemRows::opensForm(m_schema));
    m_delegate->setRemovalLogsOut(m_schema.isReadOnlyList);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(500);
    // Rows of one height are laid out from the size of one: the view then
    // does not ask the delegate for each of tens of thousands. The items
    // know it before they tell a change, a row changed in part too; the
    // list lays its rows out after it.
    const auto followRowHeights = [this] { m_list->setUniformItemSizes(m_model->rowsShareOneHeight()); };
    connect(m_model, &QAbstractItemModel::modelReset, m_list, followRowHeights);
    connect(m_model, &QAbstractItemModel::rowsInserted, m_list, followRowHeights);
    connect(m_model, &QAbstractItemModel::rowsRemoved, m_list, followRowHeights);
    connect(m_model, &QAbstractItemModel::dataChanged, m_list, followRowHeights);
    m_list->setMinimumHeight(160);
    m_list->setAccessibleName(QStringLiteral("items"));
    connect(m_delegate, &ExpertItemDelegate::rowPressed, this, [this](const QModelIndex &index) {
        m_viewModel->startEditing(m_shown->itemAt(index.row()));
    });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) {
        if (ExpertItemRows::opensForm(m_schema))
            m_viewModel->startEditing(m_shown->itemAt(index.row()));
    });
    connect(m_delegate, &ExpertItemDelegate::removePressed, this, [this](const QModelIndex &index) {
        m_viewModel->setPendingRemoval(m_shown->itemAt(index.row()));
    });
    connect(m_delegate, &ExpertItemDelegate::brokerPressed, this, &ExpertMenuDetailView::toggleBroker);
    listLayout->addWidget(m_list, 1);
    m_content->addWidget(m_listPage);
    block->contentLayout()->addWidget(m_content, 1);
    return block;
}

void ExpertMenuDetailView::toggleBroker(const QModelIndex &index)
{
    const RouterOSMenuItem broker = m_shown->itemAt(index.row());
    const bool connected = ExpertItemRows::isSet(broker, QStringLiteral("connected"));
    auto task = m_viewModel->runMQTT(connected ? QStringLiteral("disconnect") : QStringLiteral("connect"),
                                     {{QStringLiteral("broker"), broker.value(QStringLiteral("name"))}},
                                     QString(ExpertItemRows::mqttMenuPath));
    Q_UNUSED(task);
}

void ExpertMenuDetailView::refresh()
{
    if (!m_viewModel)
        return;
    refreshItems();
    refreshHeader();
    refreshActionError();
    refreshEditSheet();
    refreshPublishSheet();
    refreshRemoval();
}

void ExpertMenuDetailView::refreshHeader()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    const QString lang = language();
    m_showsForm = vm.editingItem().has_value();
    const bool showProgress = vm.isApplying() && !m_showsForm;
    m_progressSpinner->setVisible(showProgress);
    m_progressText->setVisible(showProgress);
    m_progressText->setText(L10n::t(vm.applyStep().value_or(ExpertViewModel::removeStep()), lang));
    if (m_publishButton)
        m_publishButton->setEnabled(!vm.items().isEmpty() && !vm.isApplying());
    if (m_refreshButton)
        m_refreshButton->setEnabled(!vm.isLoading());
    if (m_clearButton)
        m_clearButton->setEnabled(!vm.items().isEmpty() && !vm.isApplying());
    if (m_delegate->isBusy() != vm.isApplying()) {
        m_delegate->setBusy(vm.isApplying());
        m_list->viewport()->update();
    }
    // A failed removal is shown here; a failed save shows in the form.
    const bool removalFailed = vm.applyError() && !m_showsForm;
    m_applyError->setVisible(removalFailed);
    m_applyError->setText(L10n::t(vm.applyError().value_or(QString()), lang));
}

void ExpertMenuDetailView::refreshActionError()
{
    if (!m_viewModel)
        return;
    const std::optional<QString> &error = m_viewModel->actionError();
    m_actionError->setVisible(error.has_value());
    m_actionError->setText(L10n::t(error.value_or(QString()), language()));
}

void ExpertMenuDetailView::refreshItems()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    const QString lang = language();
    if (vm.isLoading()) {
        m_content->setCurrentIndex(0);
    } else if (vm.loadError()) {
        m_content->setCurrentWidget(m_errorPage);
        m_loadError->setText(L10n::t(*vm.loadError(), lang));
        const std::optional<QString> package = RouterPackage::requiredPackage(m_schema.menuPath);
        const bool offersInstall = *vm.loadError() == ExpertViewModel::missingMenuText() && package;
        m_installButton->setVisible(offersInstall);
        if (package)
            m_installButton->setText(L10n::t(QStringLiteral("Paket installieren:"), lang) + QLatin1Char(' ')
                                     + *package + QStringLiteral("…"));
    } else if (vm.items().isEmpty()) {
        m_content->setCurrentIndex(2);
        m_empty->setText(L10n::t(QStringLiteral("Keine Einträge unter"), lang) + QLatin1Char(' ')
                         + m_schema.menuPath + QLatin1Char('.'));
    } else {
        m_content->setCurrentWidget(m_listPage);
    }
    // Only the rows that changed are told to the list.
    m_model->setItems(vm.items());
    refreshCount();
}

void ExpertMenuDetailView::refreshCount()
{
    if (!m_count)
        return;
    const bool more = m_shown->matchingCount() > ExpertItemRows::receivedShownCount;
    m_count->setVisible(more);
    m_count->setText(L10n::t(QStringLiteral("Neueste 100 von"), language()) + QLatin1Char(' ')
                     + QString::number(m_shown->matchingCount()));
}

void ExpertMenuDetailView::refreshEditSheet()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    if (vm.editingItem() && !m_editSheet) {
        m_editSheet = new ExpertItemEditView(m_viewModel, m_schema, vm.isEditingNewItem(), window());
        m_editSheet->open();
    } else if (!vm.editingItem() && m_editSheet) {
        m_editSheet->close();
        m_editSheet->deleteLater();
        m_editSheet.clear();
    }
}

void ExpertMenuDetailView::refreshPublishSheet()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    // Only the brokers' own list opens the sheet, over the window it is in,
    // with the brokers it shows.
    if (vm.isPublishingMQTT() && !m_publishSheet && m_publishButton && !vm.items().isEmpty()) {
        m_publishSheet = new MQTTPublishView(m_viewModel, ExpertItemRows::brokerNames(vm.items()), window());
        // However it closes (its own button, Escape, after sending), the
        // next "Nachricht senden…" opens it again.
        connect(m_publishSheet, &QDialog::finished, this, [this] {
            if (m_viewModel)
                m_viewModel->setPublishingMQTT(false);
        });
        connect(m_publishSheet, &MQTTPublishView::sent, this, [this](const QString &topic) {
            m_sentNote->setText(L10n::t(QStringLiteral("Nachricht gesendet, Topic:"), language()) + QLatin1Char(' ')
                                + topic);
            m_sentNote->show();
        });
        m_publishSheet->open();
    } else if (m_publishSheet && !vm.items().isEmpty()) {
        m_publishSheet->setBrokers(ExpertItemRows::brokerNames(vm.items()));
    }
    if (!vm.isPublishingMQTT() && m_publishSheet) {
        m_publishSheet->close();
        m_publishSheet->deleteLater();
        m_publishSheet.clear();
    }
}

void ExpertMenuDetailView::refreshRemoval()
{
    if (m_viewModel && m_viewModel->pendingRemoval() && !m_removalBox)
        askForRemoval();
}

void ExpertMenuDetailView::askForRemoval()
{
    const RouterOSMenuItem item = *m_viewModel->pendingRemoval();
    const QString lang = language();
    const bool logsOut = m_schema.isReadOnlyList;
    const QPointer<ExpertViewModel> viewModel = m_viewModel;
    m_removalBox = AlertBox::confirm(
        this, L10n::t(logsOut ? QStringLiteral("Gerät wirklich abmelden?") : QStringLiteral("Eintrag wirklich löschen?"), lang),
        ExpertItemRows::rowLabel(m_schema, item),
        L10n::t(logsOut ? QStringLiteral("Abmelden") : QStringLiteral("Löschen"), lang),
        L10n::t(QStringLiteral("Abbrechen"), lang), true,
        [viewModel, item] {
            if (viewModel) {
                auto task = viewModel->confirmRemoval(item);
                Q_UNUSED(task);
            }
        },
        [viewModel] {
            if (viewModel)
                viewModel->setPendingRemoval(std::nullopt);
        });
}
