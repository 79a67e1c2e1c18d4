#pragma once

#include "Core/Models/SpeedTestResult.h"

#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

// One result as a report: four value cards (download, upload, ping,
// jitter), the comparison of what was possible with what arrived and the
// verdict. The export form adds a title block with the date, the router and
// the measuring location. Pure presentation; built again whenever its
// result or language changes.
class SpeedTestReportView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int exportContentWidth = 720;
    static constexpr int exportMargin = 24;

    SpeedTestReportView(const SpeedTestResult &result, const QString &language, bool forExport,
                        QWidget *parent = nullptr);

    const SpeedTestResult &result() const { return m_result; }
    void setResult(const SpeedTestResult &result, const QString &language);

    // The export form's title line: date, router, measuring location.
    static QString titleLine(const SpeedTestResult &result, const QString &language);
    // Card values: no decimals from 100 up, one below.
    static QString cardValue(double value);

    // The export form of `result` laid out 720 wide with a margin of 24 on
    // white, in the light appearance; the caller owns it.
    static std::unique_ptr<SpeedTestReportView> exportForm(const SpeedTestResult &result, const QString &language);

    // For tests: the texts of the comparison's bar titles and the verdict.
    QStringList barTitles() const;
    QString verdictText() const;
    bool showsRouterNote() const;

private:
    void build();

    SpeedTestResult m_result;
    QString m_language;
    bool m_forExport;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_note = nullptr;
    QList<QLabel *> m_barTitles;
};
