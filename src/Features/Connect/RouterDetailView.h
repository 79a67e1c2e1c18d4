#pragma once

#include "Core/Models/RouterBoardInfo.h"
#include "Features/Connect/RouterBoardCard.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>

#include <functional>
#include <optional>

class BlockSection;
class ConnectViewModel;
class ConnectionViewModel;
class ContentUnavailableView;
class InterfaceListModel;
class QLabel;
class QListView;
class RouterDetailViewModel;

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SoftwareUpdateCard;
class TranslatedTexts;

// The connect screen's detail column: while the connection holds the
// router's device information, its details (device, RouterBOARD, software
// update, speed test, interfaces) with the entry points of the update,
// firmware and restart actions; otherwise "Nicht verbunden". Shows what its
// RouterDetailViewModel holds.
class RouterDetailView : public QStackedWidget
{
    Q_OBJECT

public:
    static constexpr int maximumContentWidth = 900;

    struct Requests
    {
        std::function<void()> installUpdate;
        std::function<void()> upgradeFirmware;
        std::function<void()> reboot;
    };

    RouterDetailView(ConnectionViewModel *connection, ConnectViewModel *viewModel, Requests requests,
                     QWidget *parent = nullptr);

    void refresh();

    bool showsDetails() const;
    ContentUnavailableView *placeholder() const { return m_placeholder; }
    QWidget *content() const { return m_content; }
    BlockSection *deviceCard() const { return m_deviceCard; }
    RouterBoardCard *routerBoardCard() const { return m_boardCard; }
    SoftwareUpdateCard *softwareUpdateCard() const { return m_updateCard; }
    BlockSection *speedTestCard() const { return m_speedTestCard; }
    BlockSection *interfacesCard() const { return m_interfacesCard; }
    QListView *interfaceList() const { return m_interfaceList; }
    InterfaceListModel *interfaceModel() const;
    QLabel *modelValue() const { return m_boardName; }
    QLabel *uptimeValue() const { return m_uptime; }
    QMessageBox *cakeAlert() const { return m_cakeAlert; }

private:
    void buildDeviceCard();
    void buildSpeedTestCard();
    void buildInterfacesCard();
    void fitInterfaceList();

    RouterDetailViewModel *m_details;
    ConnectViewModel *m_viewModel;
    TranslatedTexts *m_texts;
    ContentUnavailableView *m_placeholder;
    QScrollArea *m_detailsPage;
    QWidget *m_content;
    QVBoxLayout *m_cards;
    BlockSection *m_deviceCard = nullptr;
    QLabel *m_boardName = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_architecture = nullptr;
    QLabel *m_uptime = nullptr;
    RouterBoardCard *m_boardCard;
    SoftwareUpdateCard *m_updateCard;
    BlockSection *m_speedTestCard = nullptr;
    BlockSection *m_interfacesCard = nullptr;
    QListView *m_interfaceList = nullptr;
    std::optional<RouterBoardInfo> m_shownBoard;
    QPointer<QMessageBox> m_cakeAlert;
};
