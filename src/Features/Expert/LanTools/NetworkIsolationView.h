#pragma once

#include "Features/Expert/LanTools/LanToolPage.h"

class BlockSection;
class BusyIndicator;
class IsolationRowsModel;
class IsolationRowsView;
class NetworkIsolationViewModel;
class PlannedCommandsList;
class PlannedCommandsModel;
class QLabel;

// The page of "Netzwerke isolieren": what isolation does, the router's
// networks with a switch each, the rules that would be written (their
// summaries), and the run with its outcome.
class NetworkIsolationView : public LanToolPage
{
    Q_OBJECT

public:
    explicit NetworkIsolationView(NetworkIsolationViewModel *viewModel, QWidget *parent = nullptr);

    NetworkIsolationViewModel *viewModel() const { return m_viewModel; }
    BlockSection *networksCard() const { return m_networks; }
    BusyIndicator *loadingIndicator() const { return m_loading; }
    QLabel *loadErrorLine() const { return m_loadError; }
    QLabel *emptyLine() const { return m_empty; }
    IsolationRowsModel *rowsModel() const { return m_rowsModel; }
    IsolationRowsView *rowsView() const { return m_rowsView; }
    BlockSection *previewCard() const { return m_preview; }
    PlannedCommandsModel *previewModel() const { return m_previewModel; }
    QLabel *markHint() const { return m_markHint; }

protected:
    void refreshTool(Part part, const QString &language) override;
    bool canPressAction() const override;
    void pressAction() override;
    void startLoading() override;

private:
    // The rows with their marks, their loading and error (choices).
    void refreshRows(const QString &language);
    NetworkIsolationViewModel *m_viewModel;
    BlockSection *m_networks;
    BusyIndicator *m_loading;
    QLabel *m_loadError;
    QLabel *m_empty;
    IsolationRowsModel *m_rowsModel;
    IsolationRowsView *m_rowsView;
    BlockSection *m_preview;
    PlannedCommandsModel *m_previewModel;
    PlannedCommandsList *m_previewList;
    QLabel *m_markHint;
};
