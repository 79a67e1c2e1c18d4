#pragma once

#include "Core/Models/RouterBoardInfo.h"
#include "Features/Shared/Widgets/BlockSection.h"

#include <functional>

class ActivityButton;
class ConnectViewModel;
class IconLabel;
class QLabel;
class TermSectionHeader;
class TranslatedTexts;

// The RouterBOARD card of the router details: hardware, serial number and
// firmware, the firmware upgrade when one is ready, and the restart the
// written firmware needs.
class RouterBoardCard : public BlockSection
{
    Q_OBJECT

public:
    struct Requests
    {
        std::function<void()> upgradeFirmware; // asks for confirmation first
        std::function<void()> reboot;          // asks for confirmation first
    };

    RouterBoardCard(ConnectViewModel *viewModel, Requests requests, QWidget *parent = nullptr);

    void show(const RouterBoardInfo &board);
    void refresh();

    QLabel *serialNumberLabel() const { return m_serial; }
    IconLabel *firmwareStatus() const { return m_firmwareStatus; }
    ActivityButton *firmwareButton() const { return m_firmwareButton; }
    QLabel *upgradeResult() const { return m_result; }
    ActivityButton *rebootButton() const { return m_rebootButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSerialNumberMenu(const QPoint &position);

    ConnectViewModel *m_viewModel;
    Requests m_requests;
    TranslatedTexts *m_texts;
    RouterBoardInfo m_board;
    TermSectionHeader *m_header;
    QLabel *m_model;
    QLabel *m_revision;
    QLabel *m_serial;
    QLabel *m_firmwareType;
    QLabel *m_currentFirmware;
    QLabel *m_minimumFirmware;
    QLabel *m_upgradeFirmware;
    IconLabel *m_firmwareStatus;
    ActivityButton *m_firmwareButton;
    QLabel *m_result;
    ActivityButton *m_rebootButton;
};
