#pragma once

#include "Features/Shared/Widgets/BlockSection.h"

#include <functional>

class ActivityButton;
class ConnectViewModel;
class ConnectionViewModel;
class IconLabel;
class QLabel;
class QWidget;
class TranslatedTexts;

// The card "Software-Update" of the router details: the last update check's
// answer, the install button when RouterOS offers a new version, the check
// itself, and the notice that the install command was sent.
class SoftwareUpdateCard : public BlockSection
{
    Q_OBJECT

public:
    // RouterOS's own status text, compared exactly.
    static constexpr QLatin1String newVersionStatus{"New version is available"};

    SoftwareUpdateCard(ConnectViewModel *viewModel, ConnectionViewModel *connection,
                       std::function<void()> requestInstall, QWidget *parent = nullptr);

    void refresh();

    QWidget *infoRows() const { return m_info; }
    QLabel *channel() const { return m_channel; }
    QLabel *installed() const { return m_installed; }
    QLabel *latest() const { return m_latest; }
    QLabel *status() const { return m_status; }
    ActivityButton *installButton() const { return m_installButton; }
    ActivityButton *checkButton() const { return m_checkButton; }
    IconLabel *sentNotice() const { return m_sent; }

private:
    ConnectViewModel *m_viewModel;
    ConnectionViewModel *m_connection;
    TranslatedTexts *m_texts;
    QWidget *m_info;
    QLabel *m_channel;
    QLabel *m_installed;
    QLabel *m_latest;
    QLabel *m_status;
    ActivityButton *m_installButton;
    ActivityButton *m_checkButton;
    IconLabel *m_sent;
};
