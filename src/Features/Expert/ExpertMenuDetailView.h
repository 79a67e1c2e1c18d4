#pragma once

#include "Core/Models/RouterOSMenuSchema.h"

#include <QPointer>
#include <optional>
#include <QWidget>

class BusyIndicator;
class DeviceModeUnlockBanner;
class ExpertItemDelegate;
class ExpertItemEditView;
class ExpertItemFilterModel;
class ExpertItemListModel;
class ExpertViewModel;
class IconLabel;
class ManualNavigator;
class MQTTPublishView;
class QLabel;
class QLineEdit;
class QListView;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class TranslatedTexts;

// The detail pane of one menu in expert mode: what the menu is, the hotspot
// device-mode banner, and the block of its items with the buttons the menu
// allows (new, MQTT publish, refresh and clear of received messages). It
// opens the item form, the publish sheet and the removal confirmation while
// the view model asks for them. It holds no router logic.
class ExpertMenuDetailView : public QWidget
{
    Q_OBJECT

public:
    ExpertMenuDetailView(ExpertViewModel *viewModel, const RouterOSMenuSchema &schema, ManualNavigator *navigator,
                         QWidget *parent = nullptr);
    ~ExpertMenuDetailView() override;

    const RouterOSMenuSchema &schema() const { return m_schema; }
    // The manual anchor of a menu: "schema-ip-firewall-filter".
    static QString helpAnchor(const QString &menuPath);

    // For tests: the parts as shown.
    QListView *listView() const { return m_list; }
    // The rows the list shows, and every item of the menu behind them.
    ExpertItemFilterModel *listModel() const { return m_shown; }
    ExpertItemListModel *itemModel() const { return m_model; }
    ExpertItemDelegate *delegate() const { return m_delegate; }
    QLabel *blockTitle() const { return m_blockTitle; }
    QPushButton *newButton() const { return m_newButton; }
    QPushButton *publishButton() const { return m_publishButton; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *installButton() const { return m_installButton; }
    QLineEdit *filterField() const { return m_filter; }
    QLabel *countLabel() const { return m_count; }
    QLabel *emptyLabel() const { return m_empty; }
    QLabel *loadErrorLabel() const { return m_loadError; }
    QLabel *actionErrorLabel() const { return m_actionError; }
    // "Nachricht gesendet" after a publish the router took.
    IconLabel *sentNote() const { return m_sentNote; }
    QLabel *applyErrorLabel() const { return m_applyError; }
    QLabel *progressLabel() const { return m_progressText; }
    DeviceModeUnlockBanner *banner() const { return m_banner; }
    ExpertItemEditView *editSheet() const;
    MQTTPublishView *publishSheet() const;
    QMessageBox *removalConfirmation() const;

private:
    QWidget *buildDescription(ManualNavigator *navigator);
    QWidget *buildItemBlock();
    void refresh();
    void refreshHeader();
    void refreshActionError();
    void refreshItems();
    void refreshCount();
    void refreshEditSheet();
    void refreshPublishSheet();
    void refreshRemoval();
    void askForRemoval();
    void toggleBroker(const QModelIndex &index);

    QPointer<ExpertViewModel> m_viewModel;
    RouterOSMenuSchema m_schema;
    TranslatedTexts *m_texts;
    DeviceModeUnlockBanner *m_banner = nullptr;
    QLabel *m_blockTitle = nullptr;
    BusyIndicator *m_progressSpinner = nullptr;
    QLabel *m_progressText = nullptr;
    QPushButton *m_publishButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_newButton = nullptr;
    QLabel *m_actionError = nullptr;
    IconLabel *m_sentNote = nullptr;
    QLabel *m_applyError = nullptr;
    QStackedWidget *m_content = nullptr;
    BusyIndicator *m_loading = nullptr;
    QWidget *m_errorPage = nullptr;
    QLabel *m_loadError = nullptr;
    QPushButton *m_installButton = nullptr;
    QLabel *m_empty = nullptr;
    QWidget *m_listPage = nullptr;
    QLineEdit *m_filter = nullptr;
    QLabel *m_count = nullptr;
    QListView *m_list = nullptr;
    ExpertItemListModel *m_model = nullptr;
    ExpertItemFilterModel *m_shown = nullptr;
    ExpertItemDelegate *m_delegate = nullptr;
    // Whether the header was last drawn with the form open.
    bool m_showsForm = false;
    QPointer<ExpertItemEditView> m_editSheet;
    QPointer<MQTTPublishView> m_publishSheet;
    QPointer<QMessageBox> m_removalBox;
};
