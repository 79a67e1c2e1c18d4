#include "Features/Expert/ExpertItemEditView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertExtraFieldsGrid.h"
#include "Features/Expert/ExpertFieldRow.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/HotspotLoginPageUploadView.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString language() { return AppPreferences::instance().language(); }

} // namespace

int ExpertItemEditView::fittedHeight(qsizetype fieldCount, qsizetype extraCount, std::optional<int> screenHeight)
{
    const qsizetype base = 330 + 46 * fieldCount + 56 * ((extraCount + 1) / 2);
    if (screenHeight)
        return int(std::min<double>(std::max<qsizetype>(base, minimumHeight), 0.9 * *screenHeight));
    return int(std::clamp<qsizetype>(base, minimumHeight, 810));
}

ExpertItemEditView::ExpertItemEditView(ExpertViewModel *viewModel, const RouterOSMenuSchema &schema, bool isNew,
                                       QWidget *parent)
    : QDialog(parent), m_viewModel(viewModel), m_schema(schema), m_isNew(isNew)
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *texts = new TranslatedTexts(this);
    texts->bindWindowTitle(this, schema.displayName);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(10, 10, 10, 10);
    m_title = texts->label(schema.displayName);
    appFont(m_title, AppFontStyle::headline);
    header->addWidget(m_title, 1);
    m_close = new QToolButton;
    m_close->setAutoRaise(true);
    m_close->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), QPalette::PlaceholderText));
    m_close->setIconSize(QSize(18, 18));
    texts->bindToolTip(m_close, QStringLiteral("Schließen, ohne zu speichern"));
    connect(m_close, &QToolButton::clicked, this, &ExpertItemEditView::reject);
    header->addWidget(m_close);
    outer->addLayout(header);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    outer->addWidget(divider);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    m_problem = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_problem->setTone(TextTone::warning);
    m_problem->setWordWrap(true);
    column->addWidget(m_problem);

    const std::optional<QString> interfaceKey = viewModel->interfaceFieldKey();
    for (const RouterOSFieldSchema &field : schema.fields) {
        auto *row = new ExpertFieldRow(viewModel, field);
        connect(row, &ExpertFieldRow::edited, this, [this, interfaceKey](const QString &key) {
            if (interfaceKey && key == *interfaceKey && m_viewModel)
                m_viewModel->checkInterfacePortConflict();
        });
        connect(row, &ExpertFieldRow::problemChanged, this, &ExpertItemEditView::refreshApplyButton);
        column->addWidget(row);
        m_rows.append(row);
    }

    if (schema.menuPath == QLatin1String("/ip hotspot profile")) {
        m_upload = new HotspotLoginPageUploadView(viewModel, schema.category);
        column->addWidget(m_upload);
    }

    m_portArea = new QVBoxLayout;
    m_portArea->setSpacing(0);
    m_portCheck = new QWidget;
    auto *checkRow = new QHBoxLayout(m_portCheck);
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(6);
    checkRow->addWidget(new BusyIndicator(BusyIndicator::Size::small));
    m_portCheckText = captionLabel(TextTone::secondary);
    texts->bind(m_portCheckText, QStringLiteral("Prüfe, ob der Port frei ist…"));
    checkRow->addWidget(m_portCheckText, 1);
    m_portArea->addWidget(m_portCheck);
    column->addLayout(m_portArea);

    auto *free = new BlockSection(schema.category, QString());
    texts->bind(free->headerLabel(), QStringLiteral("Weitere Parameter (frei)"));
    QLabel *explanation = captionLabel(TextTone::secondary);
    texts->bind(explanation, QStringLiteral("Für alles, was oben nicht als eigenes Feld aufgeführt ist — "
                                            "RouterOS-Parametername genau wie in der Dokumentation."));
    free->addWidget(explanation);
    m_grid = new ExpertExtraFieldsGrid(viewModel);
    free->addWidget(m_grid);
    m_addRow = new QPushButton;
    m_addRow->setIcon(SymbolIcon::icon(QStringLiteral("plus")));
    texts->bind(m_addRow, QStringLiteral("Parameter hinzufügen"));
    connect(m_addRow, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->addExtraField();
    });
    free->contentLayout()->addWidget(m_addRow, 0, Qt::AlignLeft);
    column->addWidget(free);

    auto *preview = new BlockSection(schema.category, QString());
    texts->bind(preview->headerLabel(), QStringLiteral("Wird ausgeführt"));
    m_preview = captionLabel(TextTone::secondary);
    appFont(m_preview, AppFontStyle::caption, std::nullopt, FontDesign::monospaced);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_preview->setWordWrap(true);
    preview->addWidget(m_preview);
    m_previewBlock = preview;
    column->addWidget(preview);

    m_error = new QLabel;
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextTone::set(m_error, TextTone::error);
    column->addWidget(m_error);

    auto *bar = new BlockSection(schema.category, static_cast<QWidget *>(nullptr));
    auto *barRow = new QHBoxLayout;
    barRow->setSpacing(8);
    m_progress = new BusyIndicator(BusyIndicator::Size::small);
    barRow->addWidget(m_progress);
    m_progressText = captionLabel(TextTone::secondary);
    barRow->addWidget(m_progressText);
    barRow->addStretch(1);
    m_apply = new QPushButton;
    m_apply->setDefault(true);
    texts->bind(m_apply, isNew ? QStringLiteral("Anlegen") : QStringLiteral("Speichern"));
    connect(m_apply, &QPushButton::clicked, this, &ExpertItemEditView::askToApply);
    barRow->addWidget(m_apply);
    bar->contentLayout()->addLayout(barRow);
    column->addWidget(bar);
    column->addStretch(1);

    connect(viewModel, &ExpertViewModel::formChanged, this, &ExpertItemEditView::refreshForm);
    connect(viewModel, &ExpertViewModel::pickListsChanged, this, &ExpertItemEditView::refreshFieldRows);
    connect(viewModel, &ExpertViewModel::changeStateChanged, this, &ExpertItemEditView::refreshChangeState);
    texts->onRetranslate([this](const QString &) {
        refreshForm();
        refreshChangeState();
    });

    setMinimumSize(sheetWidth, minimumHeight);
    // What the form held when it opened: closing asks only after a change.
    m_openedValues = viewModel->formValues();
    m_openedExtraFields = viewModel->extraFields();
    refreshForm();
    refreshChangeState();
}

ExpertFieldRow *ExpertItemEditView::fieldRow(const QString &key) const
{
    for (ExpertFieldRow *row : m_rows) {
        if (row->field().key == key)
            return row;
    }
    return nullptr;
}

void ExpertItemEditView::showEvent(QShowEvent *event)
{
    std::optional<int> screenHeight;
    if (const QScreen *shown = screen())
        screenHeight = shown->availableGeometry().height();
    // A sheet stands inside the window it belongs to, a little shorter than
    // it (fittedHeight takes nine tenths of the height it is given).
    if (const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible()) {
        const int windowHeight = int((owner->height() - 40) / 0.9);
        screenHeight = screenHeight ? std::min(*screenHeight, windowHeight) : windowHeight;
    }
    const qsizetype extra = m_viewModel ? m_viewModel->extraFields().size() : 0;
    resize(sheetWidth, std::max(minimumHeight, fittedHeight(m_schema.fields.size(), extra, screenHeight)));
    QDialog::showEvent(event);
}

bool ExpertItemEditView::hasTypedInput() const
{
    if (!m_viewModel)
        return false;
    return m_viewModel->formValues() != m_openedValues || m_viewModel->extraFields() != m_openedExtraFields
           || (m_upload && m_upload->folder());
}

void ExpertItemEditView::reject()
{
    // The hotspot profile's form with what was typed in it (or a chosen
    // login page) is closed only once the user agrees to lose it.
    if (m_upload && m_viewModel && m_viewModel->editingItem() && hasTypedInput()) {
        if (!m_discardBox)
            askToDiscard();
        return;
    }
    // Closing drops every unsaved edit.
    if (m_viewModel && m_viewModel->editingItem())
        m_viewModel->cancelEditing();
    QDialog::reject();
}

void ExpertItemEditView::askToDiscard()
{
    const QString lang = language();
    const QPointer<ExpertItemEditView> self(this);
    m_discardBox = AlertBox::confirm(
        this, L10n::t(QStringLiteral("Eingaben verwerfen?"), lang),
        L10n::t(QStringLiteral("Was du in diesem Formular eingegeben hast, wird nicht gespeichert."), lang),
        L10n::t(QStringLiteral("Verwerfen"), lang), L10n::t(QStringLiteral("Weiter bearbeiten"), lang), true,
        [self] {
            if (!self)
                return;
            if (self->m_viewModel && self->m_viewModel->editingItem())
                self->m_viewModel->cancelEditing();
            if (self)
                self->QDialog::reject();
        });
}

void ExpertItemEditView::refreshFieldRows()
{
    for (ExpertFieldRow *row : std::as_const(m_rows))
        row->refresh();
}

void ExpertItemEditView::refreshForm()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    refreshFieldRows();

    const std::optional<QString> problem = vm.editingItemProblem();
    m_problem->setVisible(problem.has_value());
    m_problem->setText(L10n::t(problem.value_or(QString()), language()));

    refreshPortConflict();
    m_grid->refresh();

    const std::optional<RouterOSCommand> command = vm.pendingCommand();
    m_previewBlock->setVisible(command.has_value());
    m_preview->setText(command ? command->displayLine() : QString());
    refreshApplyButton();
}

void ExpertItemEditView::refreshChangeState()
{
    if (!m_viewModel)
        return;
    const ExpertViewModel &vm = *m_viewModel;
    const QString lang = language();
    m_error->setVisible(vm.applyError().has_value());
    m_error->setText(L10n::t(vm.applyError().value_or(QString()), lang));

    m_progress->setVisible(vm.isApplying());
    m_progressText->setVisible(vm.isApplying());
    m_progressText->setText(L10n::t(vm.applyStep().value_or(ExpertViewModel::sendStep()), lang));
    refreshApplyButton();
}

void ExpertItemEditView::refreshApplyButton()
{
    if (!m_viewModel)
        return;
    const bool editorsAgree = std::none_of(m_rows.cbegin(), m_rows.cend(),
                                           [](const ExpertFieldRow *row) { return row->hasProblem(); });
    m_apply->setEnabled(m_viewModel->canSave() && editorsAgree);
}

void ExpertItemEditView::refreshPortConflict()
{
    const ExpertViewModel &vm = *m_viewModel;
    if (vm.interfacePortConflict()) {
        if (!m_portWarning) {
            m_portWarning = new PortConflictWarningView(*vm.interfacePortConflict(),
                                                        vm.acknowledgedInterfacePortConflict(), true);
            connect(m_portWarning, &PortConflictWarningView::confirmed, this, [this] {
                if (m_viewModel)
                    m_viewModel->setAcknowledgedInterfacePortConflict(true);
            });
            m_portArea->addWidget(m_portWarning);
        } else {
            if (!(m_portWarning->conflict() == *vm.interfacePortConflict()))
                m_portWarning->setConflict(*vm.interfacePortConflict());
            if (m_portWarning->isAcknowledged() != vm.acknowledgedInterfacePortConflict())
                m_portWarning->setAcknowledged(vm.acknowledgedInterfacePortConflict());
        }
    } else if (m_portWarning) {
        delete m_portWarning;
        m_portWarning = nullptr;
    }
    m_portCheck->setVisible(!vm.interfacePortConflict() && vm.isCheckingInterfacePortConflict());
}

void ExpertItemEditView::askToApply()
{
    if (!m_viewModel || m_confirmation)
        return;
    const std::optional<RouterOSCommand> command = m_viewModel->pendingCommand();
    if (!command)
        return;
    const QString lang = language();
    const QString applyTitle = L10n::t(m_isNew ? QStringLiteral("Anlegen") : QStringLiteral("Speichern"), lang);
    m_confirmation = AlertBox::confirm(this, L10n::t(QStringLiteral("Jetzt am Router anwenden?"), lang),
                                       command->displayLine(), applyTitle, L10n::t(QStringLiteral("Abbrechen"), lang),
                                       false, [this] { apply(); });
}

void ExpertItemEditView::apply()
{
    const QPointer<ExpertItemEditView> self(this);
    const QPointer<ExpertViewModel> viewModel = m_viewModel;
    [](QPointer<ExpertItemEditView> sheet, QPointer<ExpertViewModel> model) -> QCoro::Task<void> {
        if (!model)
            co_return;
        co_await model->saveEditingItem();
        if (sheet && model && !model->applyError())
            sheet->accept();
    }(self, viewModel);
}
