#include "Features/SpeedTest/SpeedTestView.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/SpeedText.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlockBanner.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/SpeedTest/SpeedGauge.h"
#include "Features/SpeedTest/SpeedTestHistoryModel.h"
#include "Features/SpeedTest/SpeedTestReportView.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Phase = SpeedTestViewModel::Phase;

const QString unlockTitle = QStringLiteral("Messung am Router ist gesperrt (Device-Mode)");
const QString unlockButtonTitle = QStringLiteral("Messung am Router freischalten…");
const QString unlockConfirmTitle = QStringLiteral("Messung am Router freischalten?");

QString unlockHelp()
{
    return QStringLiteral("RouterOS erlaubt auf diesem Router keine Downloads durch den Router selbst (/tool fetch), "
                          "ab Werk auf Heimroutern wie dem hAP lite. Freischalten geht nur mit einer Bestätigung am "
                          "Gerät: Nach")
           + QStringLiteral(" \"") + unlockButtonTitle + QStringLiteral("\" ")
           + QStringLiteral("innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den "
                            "Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt "
                            "unverändert.");
}

QLabel *plainLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *row(std::initializer_list<QWidget *> widgets, int spacing)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : widgets)
        layout->addWidget(child);
    layout->addStretch(1);
    return widget;
}

[[noreturn]] void fail(const QString &description) { throw PlatformError(description); }

} // namespace

SpeedTestView::SpeedTestView(ConnectionService *connectionService, QWidget *parent)
    : SpeedTestView(connectionService, SpeedTestViewModel::Environment(), parent)
{
}

SpeedTestView::SpeedTestView(ConnectionService *connectionService, SpeedTestViewModel::Environment environment,
                             QWidget *parent)
    : QWidget(parent), m_viewModel(SpeedTestViewModel::create(connectionService, std::move(environment))),
      m_texts(new TranslatedTexts(this))
{
    setMinimumSize(640, 560);
    build();
    // Live rates come five times a second: they redraw the run, never the history table.
    connect(m_viewModel.get(), &SpeedTestViewModel::runChanged, this, &SpeedTestView::refreshRun);
    connect(m_viewModel.get(), &SpeedTestViewModel::planChanged, this, &SpeedTestView::refreshPlan);
    connect(m_viewModel.get(), &SpeedTestViewModel::historyChanged, this, &SpeedTestView::refreshHistory);
    connect(m_viewModel->fetchUnlock(), &DeviceModeUnlock::blockedChanged, this, &SpeedTestView::refreshRun);
    connect(m_viewModel->fetchUnlock(), &DeviceModeUnlock::stateChanged, this, &SpeedTestView::refreshRun);
    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

SpeedTestView::~SpeedTestView() = default;

QString SpeedTestView::language() const { return AppPreferences::instance().language(); }

void SpeedTestView::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(14);
    m_column->addWidget(buildIntroduction());
    m_column->addWidget(buildGauge());
    m_column->addWidget(buildPlan());
    m_column->addWidget(buildResult());
    m_column->addWidget(buildHistory());
    m_column->addStretch(1);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll);
}

BlockSection *SpeedTestView::buildIntroduction()
{
    auto *block = new BlockSection(RouterOSMenuCategory::firewallNat, static_cast<QWidget *>(nullptr));
    QLabel *title = m_texts->label(QStringLiteral("Speedtest"));
    appFont(title, AppFontStyle::title2, QFont::Bold);
    block->addWidget(title);
    QLabel *text = m_texts->label(QStringLiteral(
        "Misst Ping, Download und Upload dieses Macs über den Router gegen den nächsten Cloudflare-Standort, danach "
        "den Download direkt am Router. Der Vergleich zeigt, was deine Leitung hergeben könnte und was ankommt."));
    text->setWordWrap(true);
    appFont(text, AppFontStyle::body);
    block->addWidget(text);
    return block;
}

BlockSection *SpeedTestView::buildGauge()
{
    auto *block = new BlockSection(RouterOSMenuCategory::firewallNat, static_cast<QWidget *>(nullptr));
    auto *line = new QHBoxLayout;
    line->setSpacing(24);
    m_gauge = new SpeedGauge;
    line->addWidget(m_gauge, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    auto *metrics = new QGridLayout;
    metrics->setHorizontalSpacing(6);
    metrics->setVerticalSpacing(10);
    const QStringList titles{QStringLiteral("Ping"), QStringLiteral("Jitter"), QStringLiteral("Download"),
                             QStringLiteral("Upload")};
    const QStringList units{QStringLiteral("ms"), QStringLiteral("ms"), QStringLiteral("Mbit/s"), QStringLiteral("Mbit/s")};
    for (int i = 0; i < titles.size(); ++i) {
        QLabel *title = plainLabel(titles.at(i));
        AppFont::setScaledFixedWidth(title, 80);
        appFont(title, AppFontStyle::body);
        TextTone::set(title, TextTone::secondary);
        QLabel *value = plainLabel();
        appFont(value, AppFontStyle::title3, QFont::Bold, FontDesign::rounded);
        QLabel *unit = plainLabel(units.at(i));
        appFont(unit, AppFontStyle::caption);
        TextTone::set(unit, TextTone::secondary);
        auto *spinner = new BusyIndicator(BusyIndicator::Size::small);
        metrics->addWidget(title, i, 0, Qt::AlignBaseline | Qt::AlignLeft);
        metrics->addWidget(value, i, 1, Qt::AlignBaseline | Qt::AlignLeft);
        metrics->addWidget(unit, i, 2, Qt::AlignBaseline | Qt::AlignLeft);
        metrics->addWidget(spinner, i, 3, Qt::AlignVCenter | Qt::AlignLeft);
        m_metricValues.append(value);
        m_metricSpinners.append(spinner);
    }
    metrics->setColumnStretch(4, 1);
    column->addLayout(metrics);

    auto *routerSpinner = new BusyIndicator(BusyIndicator::Size::small);
    QLabel *routerText = m_texts->label(QStringLiteral("Messung am Router…"));
    appFont(routerText, AppFontStyle::caption);
    m_routerRow = row({routerSpinner, routerText}, 6);
    column->addWidget(m_routerRow);

    m_action = new ActivityButton;
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (m_viewModel->isRunning())
            m_viewModel->cancel();
        else
            m_viewModel->start();
    });
    column->addWidget(m_action, 0, Qt::AlignLeft);

    m_error = plainLabel();
    m_error->setWordWrap(true);
    appFont(m_error, AppFontStyle::caption);
    TextTone::set(m_error, TextTone::error);
    column->addWidget(m_error);
    column->addStretch(1);

    line->addLayout(column, 1);
    block->contentLayout()->addLayout(line);
    return block;
}

BlockSection *SpeedTestView::buildPlan()
{
    auto *block = new BlockSection(RouterOSMenuCategory::firewallNat, QString());
    m_texts->bind(block->headerLabel(), QStringLiteral("Dein Tarif"));
    block->addWidget(helpLine(*m_texts, QStringLiteral("Gebuchte Geschwindigkeit laut Vertrag, für den Vergleich. "
                                                        "Wird pro Router gespeichert.")));
    const auto field = [this](const QString &placeholder) {
        auto *edit = new QLineEdit;
        edit->setPlaceholderText(placeholder);
        AppFont::setScaledFixedWidth(edit, 80);
        connect(edit, &QLineEdit::returnPressed, m_viewModel.get(), &SpeedTestViewModel::savePlan);
        return edit;
    };
    const auto unit = [] {
        QLabel *label = plainLabel(QStringLiteral("Mbit/s"));
        TextTone::set(label, TextTone::secondary);
        return label;
    };
    m_planDown = field(QStringLiteral("250"));
    m_planUp = field(QStringLiteral("40"));
    connect(m_planDown, &QLineEdit::textEdited, m_viewModel.get(), &SpeedTestViewModel::setPlanDown);
    connect(m_planUp, &QLineEdit::textEdited, m_viewModel.get(), &SpeedTestViewModel::setPlanUp);
    m_applyPlan = new QPushButton;
    m_texts->bind(m_applyPlan, QStringLiteral("Übernehmen"));
    connect(m_applyPlan, &QPushButton::clicked, m_viewModel.get(), &SpeedTestViewModel::savePlan);
    block->addWidget(row({row({plainLabel(QStringLiteral("Download")), m_planDown, unit()}, 6),
                          row({plainLabel(QStringLiteral("Upload")), m_planUp, unit()}, 6), m_applyPlan},
                         16));
    m_planHint = new InvalidFieldHint(QStringLiteral("Bitte eine Zahl über 0 eingeben, z.B. 250 oder 5,5."));
    block->addWidget(m_planHint);
    return block;
}

QWidget *SpeedTestView::buildResult()
{
    m_resultSection = new QWidget;
    m_resultLayout = new QVBoxLayout(m_resultSection);
    m_resultLayout->setContentsMargins(0, 0, 0, 0);
    m_resultLayout->setSpacing(14);

    m_routerNote = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_routerNote->setWordWrap(true);
    appFont(m_routerNote->textLabel(), AppFontStyle::caption);
    m_routerNote->setTone(TextTone::warning);
    m_resultLayout->addWidget(m_routerNote);

    m_banner = new DeviceModeUnlockBanner(m_viewModel->fetchUnlock(), unlockTitle, unlockHelp(), unlockButtonTitle,
                                          unlockConfirmTitle);
    m_resultLayout->addWidget(m_banner);

    auto *exports = new BlockSection(RouterOSMenuCategory::firewallNat, QString());
    m_texts->bind(exports->headerLabel(), QStringLiteral("Exportieren"));
    m_pdfButton = new QPushButton(SymbolIcon::icon(QStringLiteral("doc.richtext"), QPalette::ButtonText), QString());
    m_texts->bind(m_pdfButton, QStringLiteral("PDF-Bericht"));
    m_pngButton = new QPushButton(SymbolIcon::icon(QStringLiteral("photo"), QPalette::ButtonText), QString());
    m_texts->bind(m_pngButton, QStringLiteral("Bild (PNG)"));
    connect(m_pdfButton, &QPushButton::clicked, this, [this] {
        if (m_viewModel->result())
            exportResult(*m_viewModel->result(), ExportFormat::pdf);
    });
    connect(m_pngButton, &QPushButton::clicked, this, [this] {
        if (m_viewModel->result())
            exportResult(*m_viewModel->result(), ExportFormat::png);
    });
    exports->addWidget(row({m_pdfButton, m_pngButton}, 8));
    m_exportMessageLabel = plainLabel();
    m_exportMessageLabel->setWordWrap(true);
    appFont(m_exportMessageLabel, AppFontStyle::caption);
    TextTone::set(m_exportMessageLabel, TextTone::secondary);
    exports->addWidget(m_exportMessageLabel);
    m_resultLayout->addWidget(exports);
    return m_resultSection;
}

BlockSection *SpeedTestView::buildHistory()
{
    auto *block = new BlockSection(RouterOSMenuCategory::firewallNat, QString());
    m_texts->bind(block->headerLabel(), QStringLiteral("Verlauf"));
    m_historyNotice = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_historyNotice->setTone(TextTone::secondary);
    m_historyNotice->setWordWrap(true);
    appFont(m_historyNotice->textLabel(), AppFontStyle::caption);
    m_historyNotice->hide();
    block->addWidget(m_historyNotice);
    m_emptyHistory = m_texts->label(QStringLiteral("Noch keine Messungen mit diesem Router."));
    TextTone::set(m_emptyHistory, TextTone::secondary);
    block->addWidget(m_emptyHistory);

    m_historyModel = new SpeedTestHistoryModel(this);
    m_historyTable = new QTableView;
    m_historyTable->setModel(m_historyModel);
    m_historyTable->verticalHeader()->hide();
    m_historyTable->setShowGrid(false);
    m_historyTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_historyTable->setFocusPolicy(Qt::NoFocus);
    m_historyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_historyTable->setFrameShape(QFrame::NoFrame);
    m_historyTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyTable->setWordWrap(false);
    m_historyTable->viewport()->setAutoFillBackground(false);
    m_historyTable->setAttribute(Qt::WA_TranslucentBackground);
    QHeaderView *header = m_historyTable->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    appFont(header, AppFontStyle::caption);
    header->setStyleSheet(QStringLiteral("QHeaderView { background: transparent; }"
                                         "QHeaderView::section { background: transparent; border: none;"
                                         " padding: 0px 16px 4px 3px; }"));
    TextTone::set(header, TextTone::secondary);
    m_historyTable->setStyleSheet(QStringLiteral("QTableView { background: transparent; }"
                                                 "QTableView::item { padding-right: 16px; }"));
    block->addWidget(m_historyTable);

    m_csvButton = new QPushButton(SymbolIcon::icon(QStringLiteral("tablecells"), QPalette::ButtonText), QString());
    m_texts->bind(m_csvButton, QStringLiteral("Verlauf als CSV"));
    connect(m_csvButton, &QPushButton::clicked, this, [this] { exportCSV(m_viewModel->routerHistory()); });
    m_clearButton = new QPushButton;
    m_texts->bind(m_clearButton, QStringLiteral("Verlauf löschen"));
    TextTone::set(m_clearButton, TextTone::error);
    connect(m_clearButton, &QPushButton::clicked, this, &SpeedTestView::askToClearHistory);
    m_historyButtons = row({m_csvButton, m_clearButton}, 8);
    block->addWidget(m_historyButtons);
    return block;
}

void SpeedTestView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_viewModel->loadPlanAndHistory();
}

QStringList SpeedTestView::metricValues() const
{
    QStringList values;
    for (const QLabel *label : m_metricValues)
        values.append(label->text());
    return values;
}

void SpeedTestView::refresh()
{
    refreshRun();
    refreshPlan();
    refreshHistory();
}

void SpeedTestView::refreshRun()
{
    const QString lang = language();
    const auto t = [&lang](const QString &text) { return L10n::t(text, lang); };
    SpeedTestViewModel &model = *m_viewModel;
    const Phase phase = model.phase();

    m_gauge->setValue(model.gaugeValue());
    m_gauge->setLabel(phase == Phase::idle ? t(model.phaseLabel()) : model.phaseLabel());
    m_gauge->setActive(model.isRunning());

    const std::optional<double> values[] = {model.pingMs(), model.jitterMs(), model.downloadMbps(), model.uploadMbps()};
    const bool active[] = {phase == Phase::ping, phase == Phase::ping, phase == Phase::download, phase == Phase::upload};
    for (int i = 0; i < 4; ++i) {
        m_metricValues.at(i)->setText(SpeedText::value(values[i]));
        m_metricSpinners.at(i)->setVisible(active[i]);
    }
    m_routerRow->setVisible(phase == Phase::router);

    if (model.isRunning()) {
        m_action->setProminent(false);
        m_action->setIdle(QString(), t(QStringLiteral("Abbrechen")));
    } else {
        m_action->setProminent(true);
        m_action->setIdle(QStringLiteral("speedometer"),
                          t(model.result() ? QStringLiteral("Erneut messen") : QStringLiteral("Speedtest starten")));
    }
    m_error->setVisible(model.error().has_value());
    m_error->setText(model.error() ? t(*model.error()) : QString());

    const std::optional<SpeedTestResult> &result = model.result();
    m_resultSection->setVisible(result.has_value());
    if (result) {
        if (!m_report) {
            m_report = new SpeedTestReportView(*result, lang, false);
            m_resultLayout->insertWidget(0, m_report);
        } else {
            m_report->setResult(*result, lang);
        }
    }
    m_routerNote->setVisible(model.routerNote().has_value());
    if (model.routerNote())
        m_routerNote->setText(t(QStringLiteral("Messung am Router:")) + QLatin1Char(' ') + t(*model.routerNote()));
    m_exportMessageLabel->setVisible(m_exportMessage.has_value());
    m_exportMessageLabel->setText(m_exportMessage.value_or(QString()));
}

void SpeedTestView::refreshPlan()
{
    const SpeedTestViewModel &model = *m_viewModel;
    if (!m_planDown->hasFocus() && m_planDown->text() != model.planDown())
        m_planDown->setText(model.planDown());
    if (!m_planUp->hasFocus() && m_planUp->text() != model.planUp())
        m_planUp->setText(model.planUp());
    m_planHint->setInvalid(model.hasInvalidPlan());
    m_applyPlan->setEnabled(!model.hasInvalidPlan());
}

void SpeedTestView::refreshHistory()
{
    const QList<SpeedTestResult> history = m_viewModel->routerHistory();
    m_historyModel->show(history, language());
    const std::optional<QString> &notice = m_viewModel->historyNotice();
    m_historyNotice->setVisible(notice.has_value());
    m_historyNotice->setText(notice ? L10n::t(*notice, language()) : QString());
    m_emptyHistory->setVisible(history.isEmpty());
    m_historyTable->setVisible(!history.isEmpty());
    m_historyButtons->setVisible(!history.isEmpty());
    if (!history.isEmpty()) {
        m_historyTable->resizeColumnsToContents();
        m_historyTable->resizeRowsToContents();
        int height = m_historyTable->horizontalHeader()->height();
        for (int rowIndex = 0; rowIndex < m_historyModel->rowCount(); ++rowIndex)
            height += m_historyTable->rowHeight(rowIndex);
        m_historyTable->setFixedHeight(height + 2);
        int width = 0;
        for (int column = 0; column < m_historyModel->columnCount(); ++column)
            width += m_historyTable->columnWidth(column);
        m_historyTable->setMinimumWidth(std::min(width, 600));
    }
}

void SpeedTestView::setExportMessage(const std::optional<QString> &message)
{
    m_exportMessage = message;
    refreshRun();
}

QString SpeedTestView::suggestedName(const SpeedTestResult &result)
{
    return QStringLiteral("Speedtest ") + result.date.toUTC().date().toString(Qt::ISODate);
}

std::optional<QString> SpeedTestView::chooseLocation(const QString &suggested, ExportFormat format, bool csv)
{
    if (m_saveLocation)
        return m_saveLocation(suggested, format, csv);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString suffix = csv ? QStringLiteral("csv") : format == ExportFormat::pdf ? QStringLiteral("pdf")
                                                                                     : QStringLiteral("png");
    dialog.setNameFilter(csv ? QStringLiteral("CSV (*.csv)")
                             : format == ExportFormat::pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("PNG (*.png)"));
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void SpeedTestView::exportResult(const SpeedTestResult &result, ExportFormat format)
{
    const std::optional<QString> path = chooseLocation(suggestedName(result), format, false);
    if (!path)
        return;
    try {
        writeReport(result, language(), format, *path);
        setExportMessage(L10n::t(QStringLiteral("Gespeichert:"), language()) + QLatin1Char(' ')
                         + QFileInfo(*path).fileName());
    } catch (const PlatformError &error) {
        setExportMessage(error.errorDescription());
    }
}

void SpeedTestView::exportCSV(const QList<SpeedTestResult> &results)
{
    const std::optional<QString> path = chooseLocation(suggestedCSVName(), ExportFormat::pdf, true);
    if (!path)
        return;
    try {
        writeCSV(results, *path);
        setExportMessage(L10n::t(QStringLiteral("Gespeichert:"), language()) + QLatin1Char(' ')
                         + QFileInfo(*path).fileName());
    } catch (const PlatformError &error) {
        setExportMessage(error.errorDescription());
    }
}

void SpeedTestView::writeReport(const SpeedTestResult &result, const QString &language, ExportFormat format,
                                const QString &path)
{
    const std::unique_ptr<SpeedTestReportView> report = SpeedTestReportView::exportForm(result, language);
    const QSize size = report->size();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (format == ExportFormat::pdf) {
        QPdfWriter writer(&file);
        // One unit is one point: the page is the report's own size.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QStringLiteral("Speedtest"), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setTitle(L10n::t(QStringLiteral("Speedtest-Bericht"), language));
        writer.setCreator(QStringLiteral("Kestrune"));
        QPainter painter;
        if (!painter.begin(&writer))
            fail(QStringLiteral("Das PDF konnte nicht angelegt werden."));
        report->render(&painter);
        painter.end();
    } else {
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        report->render(&painter);
        painter.end();
        if (!image.save(&file, "PNG"))
            fail(file.errorString().isEmpty() ? QStringLiteral("Das Bild konnte nicht geschrieben werden.")
                                              : file.errorString());
    }
    if (!file.commit())
        fail(file.errorString());
}

void SpeedTestView::writeCSV(const QList<SpeedTestResult> &results, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    const QByteArray text = SpeedTestViewModel::csv(results).toUtf8();
    if (file.write(text) != text.size() || !file.commit())
        fail(file.errorString());
}

void SpeedTestView::askToClearHistory()
{
    const QString lang = language();
    auto *box = new QMessageBox(QMessageBox::Warning, L10n::t(QStringLiteral("Verlauf löschen?"), lang),
                                L10n::t(QStringLiteral("Die angezeigten Messungen werden aus dem Verlauf entfernt. "
                                                       "Die Messungen anderer Router bleiben erhalten."),
                                        lang),
                                QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    QPushButton *remove = box->addButton(L10n::t(QStringLiteral("Löschen"), lang), QMessageBox::DestructiveRole);
    box->setDefaultButton(box->addButton(L10n::t(QStringLiteral("Abbrechen"), lang), QMessageBox::RejectRole));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("clearHistoryConfirmation"));
    connect(box, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *button) {
        if (button == remove)
            m_viewModel->clearRouterHistory();
    });
    box->open();
}
