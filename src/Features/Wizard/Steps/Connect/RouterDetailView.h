#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterDeviceInfo.h"
#include "Features/Wizard/Steps/Connect/RouterBoardCard.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>

#include <functional>
#include <optional>

class BlockSection;
class ConnectViewModel;
class ConnectionService;
class ContentUnavailableView;
class QLabel;

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SoftwareUpdateCard;
class TranslatedTexts;

// The connect screen's detail column: while the connection service holds
// the router's device information, its details (device, RouterBOARD,
// software update, speed test, interfaces) with the entry points of the
// update, firmware and restart actions; otherwise "Nicht verbunden".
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

    RouterDetailView(ConnectionService *connectionService, ConnectViewModel *viewModel, Requests requests,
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
    QLabel *modelValue() const { return m_boardName; }
    QLabel *uptimeValue() const { return m_uptime; }
    QMessageBox *cakeAlert() const { return m_cakeAlert; }

private:
    void buildDeviceCard();
    void buildSpeedTestCard();
    void showInterfaces(const QList<NetworkInterface> &interfaces);

    ConnectionService *m_connectionService;
    ConnectViewModel *m_viewModel;
    TranslatedTexts *m_texts;
    ContentUnavailableView *m_placeholder;
    QScrollArea *m_details;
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
    BlockSection *m_interfacesCard;
    QWidget *m_interfaceRows = nullptr;
    std::optional<QList<NetworkInterface>> m_shownInterfaces;
    std::optional<RouterBoardInfo> m_shownBoard;
    QPointer<QMessageBox> m_cakeAlert;
};
