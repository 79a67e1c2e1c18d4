#include "Features/Connect/RouterBoardCard.h"

#include "Core/Async/Clock.h"
#include "Core/Localization/L10n.h"
#include "Core/Models/UnknownValue.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/Pasteboard.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Connect/ConnectViewModel.h"
#include "Features/Shared/Widgets/DetailRow.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

RouterBoardCard::RouterBoardCard(ConnectViewModel *viewModel, Requests requests, QWidget *parent)
    : BlockSection(RouterOSMenuCategory::routing,
                   new TermSectionHeader(QStringLiteral("Routerboard"), GlossaryTerm::routerboard), parent),
      m_viewModel(viewModel),
      m_requests(std::move(requests)),
      m_texts(new TranslatedTexts(this))
{
    m_header = static_cast<TermSectionHeader *>(header());
    TextTone::set(m_header->titleLabel(), TextTone::secondary);
    appFont(m_header->titleLabel(), AppFontStyle::body);

    const auto row = [this](const char *label, std::optional<GlossaryTerm> term = std::nullopt) {
        QLabel *value = routerValueLabel();
        addWidget(valueRow(m_texts->label(QString::fromUtf8(label)), value, term));
        return value;
    };
    m_model = row("Modell (RB-Code)");
    m_revision = row("Revision");
    m_serial = row("Seriennummer");
    // Clicks count towards a little surprise; the context menu copies.
    m_serial->setTextInteractionFlags(Qt::NoTextInteraction);
    m_serial->setContextMenuPolicy(Qt::CustomContextMenu);
    m_serial->installEventFilter(this);
    connect(m_serial, &QLabel::customContextMenuRequested, this, &RouterBoardCard::showSerialNumberMenu);
    m_firmwareType = row("Firmware-Typ");
    m_currentFirmware = row("Firmware (aktuell)", GlossaryTerm::firmware);
    m_minimumFirmware = row("Firmware (minimal)");
    m_upgradeFirmware = row("Firmware (verfügbar)");

    m_firmwareStatus = new IconLabel(QString());
    appFont(m_firmwareStatus->textLabel(), AppFontStyle::caption);
    addWidget(m_firmwareStatus);
    m_firmwareButton = new ActivityButton;
    connect(m_firmwareButton, &QPushButton::clicked, this, [this] {
        if (m_requests.upgradeFirmware)
            m_requests.upgradeFirmware();
    });
    contentLayout()->addWidget(m_firmwareButton, 0, Qt::AlignLeft);

    m_result = captionLabel(TextTone::secondary);
    addWidget(m_result);
    m_rebootButton = new ActivityButton;
    m_texts->bindToolTip(m_rebootButton,
                         QStringLiteral("Nötig, damit die neu geschriebene Firmware aktiv wird — passiert nicht automatisch."));
    connect(m_rebootButton, &QPushButton::clicked, this, [this] {
        if (m_requests.reboot)
            m_requests.reboot();
    });
    contentLayout()->addWidget(m_rebootButton, 0, Qt::AlignLeft);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
}

void RouterBoardCard::show(const RouterBoardInfo &board)
{
    m_board = board;
    refresh();
}

void RouterBoardCard::refresh()
{
    const QString language = AppPreferences::instance().language();
    m_model->setText(shownRouterValue(m_board.model, language));
    m_revision->setText(shownRouterValue(m_board.revision, language));
    m_serial->setText(shownRouterValue(m_board.serialNumber, language));
    m_firmwareType->setText(shownRouterValue(m_board.firmwareType, language));
    m_currentFirmware->setText(shownRouterValue(m_board.currentFirmware, language));
    m_minimumFirmware->setText(shownRouterValue(m_board.minimumFirmware, language));
    m_upgradeFirmware->setText(shownRouterValue(m_board.upgradeFirmware, language));
    const bool upgradeAvailable = ConnectViewModel::isFirmwareUpgradeAvailable(m_board);
    // A version the router did not report decides nothing either way.
    const bool upToDate = !upgradeAvailable && m_board.currentFirmware == m_board.upgradeFirmware
                          && !m_board.currentFirmware.isEmpty() && m_board.currentFirmware != unknownValue();
    m_firmwareStatus->setVisible(upgradeAvailable || upToDate);
    if (upgradeAvailable) {
        m_firmwareStatus->setSymbol(QStringLiteral("arrow.up.circle.fill"));
        m_firmwareStatus->setText(L10n::t(QStringLiteral("Firmware-Update verfügbar"), language));
        m_firmwareStatus->setTone(TextTone::warning);
    } else {
        m_firmwareStatus->setSymbol(QStringLiteral("checkmark.circle"));
        m_firmwareStatus->setText(L10n::t(QStringLiteral("Firmware aktuell"), language));
        m_firmwareStatus->setTone(TextTone::secondary);
    }
    m_firmwareButton->setVisible(upgradeAvailable);
    m_firmwareButton->setIdle(QStringLiteral("arrow.up.circle"), L10n::t(QStringLiteral("Firmware aktualisieren"), language));
    m_firmwareButton->setBusy(m_viewModel->isUpgradingFirmware(), L10n::t(QStringLiteral("Aktualisiere…"), language));

    const std::optional<QString> &result = m_viewModel->firmwareUpgradeResultMessage();
    m_result->setVisible(result.has_value());
    m_rebootButton->setVisible(result.has_value());
    if (result)
        m_result->setText(L10n::t(*result, language));
    m_rebootButton->setIdle(QStringLiteral("arrow.clockwise"), L10n::t(QStringLiteral("Jetzt neu starten"), language));
    m_rebootButton->setBusy(m_viewModel->isRebooting(), L10n::t(QStringLiteral("Starte neu…"), language));
}

bool RouterBoardCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_serial && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_viewModel->registerSerialNumberTap(Clock::steady().now());
        return true;
    }
    return BlockSection::eventFilter(watched, event);
}

void RouterBoardCard::showSerialNumberMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString serialNumber = m_board.serialNumber;
    menu->addAction(L10n::t(QStringLiteral("Seriennummer kopieren"), AppPreferences::instance().language()), this,
                    [serialNumber] { Pasteboard::copyPlainText(serialNumber); });
    menu->popup(m_serial->mapToGlobal(position));
}
