#pragma once

#include "Core/Async/CancelToken.h"
#include "Features/Expert/Packages/PackageListModel.h"
#include "Features/Expert/Packages/PackagesViewModel.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ApplyProgressBlock;
class BlockSection;
class BusyIndicator;
class IconLabel;
class PackageListView;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;
class TranslatedTexts;

// The package page of the expert tab: an introduction, the free space and
// the refresh, the changes waiting on the router with their undo buttons,
// the offered and the installed packages with their checkboxes, the apply
// block with its checks and warnings, and the progress and results of the
// last apply. Before anything changes on the router the user confirms a
// dialog that lists every command that will be sent. Holds no package
// logic: everything it shows comes from its view model.
class PackagesView : public QWidget
{
    Q_OBJECT

public:
    explicit PackagesView(std::shared_ptr<PackagesViewModel> viewModel, QWidget *parent = nullptr);
    ~PackagesView() override;

    PackagesViewModel *viewModel() const { return m_viewModel.get(); }

    // The confirmation's message for the current state, translated.
    QString confirmationMessage(const QString &language) const;
    // Asks for confirmation (the apply button does the same).
    void confirmApply();
    // Offers `package`, which expert mode asked for: tinted, and marked for
    // installation once the list shows it is offered.
    void highlight(const QString &package);
    QMessageBox *confirmation() const;

    // Parts, for tests and screenshots.
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *applyButton() const { return m_apply; }
    QLabel *loadingLabel() const { return m_loadingText; }
    QLabel *loadErrorLabel() const { return m_loadError; }
    QWidget *freeSpaceRow() const { return m_freeSpaceRow; }
    QLabel *freeSpaceValue() const { return m_freeSpace; }
    BlockSection *scheduledBlock() const { return m_scheduledBlock; }
    BlockSection *availableBlock() const { return m_availableBlock; }
    BlockSection *installedBlock() const { return m_installedBlock; }
    PackageListView *scheduledList() const { return m_scheduledList; }
    PackageListView *availableList() const { return m_availableList; }
    PackageListView *installedList() const { return m_installedList; }
    QLabel *availableEmptyLabel() const { return m_availableEmpty; }
    QLabel *installedEmptyLabel() const { return m_installedEmpty; }
    // The texts of the apply block above its button, in order.
    QStringList applyBlockTexts() const;
    QLabel *applyHintLabel() const { return m_applyHint; }
    BlockSection *resultBlock() const { return m_resultBlock; }
    ApplyProgressBlock *progressBlock() const { return m_progress; }
    QList<IconLabel *> outcomeRows() const { return m_outcomeRows; }
    QLabel *applyErrorLabel() const { return m_applyError; }
    QLabel *failedStepLabel() const { return m_failedStep; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildIntroduction();
    QWidget *buildListBlock();
    QWidget *buildScheduledBlock();
    BlockSection *buildPackageBlock(const QString &title, PackageListView *&list, QLabel *&empty);
    QWidget *buildApplyBlock();
    QWidget *buildResults();

    void refresh();
    void showListBlock(const QString &language);
    void showPackages();
    void showApplyBlock(const QString &language);
    void showResults(const QString &language);
    QList<PackageListModel::Row> rowsOf(const QList<RouterPackage> &packages) const;

    void startLoad(bool refreshFromServer);
    void toggle(PackageListModel *model, int row);
    void undo(int row);

    std::shared_ptr<PackagesViewModel> m_viewModel;
    TranslatedTexts *m_texts;
    CancelToken m_appearance;

    BusyIndicator *m_busy = nullptr;
    QLabel *m_loadingText = nullptr;
    QWidget *m_loadingRow = nullptr;
    QLabel *m_loadError = nullptr;
    QWidget *m_freeSpaceRow = nullptr;
    QLabel *m_freeSpace = nullptr;
    QPushButton *m_refresh = nullptr;

    BlockSection *m_scheduledBlock = nullptr;
    PackageListModel *m_scheduledModel = nullptr;
    PackageListView *m_scheduledList = nullptr;

    BlockSection *m_availableBlock = nullptr;
    PackageListView *m_availableList = nullptr;
    QLabel *m_availableEmpty = nullptr;
    BlockSection *m_installedBlock = nullptr;
    PackageListView *m_installedList = nullptr;
    QLabel *m_installedEmpty = nullptr;

    QVBoxLayout *m_markLines = nullptr;
    QList<QWidget *> m_markWidgets;
    QLabel *m_spaceNeeded = nullptr;
    QLabel *m_spaceWarning = nullptr;
    QLabel *m_wirelessWarning = nullptr;
    QLabel *m_applyHint = nullptr;
    QPushButton *m_apply = nullptr;

    BlockSection *m_resultBlock = nullptr;
    ApplyProgressBlock *m_progress = nullptr;
    QLabel *m_runningHint = nullptr;
    QVBoxLayout *m_outcomeLines = nullptr;
    QList<IconLabel *> m_outcomeRows;
    QLabel *m_applyError = nullptr;
    QLabel *m_failedStep = nullptr;

    QPointer<QMessageBox> m_confirmation;
    QString m_shownMarks;
    QString m_shownOutcomes;
};
