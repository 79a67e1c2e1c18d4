#include "Features/Expert/Packages/PackagesView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/Packages/PackageListView.h"
#include "Features/Expert/Packages/PackageRowDelegate.h"
#include "Features/Expert/Packages/ScheduledPackageDelegate.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/ByteSizeText.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString language() { return AppPreferences::instance().language(); }
QString translated(const QString &text, const QString &language) { return L10n::t(text, language); }

QStringList sortedNames(const QSet<QString> &names)
{
    QStringList list(names.cbegin(), names.cend());
    std::sort(list.begin(), list.end());
    return list;
}

QString wirelessWarningText()
{
    return QStringLiteral("Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN verbunden, "
                          "bricht die Verbindung ab und kommt nicht wieder.");
}

struct OutcomeLook
{
    QString suffix;
    QString symbol;
    TextTone::Tone tone;
};

OutcomeLook lookOf(const PackagesViewModel::Outcome &outcome)
{
    if (!outcome.isKnown)
        return {QStringLiteral("– Ergebnis unbekannt: Die Paketliste ließ sich danach nicht lesen. \"Liste "
                               "aktualisieren\" zeigt, was der Router jetzt hat."),
                QStringLiteral("questionmark.circle"), TextTone::warning};
    if (outcome.succeeded)
        return {outcome.wasInstall ? QStringLiteral("installiert") : QStringLiteral("entfernt"),
                QStringLiteral("checkmark.circle"), TextTone::success};
    if (outcome.wasInstall)
        return {QStringLiteral("nicht installiert. Häufige Ursachen: keine Internetverbindung am Router oder zu wenig "
                               "Speicher. Details im Router-Log (System > Log)."),
                QStringLiteral("exclamationmark.triangle"), TextTone::warning};
    return {QStringLiteral("nicht entfernt. Details im Router-Log (System > Log)."),
            QStringLiteral("exclamationmark.triangle"), TextTone::warning};
}

} // namespace

PackagesView::PackagesView(std::shared_ptr<PackagesViewModel> viewModel, QWidget *parent)
    : QWidget(parent), m_viewModel(std::move(viewModel)), m_texts(new TranslatedTexts(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    column->addWidget(buildIntroduction());
    column->addWidget(buildListBlock());
    column->addWidget(buildScheduledBlock());
    m_availableBlock = buildPackageBlock(QStringLiteral("Verfügbar, nicht installiert"), m_availableList, m_availableEmpty);
    m_texts->bind(m_availableEmpty, QStringLiteral("Keine weiteren Pakete verfügbar. Mit \"Liste aktualisieren\" "
                                                   "fragt der Router bei MikroTik nach."));
    column->addWidget(m_availableBlock);
    m_installedBlock = buildPackageBlock(QStringLiteral("Installierte Pakete"), m_installedList, m_installedEmpty);
    column->addWidget(m_installedBlock);
    column->addWidget(buildApplyBlock());
    column->addWidget(buildResults());
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // The list and the marks change what the lists and the apply block show;
    // an apply or undo also what can be pressed everywhere.
    const auto showMarks = [this] {
        const QString language = ::language();
        showPackages();
        showApplyBlock(language);
    };
    connect(m_viewModel.get(), &PackagesViewModel::listChanged, this, [this, showMarks] {
        showListBlock(::language());
        showMarks();
    });
    connect(m_viewModel.get(), &PackagesViewModel::marksChanged, this, showMarks);
    connect(m_viewModel.get(), &PackagesViewModel::applyChanged, this, &PackagesView::refresh);
    m_texts->onRetranslate([this](const QString &) {
        m_shownMarks.clear();
        m_shownOutcomes.clear();
        refresh();
    });
    refresh();
}

PackagesView::~PackagesView()
{
    // A load of a page that is gone is of no use to anyone.
    m_appearance.cancel();
}

QMessageBox *PackagesView::confirmation() const { return m_confirmation; }

// --- Building ----------------------------------------------------------------

QWidget *PackagesView::buildIntroduction()
{
    auto *block = new BlockSection(RouterOSMenuCategory::system, static_cast<QWidget *>(nullptr));
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    QLabel *title = m_texts->label(QStringLiteral("Pakete"));
    appFont(title, AppFontStyle::title2, QFont::Bold);
    titleRow->addWidget(title, 0, Qt::AlignVCenter);
    titleRow->addWidget(new TermInfoButton(GlossaryTerm::routerPackage, false), 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    block->contentLayout()->addLayout(titleRow);
    QLabel *category = captionLabel(TextTone::secondary);
    category->setWordWrap(false);
    m_texts->bind(category, QStringLiteral("System"));
    block->addWidget(category);
    QLabel *about = m_texts->label(
        QStringLiteral("RouterOS besteht aus einem Grundpaket und Zusatzpaketen. Hier siehst du, welche installiert "
                       "sind, und kannst weitere nachinstallieren oder entfernen. Der Router lädt die Pakete selbst "
                       "von MikroTik herunter und startet danach neu."));
    about->setWordWrap(true);
    block->addWidget(about);
    return block;
}

QWidget *PackagesView::buildListBlock()
{
    auto *block = new BlockSection(RouterOSMenuCategory::system, QString());
    m_texts->bind(block->headerLabel(), QStringLiteral("Speicher und Liste"));

    m_loadingRow = new QWidget;
    auto *loading = new QHBoxLayout(m_loadingRow);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(6);
    m_busy = new BusyIndicator(BusyIndicator::Size::small);
    loading->addWidget(m_busy, 0, Qt::AlignVCenter);
    m_loadingText = captionLabel(TextTone::secondary);
    loading->addWidget(m_loadingText, 1, Qt::AlignVCenter);
    block->addWidget(m_loadingRow);

    m_loadError = captionLabel(TextTone::error);
    appFont(m_loadError, AppFontStyle::body);
    block->addWidget(m_loadError);

    QLabel *freeLabel = m_texts->label(QStringLiteral("Freier Speicher auf dem Router"));
    m_freeSpace = new QLabel;
    m_freeSpace->setTextFormat(Qt::PlainText);
    appFont(m_freeSpace, AppFontStyle::body, std::nullopt, FontDesign::monospaced);
    m_freeSpaceRow = block->addRow(freeLabel, m_freeSpace);
    m_texts->bindToolTip(m_freeSpaceRow, QStringLiteral("Platz im Flash-Speicher des Routers. Neue Pakete brauchen etwa "
                                                        "ihre angezeigte Größe, dazu etwas Reserve."));

    m_refresh = new QPushButton;
    m_texts->bind(m_refresh, QStringLiteral("Liste aktualisieren"));
    m_texts->bindToolTip(m_refresh, QStringLiteral("Der Router fragt bei MikroTik nach, welche Pakete es für seine "
                                                   "RouterOS-Version gibt. Braucht eine Internetverbindung am Router."));
    connect(m_refresh, &QPushButton::clicked, this, [this] { startLoad(true); });
    block->contentLayout()->addWidget(m_refresh, 0, Qt::AlignLeft);
    return block;
}

QWidget *PackagesView::buildScheduledBlock()
{
    m_scheduledBlock = new BlockSection(RouterOSMenuCategory::system, QString());
    m_texts->bind(m_scheduledBlock->headerLabel(), QStringLiteral("Auf dem Router schon vorgemerkt"));
    QLabel *about = captionLabel(TextTone::secondary);
    m_texts->bind(about, QStringLiteral("Diese Änderungen warten auf dem Router auf den nächsten Neustart, zum "
                                        "Beispiel aus WinBox oder einem abgebrochenen Lauf. Sie werden beim nächsten "
                                        "\"Anwenden\" mit ausgeführt."));
    m_scheduledBlock->addWidget(about);
    m_scheduledModel = new PackageListModel(this);
    auto *delegate = new ScheduledPackageDelegate;
    m_scheduledList = new PackageListView(m_scheduledModel, delegate);
    connect(delegate, &ScheduledPackageDelegate::undoRequested, this, &PackagesView::undo);
    m_scheduledBlock->addWidget(m_scheduledList);
    return m_scheduledBlock;
}

BlockSection *PackagesView::buildPackageBlock(const QString &title, PackageListView *&list, QLabel *&empty)
{
    auto *block = new BlockSection(RouterOSMenuCategory::system, QString());
    m_texts->bind(block->headerLabel(), title);
    empty = captionLabel(TextTone::secondary);
    block->addWidget(empty);
    auto *model = new PackageListModel(this);
    auto *delegate = new PackageRowDelegate;
    list = new PackageListView(model, delegate);
    connect(delegate, &PackageRowDelegate::toggleRequested, this, [this, model](int row) { toggle(model, row); });
    block->addWidget(list);
    return block;
}

QWidget *PackagesView::buildApplyBlock()
{
    auto *header = new TermSectionHeader(QString(), GlossaryTerm::packageApply);
    header->layout()->setSpacing(4);
    m_texts->bind(header->titleLabel(), QStringLiteral("Anwenden"));
    auto *block = new BlockSection(RouterOSMenuCategory::system, header);

    auto *marks = new QWidget;
    m_markLines = new QVBoxLayout(marks);
    m_markLines->setContentsMargins(0, 0, 0, 0);
    m_markLines->setSpacing(4);
    block->addWidget(marks);
    m_spaceNeeded = captionLabel(TextTone::secondary);
    block->addWidget(m_spaceNeeded);
    m_spaceWarning = captionLabel(TextTone::error);
    m_texts->bind(m_spaceWarning, QStringLiteral("Nicht genug freier Speicher auf dem Router. Entferne zuerst ein anderes "
                                                 "Paket oder wähle weniger aus."));
    block->addWidget(m_spaceWarning);
    m_wirelessWarning = captionLabel(TextTone::warning);
    m_texts->bind(m_wirelessWarning, wirelessWarningText());
    block->addWidget(m_wirelessWarning);
    m_applyHint = captionLabel(TextTone::secondary);
    m_texts->bind(m_applyHint, QStringLiteral("Hake oben an, was installiert oder entfernt werden soll."));
    block->addWidget(m_applyHint);

    m_apply = new QPushButton;
    m_texts->bind(m_apply, QStringLiteral("Anwenden (Router startet neu)"));
    m_texts->bindToolTip(m_apply, QStringLiteral("Vor dem ersten Ändern legt die App eine Sicherung an. Dann lädt der "
                                                 "Router die Pakete, startet neu, und die App verbindet sich wieder."));
    connect(m_apply, &QPushButton::clicked, this, &PackagesView::confirmApply);
    block->contentLayout()->addWidget(m_apply, 0, Qt::AlignLeft);
    return block;
}

QWidget *PackagesView::buildResults()
{
    auto *results = new QWidget;
    auto *layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_resultBlock = new BlockSection(RouterOSMenuCategory::system, QString());
    m_progress = new ApplyProgressBlock;
    // The failed step is named below the error, outside the block.
    m_progress->setShowsFailedStep(false);
    m_resultBlock->addWidget(m_progress);
    m_runningHint = captionLabel(TextTone::secondary);
    m_texts->bind(m_runningHint, QStringLiteral("Der Router ist während des Neustarts kurz nicht erreichbar. Je nach "
                                                "Internetverbindung und Hardware dauert das ein bis drei Minuten."));
    m_resultBlock->addWidget(m_runningHint);
    auto *outcomes = new QWidget;
    m_outcomeLines = new QVBoxLayout(outcomes);
    m_outcomeLines->setContentsMargins(0, 0, 0, 0);
    m_outcomeLines->setSpacing(4);
    m_resultBlock->addWidget(outcomes);
    layout->addWidget(m_resultBlock);

    m_applyError = new QLabel;
    m_applyError->setTextFormat(Qt::PlainText);
    m_applyError->setWordWrap(true);
    m_applyError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextTone::set(m_applyError, TextTone::error);
    layout->addWidget(m_applyError);
    m_failedStep = captionLabel(TextTone::error);
    layout->addWidget(m_failedStep);
    return results;
}

// --- Showing the state ---------------------------------------------------------------

void PackagesView::refresh()
{
    const QString language = ::language();
    showListBlock(language);
    showPackages();
    showApplyBlock(language);
    showResults(language);
}

void PackagesView::showListBlock(const QString &language)
{
    const PackagesViewModel &model = *m_viewModel;
    m_loadingRow->setVisible(model.isLoading());
    m_loadingText->setText(translated(model.isRefreshingFromServer()
                                          ? QStringLiteral("Router fragt bei MikroTik nach verfügbaren Paketen…")
                                          : QStringLiteral("Lade Pakete…"),
                                      language));
    m_loadError->setVisible(model.loadError().has_value());
    m_loadError->setText(translated(model.loadError().value_or(QString()), language));
    const bool knowsFreeSpace = model.list() && model.list()->freeSpaceBytes;
    m_freeSpaceRow->setVisible(knowsFreeSpace);
    if (knowsFreeSpace)
        m_freeSpace->setText(ByteSizeText::format(*model.list()->freeSpaceBytes, language));
    m_refresh->setEnabled(!model.isLoading() && !model.isApplying() && !model.undoingPackage());
}

QList<PackageListModel::Row> PackagesView::rowsOf(const QList<RouterPackage> &packages) const
{
    const PackagesViewModel &model = *m_viewModel;
    const bool busy = model.isApplying() || model.isLoading() || model.undoingPackage().has_value();
    QList<PackageListModel::Row> rows;
    for (const RouterPackage &package : packages) {
        PackageListModel::Row row;
        row.package = package;
        row.marked = model.isMarked(package);
        row.checkable = !model.isApplying() && package.scheduled.isEmpty();
        row.highlighted = model.highlightedPackage() == package.name;
        row.undoable = PackagesViewModel::canUndoScheduled(package);
        row.undoEnabled = !busy;
        rows.append(row);
    }
    return rows;
}

void PackagesView::showPackages()
{
    const PackagesViewModel &model = *m_viewModel;
    const QList<RouterPackage> scheduled = model.scheduledOnRouter();
    m_scheduledBlock->setVisible(!scheduled.isEmpty());
    m_scheduledModel->setRows(rowsOf(scheduled));

    const bool loaded = model.list().has_value();
    m_availableBlock->setVisible(loaded);
    m_installedBlock->setVisible(loaded);
    const QList<RouterPackage> available = model.availablePackages();
    const QList<RouterPackage> installed = model.installedPackages();
    m_availableEmpty->setVisible(available.isEmpty());
    m_installedEmpty->setVisible(installed.isEmpty());
    m_availableList->setVisible(!available.isEmpty());
    m_installedList->setVisible(!installed.isEmpty());
    m_availableList->packageModel()->setRows(rowsOf(available));
    m_installedList->packageModel()->setRows(rowsOf(installed));
}

void PackagesView::showApplyBlock(const QString &language)
{
    const PackagesViewModel &model = *m_viewModel;
    const QStringList install = sortedNames(model.markedForInstall());
    const QStringList uninstall = sortedNames(model.markedForUninstall());
    const QString marks = install.join(u'\n') + u'|' + uninstall.join(u'\n');
    if (marks != m_shownMarks) {
        m_shownMarks = marks;
        for (QWidget *line : std::as_const(m_markWidgets)) {
            line->hide();
            m_markLines->removeWidget(line);
            line->deleteLater();
        }
        m_markWidgets.clear();
        const auto addLine = [this](const QString &symbol, const QString &text) {
            auto *line = new IconLabel(symbol, text);
            line->setWordWrap(true);
            m_markLines->addWidget(line);
            m_markWidgets.append(line);
        };
        for (const QString &name : install)
            addLine(QStringLiteral("plus.circle"), name + u' ' + translated(QStringLiteral("wird installiert"), language));
        for (const QString &name : uninstall)
            addLine(QStringLiteral("minus.circle"), name + u' ' + translated(QStringLiteral("wird entfernt"), language));
    }

    // No empty gap above the hint when nothing is marked.
    m_markLines->parentWidget()->setVisible(!m_markWidgets.isEmpty());
    const bool marked = model.hasMarkedChanges();
    const qint64 needed = model.bytesNeeded();
    m_spaceNeeded->setVisible(marked && needed > 0);
    m_spaceNeeded->setText(translated(QStringLiteral("Benötigter Speicher:"), language) + u' '
                           + ByteSizeText::format(needed, language));
    TextTone::set(m_spaceNeeded, model.hasEnoughSpace() ? TextTone::secondary : TextTone::error);
    m_spaceWarning->setVisible(marked && !model.hasEnoughSpace());
    m_wirelessWarning->setVisible(marked && model.touchesWirelessDriver());
    m_applyHint->setVisible(!marked && model.scheduledOnRouter().isEmpty());
    m_apply->setEnabled(model.canApply());
}

void PackagesView::showResults(const QString &language)
{
    const PackagesViewModel &model = *m_viewModel;
    const ApplyProgress &progress = model.progress();
    const bool running = model.isApplying();
    const bool finished = !running && !progress.doneSteps.isEmpty();
    m_resultBlock->setVisible(running || finished);
    if (running)
        m_resultBlock->headerLabel()->setText(translated(QStringLiteral("Läuft gerade"), language));
    else
        m_resultBlock->headerLabel()->setText(translated(model.applyError() ? QStringLiteral("Bis zum Fehler ausgeführt")
                                                                            : QStringLiteral("Das wurde ausgeführt"),
                                                         language));
    m_progress->showProgress(progress, running, language);
    m_runningHint->setVisible(running);

    QString outcomes;
    for (const PackagesViewModel::Outcome &outcome : model.outcomes())
        outcomes += outcome.name + u'|' + QString::number(int(outcome.wasInstall) + 2 * int(outcome.succeeded)
                                                          + 4 * int(outcome.isKnown)) + u'\n';
    if (outcomes != m_shownOutcomes) {
        m_shownOutcomes = outcomes;
        for (IconLabel *row : std::as_const(m_outcomeRows)) {
            row->hide();
            m_outcomeLines->removeWidget(row);
            row->deleteLater();
        }
        m_outcomeRows.clear();
        for (const PackagesViewModel::Outcome &outcome : model.outcomes()) {
            const OutcomeLook look = lookOf(outcome);
            auto *row = new IconLabel(look.symbol, outcome.name + u' ' + translated(look.suffix, language));
            row->setTone(look.tone);
            row->setWordWrap(true);
            m_outcomeLines->addWidget(row);
            m_outcomeRows.append(row);
        }
    }
    m_outcomeLines->parentWidget()->setVisible(finished && !m_outcomeRows.isEmpty());

    m_applyError->setVisible(model.applyError().has_value());
    m_applyError->setText(translated(model.applyError().value_or(QString()), language));
    const bool namesStep = model.applyError() && progress.failedStep;
    m_failedStep->setVisible(namesStep);
    if (namesStep)
        m_failedStep->setText(translated(QStringLiteral("Fehlgeschlagen bei:"), language) + u' '
                              + translated(*progress.failedStep, language));
}

QStringList PackagesView::applyBlockTexts() const
{
    QStringList texts;
    for (QWidget *line : m_markWidgets) {
        if (auto *label = qobject_cast<IconLabel *>(line))
            texts.append(label->text());
    }
    for (QLabel *label : {m_spaceNeeded, m_spaceWarning, m_wirelessWarning, m_applyHint}) {
        if (label->isVisibleTo(this))
            texts.append(label->text());
    }
    return texts;
}

// --- Actions ---------------------------------------------------------------------

void PackagesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The apply reads the list itself when it is done.
    if (!m_viewModel->isApplying())
        startLoad(false);
}

void PackagesView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_appearance.cancel();
}

void PackagesView::startLoad(bool refreshFromServer)
{
    if (!refreshFromServer) {
        // Bound to the page being on screen.
        m_appearance.cancel();
        m_appearance = CancelToken();
    }
    auto task = m_viewModel->load(refreshFromServer, refreshFromServer ? CancelToken() : m_appearance);
    Q_UNUSED(task);
}

void PackagesView::highlight(const QString &package)
{
    m_viewModel->setHighlightedPackage(package);
    if (isVisible() && !m_viewModel->isApplying())
        startLoad(false);
}

void PackagesView::toggle(PackageListModel *model, int row)
{
    if (row < 0 || row >= model->rowCount() || m_viewModel->isApplying())
        return;
    m_viewModel->toggleMark(model->row(row).package);
}

void PackagesView::undo(int row)
{
    if (row < 0 || row >= m_scheduledModel->rowCount())
        return;
    auto task = m_viewModel->undoScheduled(m_scheduledModel->row(row).package);
    Q_UNUSED(task);
}

QString PackagesView::confirmationMessage(const QString &language) const
{
    const PackagesViewModel &model = *m_viewModel;
    const PackageChangePlan plan = model.plannedChanges();
    QStringList paragraphs;
    const QString separator = QStringLiteral(", ");
    if (!model.markedForInstall().isEmpty())
        paragraphs << translated(QStringLiteral("Installieren:"), language) + u' '
                          + sortedNames(model.markedForInstall()).join(separator);
    if (!model.markedForUninstall().isEmpty())
        paragraphs << translated(QStringLiteral("Entfernen:"), language) + u' '
                          + sortedNames(model.markedForUninstall()).join(separator);
    const QList<RouterPackage> waiting = model.scheduledOnRouter();
    if (!waiting.isEmpty()) {
        QStringList names;
        for (const RouterPackage &package : waiting)
            names << package.name;
        paragraphs << translated(QStringLiteral("Schon auf dem Router vorgemerkt:"), language) + u' '
                          + names.join(separator);
    }
    paragraphs << translated(QStringLiteral("Vorher wird eine Sicherung angelegt, falls noch keine existiert. Der Router "
                                            "lädt die Pakete von MikroTik herunter (braucht Internet) und startet neu. "
                                            "Die Verbindung ist dabei kurz weg, die App verbindet sich danach selbst "
                                            "wieder."),
                             language);
    if (!model.markedForUninstall().isEmpty())
        paragraphs << translated(QStringLiteral("Einstellungen, die zu einem entfernten Paket gehören, können dabei "
                                                "verloren gehen. Die Sicherung enthält sie."),
                                 language);
    if (model.touchesWirelessDriver())
        paragraphs << translated(wirelessWarningText(), language);
    paragraphs << translated(QStringLiteral("Befehle:"), language) + u'\n' + plan.commandLines().join(u'\n');
    // What is sent only when something goes wrong, named as such.
    const QStringList rollback = plan.rollbackCommandLines();
    if (!rollback.isEmpty())
        paragraphs << translated(QStringLiteral("Nur wenn der Router einen Schritt ablehnt oder nicht vormerkt, werden "
                                                "die schon gesendeten zurückgenommen:"),
                                 language)
                          + u'\n' + rollback.join(u'\n');
    if (!model.isTestEnvironment())
        paragraphs << translated(QStringLiteral("Nur wenn der Router nicht innerhalb von 30 Sekunden neu startet, "
                                                "noch einmal:"),
                                 language)
                          + u'\n' + PackageChangePlan::applyChangesCommandLine();
    return paragraphs.join(QStringLiteral("\n\n"));
}

void PackagesView::confirmApply()
{
    if (m_confirmation || !m_viewModel->canApply())
        return;
    const QString language = ::language();
    const std::weak_ptr<PackagesViewModel> model = m_viewModel;
    m_confirmation = AlertBox::confirm(
        this, translated(QStringLiteral("Pakete ändern und Router neu starten?"), language), confirmationMessage(language),
        translated(QStringLiteral("Ändern und neu starten"), language), translated(QStringLiteral("Abbrechen"), language),
        true, [model] {
            if (const std::shared_ptr<PackagesViewModel> viewModel = model.lock()) {
                auto task = viewModel->apply();
                Q_UNUSED(task);
            }
        });
}
