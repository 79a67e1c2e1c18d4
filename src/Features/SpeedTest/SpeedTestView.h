#pragma once

#include "Core/Models/SpeedTestResult.h"
#include "Features/SpeedTest/SpeedTestViewModel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ActivityButton;
class BlockSection;
class BusyIndicator;
class ConnectionService;
class DeviceModeUnlockBanner;
class IconLabel;
class QGridLayout;
class QLabel;
class QLineEdit;
class InvalidFieldHint;
class QPushButton;
class QScrollArea;
class QTableView;
class QVBoxLayout;
class SpeedGauge;
class SpeedTestHistoryModel;
class SpeedTestReportView;
class TranslatedTexts;

// The speed-test window's content: the gauge with the running or last
// run's values and the start button, the contracted speeds of the current
// router, the report of the last result with the router note, the
// device-mode unlock offer and the exports, and the history of the current
// router. The behaviour is the view model's.
class SpeedTestView : public QWidget
{
    Q_OBJECT

public:
    enum class ExportFormat { pdf, png };

    // Where the user wants a file: the suggested file name and the one file
    // type; nothing when the choice was cancelled.
    using SaveLocation = std::function<std::optional<QString>(const QString &suggestedName, ExportFormat format,
                                                              bool csv)>;

    explicit SpeedTestView(ConnectionService *connectionService, QWidget *parent = nullptr);
    SpeedTestView(ConnectionService *connectionService, SpeedTestViewModel::Environment environment,
                  QWidget *parent = nullptr);
    ~SpeedTestView() override;

    SpeedTestViewModel *viewModel() const { return m_viewModel.get(); }
    // Replaces the save panel (tests).
    void setSaveLocation(SaveLocation saveLocation) { m_saveLocation = std::move(saveLocation); }

    // The outcome of the last export, shown under the export buttons.
    const std::optional<QString> &exportMessage() const { return m_exportMessage; }
    void exportResult(const SpeedTestResult &result, ExportFormat format);
    // Writes `results` as CSV.
    void exportCSV(const QList<SpeedTestResult> &results);
    // "Verlauf löschen": asks, then removes the current router's results.
    void askToClearHistory();

    // "Speedtest " and the result's date in UTC ("Speedtest 2026-03-14").
    static QString suggestedName(const SpeedTestResult &result);
    static QString suggestedCSVName() { return QStringLiteral("Speedtest-Verlauf.csv"); }
    // The report of `result` as a PDF of one page its own size, or as a
    // PNG at twice its size; written atomically. Fails with PlatformError.
    static void writeReport(const SpeedTestResult &result, const QString &language, ExportFormat format,
                            const QString &path);
    static void writeCSV(const QList<SpeedTestResult> &results, const QString &path);

    // For tests: the parts of the current rendering.
    SpeedGauge *gauge() const { return m_gauge; }
    ActivityButton *actionButton() const { return m_action; }
    QStringList metricValues() const;
    QLabel *errorLabel() const { return m_error; }
    QWidget *routerRow() const { return m_routerRow; }
    SpeedTestReportView *report() const { return m_report; }
    QWidget *resultSection() const { return m_resultSection; }
    IconLabel *routerNoteLabel() const { return m_routerNote; }
    DeviceModeUnlockBanner *unlockBanner() const { return m_banner; }
    QLabel *exportMessageLabel() const { return m_exportMessageLabel; }
    QPushButton *pdfButton() const { return m_pdfButton; }
    QPushButton *pngButton() const { return m_pngButton; }
    QPushButton *csvButton() const { return m_csvButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QLineEdit *planDownField() const { return m_planDown; }
    QLineEdit *planUpField() const { return m_planUp; }
    QPushButton *applyPlanButton() const { return m_applyPlan; }
    InvalidFieldHint *planHint() const { return m_planHint; }
    QTableView *historyTable() const { return m_historyTable; }
    QLabel *emptyHistoryLabel() const { return m_emptyHistory; }
    IconLabel *historyNoticeLabel() const { return m_historyNotice; }
    SpeedTestHistoryModel *historyModel() const { return m_historyModel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    BlockSection *buildIntroduction();
    BlockSection *buildGauge();
    BlockSection *buildPlan();
    QWidget *buildResult();
    BlockSection *buildHistory();
    // Everything, for a new language; else the part whose group changed.
    void refresh();
    void refreshRun();
    void refreshPlan();
    void refreshHistory();
    QString language() const;
    std::optional<QString> chooseLocation(const QString &suggestedName, ExportFormat format, bool csv);
    void setExportMessage(const std::optional<QString> &message);

    std::shared_ptr<SpeedTestViewModel> m_viewModel;
    TranslatedTexts *m_texts = nullptr;
    SaveLocation m_saveLocation;
    std::optional<QString> m_exportMessage;

    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_column = nullptr;
    SpeedGauge *m_gauge = nullptr;
    QList<QLabel *> m_metricValues;
    QList<BusyIndicator *> m_metricSpinners;
    QWidget *m_routerRow = nullptr;
    ActivityButton *m_action = nullptr;
    QLabel *m_error = nullptr;
    QLineEdit *m_planDown = nullptr;
    QLineEdit *m_planUp = nullptr;
    QPushButton *m_applyPlan = nullptr;
    InvalidFieldHint *m_planHint = nullptr;
    QWidget *m_resultSection = nullptr;
    QVBoxLayout *m_resultLayout = nullptr;
    SpeedTestReportView *m_report = nullptr;
    IconLabel *m_routerNote = nullptr;
    DeviceModeUnlockBanner *m_banner = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_pngButton = nullptr;
    QLabel *m_exportMessageLabel = nullptr;
    QTableView *m_historyTable = nullptr;
    SpeedTestHistoryModel *m_historyModel = nullptr;
    IconLabel *m_historyNotice = nullptr;
    QLabel *m_emptyHistory = nullptr;
    QWidget *m_historyButtons = nullptr;
    QPushButton *m_csvButton = nullptr;
    QPushButton *m_clearButton = nullptr;
};
