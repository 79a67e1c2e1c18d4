#pragma once

#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Expert/ExpertExtraField.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>

#include <optional>

class BusyIndicator;
class ExpertExtraFieldsGrid;
class ExpertFieldRow;
class ExpertViewModel;
class HotspotLoginPageUploadView;
class IconLabel;
class PortConflictWarningView;
class QLabel;
class QMessageBox;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The sheet in which one item of a menu is edited or created: a row per
// schema field, the hotspot page upload for hotspot profiles, the port
// warning of an interface field, the free rows, the command it will send
// (secrets masked) and the apply button with its confirmation. Everything it
// edits lives in the view model.
class ExpertItemEditView : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 900;
    static constexpr int minimumHeight = 520;

    ExpertItemEditView(ExpertViewModel *viewModel, const RouterOSMenuSchema &schema, bool isNew,
                       QWidget *parent = nullptr);

    // The sheet's ideal height for a form of `fieldCount` schema fields and
    // `extraCount` free rows, on a screen whose visible height is given.
    static int fittedHeight(qsizetype fieldCount, qsizetype extraCount, std::optional<int> screenHeight);

    bool isNew() const { return m_isNew; }
    // For tests: the parts as shown.
    QLabel *titleLabel() const { return m_title; }
    QToolButton *closeButton() const { return m_close; }
    const QList<ExpertFieldRow *> &fieldRows() const { return m_rows; }
    ExpertFieldRow *fieldRow(const QString &key) const;
    ExpertExtraFieldsGrid *extraGrid() const { return m_grid; }
    QPushButton *addRowButton() const { return m_addRow; }
    QWidget *previewBlock() const { return m_previewBlock; }
    QLabel *previewLabel() const { return m_preview; }
    QLabel *errorLabel() const { return m_error; }
    IconLabel *problemLabel() const { return m_problem; }
    QPushButton *applyButton() const { return m_apply; }
    QLabel *progressLabel() const { return m_progressText; }
    QLabel *portCheckLabel() const { return m_portCheckText; }
    PortConflictWarningView *portWarning() const { return m_portWarning; }
    HotspotLoginPageUploadView *hotspotUpload() const { return m_upload; }
    // The question before typed input is dropped (hotspot profiles).
    QMessageBox *discardConfirmation() const { return m_discardBox; }
    // The form differs from how it opened, or a login page is chosen.
    bool hasTypedInput() const;
    QMessageBox *applyConfirmation() const { return m_confirmation; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    // The form group: the field rows, the problem, the port check, the
    // free rows, the preview.
    void refreshForm();
    void refreshFieldRows();
    // A save's error and progress.
    void refreshChangeState();
    void refreshApplyButton();
    void refreshPortConflict();
    void askToApply();
    void apply();
    void askToDiscard();

    QPointer<ExpertViewModel> m_viewModel;
    RouterOSMenuSchema m_schema;
    bool m_isNew;
    QLabel *m_title = nullptr;
    QToolButton *m_close = nullptr;
    QList<ExpertFieldRow *> m_rows;
    IconLabel *m_problem = nullptr;
    HotspotLoginPageUploadView *m_upload = nullptr;
    QVBoxLayout *m_portArea = nullptr;
    PortConflictWarningView *m_portWarning = nullptr;
    QWidget *m_portCheck = nullptr;
    QLabel *m_portCheckText = nullptr;
    ExpertExtraFieldsGrid *m_grid = nullptr;
    QPushButton *m_addRow = nullptr;
    QWidget *m_previewBlock = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_error = nullptr;
    BusyIndicator *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    QPushButton *m_apply = nullptr;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_discardBox;
    QMap<QString, QString> m_openedValues;
    QList<ExpertExtraField> m_openedExtraFields;
};
