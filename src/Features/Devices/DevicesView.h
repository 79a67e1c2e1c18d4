#pragma once

#include "Core/Models/LanDevice.h"
#include "Features/Devices/DevicesViewModel.h"
#include "Features/Devices/NetworkToolResultSheet.h"
#include "Features/Devices/PortScanResultSheet.h"
#include "Features/Devices/RawFieldsSheet.h"

#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class ActivityButton;
class ApplyProgressBlock;
class ConnectionService;
class ConnectionViewModel;
class ContentUnavailableView;
class DeviceListDelegate;
class DeviceListModel;
class IconLabel;
class ManualNavigator;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class TranslatedTexts;

// The "LAN-Scanner" tab: the devices on the router's local networks, one
// card per port; each row's actions menu makes a lease static or removes a
// static lease (after a confirmation showing the command line), runs ping,
// traceroute, a DNS lookup or a port scan, or shows the raw fields. A
// progress card floats at the bottom while a lease change runs and after
// it; a small capsule while a diagnostic runs. All logic is the view
// model's; names from the router and from devices are shown as plain text.
class DevicesView : public QWidget
{
    Q_OBJECT

public:
    enum class State { notConnected, searching, loadFailed, noPorts, list };

    DevicesView(ConnectionService *connectionService, BackupService backupService, ManualNavigator *navigator,
                QWidget *parent = nullptr);

    DevicesViewModel *viewModel() const { return m_viewModel; }
    State state() const { return m_state; }
    QListView *listView() const { return m_list; }
    DeviceListModel *listModel() const { return m_model; }
    DeviceListDelegate *listDelegate() const { return m_delegate; }
    ActivityButton *rescanButton() const { return m_rescan; }
    ContentUnavailableView *emptyState(State state) const;
    QLabel *searchingLabel() const { return m_searchingLabel; }
    // The line over a list that a failed rescan left standing.
    IconLabel *staleLine() const { return m_staleLine; }
    // The line over a list read without knowing the internet port.
    IconLabel *internetPortLine() const { return m_internetPortLine; }
    QWidget *progressCard() const { return m_card; }
    ApplyProgressBlock *progressBlock() const { return m_progress; }
    IconLabel *reconnectNote() const { return m_reconnectNote; }
    QPushButton *closeProgressButton() const { return m_closeProgress; }
    QWidget *toolCapsule() const { return m_capsule; }
    QLabel *toolCapsuleLabel() const { return m_capsuleLabel; }

    // The actions menu of a device; the caller owns it.
    QMenu *deviceMenu(const LanDevice &device);
    // Opens the actions menu of a device row at its button.
    void openActions(int row);
    void showRawFields(const LanDevice &device);

    // The dialogs and sheets now open, or null.
    QMessageBox *confirmation() const { return m_confirmation; }
    QMessageBox *errorAlert() const { return m_errorAlert; }
    QMessageBox *toolErrorAlert() const { return m_toolErrorAlert; }
    RawFieldsSheet *rawFieldsSheet() const { return m_rawFieldsSheet; }
    NetworkToolResultSheet *toolResultSheet() const { return m_toolResultSheet; }
    PortScanResultSheet *portScanSheet() const { return m_portScanSheet; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTitleBar(ManualNavigator *navigator);
    QWidget *buildListPage();
    void buildOverlay();
    void refresh();
    // The page (not connected, searching, failed, no ports, the list), the
    // rescan button and the lines over the list.
    void refreshPage();
    void refreshList();
    // The floating progress card of a lease change, or the capsule of a diagnostic.
    void refreshOverlay();
    // The alert of a failed lease change.
    void refreshChangeAlert();
    // The alert of a failed diagnostic and the sheets of results.
    void refreshDiagnosticSheets();
    void placeOverlay();
    void loadWhenEmpty();
    void confirmStaticAssignment();
    void confirmStaticRemoval();

    DevicesViewModel *m_viewModel;
    // Made after the view model, so that it has followed a change of the
    // connection before the screen redraws for it.
    ConnectionViewModel *m_connection;
    TranslatedTexts *m_texts;
    QString m_language;
    State m_state = State::notConnected;
    bool m_wasConnected = false;

    ActivityButton *m_rescan = nullptr;
    QStackedWidget *m_stack = nullptr;
    ContentUnavailableView *m_notConnected = nullptr;
    QLabel *m_searchingLabel = nullptr;
    ContentUnavailableView *m_loadFailed = nullptr;
    ContentUnavailableView *m_noPorts = nullptr;
    IconLabel *m_staleLine = nullptr;
    IconLabel *m_internetPortLine = nullptr;
    QListView *m_list = nullptr;
    DeviceListModel *m_model = nullptr;
    DeviceListDelegate *m_delegate = nullptr;

    QWidget *m_card = nullptr;
    ApplyProgressBlock *m_progress = nullptr;
    IconLabel *m_reconnectNote = nullptr;
    QPushButton *m_closeProgress = nullptr;
    QWidget *m_capsule = nullptr;
    QLabel *m_capsuleLabel = nullptr;

    QPointer<QMenu> m_menu;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_errorAlert;
    QPointer<QMessageBox> m_toolErrorAlert;
    QPointer<RawFieldsSheet> m_rawFieldsSheet;
    QPointer<NetworkToolResultSheet> m_toolResultSheet;
    QPointer<PortScanResultSheet> m_portScanSheet;
    // The results whose sheets were opened, so each opens once.
    QUuid m_shownToolResult;
    QUuid m_shownPortScan;
};
