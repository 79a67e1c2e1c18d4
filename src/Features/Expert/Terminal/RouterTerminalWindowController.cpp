#include "Features/Expert/Terminal/RouterTerminalWindowController.h"

#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/Terminal/RouterTerminalHeader.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/TerminalColors.h"
#include "Features/Expert/Terminal/TerminalView.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QPointer<RouterTerminalWindowController> openController;

} // namespace

RouterTerminalWindowController *RouterTerminalWindowController::show(ConnectionService *connectionService)
{
    if (openController) {
        QWidget *window = openController->window();
        window->show();
        window->raise();
        window->activateWindow();
        return openController;
    }
    auto *controller = new RouterTerminalWindowController(connectionService);
    openController = controller;
    controller->window()->show();
    controller->session()->view()->setFocus(Qt::ActiveWindowFocusReason);
    controller->session()->start(connectionService);
    return controller;
}

RouterTerminalWindowController *RouterTerminalWindowController::current() { return openController; }

RouterTerminalWindowController::RouterTerminalWindowController(ConnectionService *connectionService)
    : m_connectionService(connectionService), m_session(std::make_unique<RouterTerminalSession>()),
      m_window(std::make_unique<QWidget>(nullptr, Qt::Window))
{
    QWidget *window = m_window.get();
    // Closing the main window ends the program, also while this one is open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.svg")));
    window->setMinimumSize(minimumWidth, minimumHeight);
    auto *texts = new TranslatedTexts(window);
    texts->bindWindowTitle(window, QStringLiteral("Terminal"));

    m_header = new RouterTerminalHeader(m_session.get(), connectionService);
    m_header->setFixedHeight(headerHeight);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    auto *terminal = new QVBoxLayout;
    terminal->setContentsMargins(inset, 0, inset, inset);
    terminal->addWidget(m_session->view());
    layout->addLayout(terminal, 1);

    restoreFrame();
    window->installEventFilter(this);
    applyAppearance();
    m_preferencesObserver = connect(&AppPreferences::instance(), &AppPreferences::changed, this,
                                    [this] { applyAppearance(); });
}

RouterTerminalWindowController::~RouterTerminalWindowController()
{
    if (m_window)
        m_window->removeEventFilter(this);
    // The session's view lives in the window: the session goes first.
    m_session.reset();
    m_window.reset();
}

void RouterTerminalWindowController::applyAppearance()
{
    if (!m_window)
        return;
    const QPalette palette = m_window->palette();
    const bool dark = AppPalette::isDark(palette);
    if (m_appliedDark == dark)
        return;
    m_appliedDark = dark;
    m_session->view()->setColors(TerminalColors::forPalette(palette, dark));
    Q_EMIT appearanceApplied();
}

bool RouterTerminalWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get()) {
        switch (event->type()) {
        case QEvent::Close:
            windowWillClose();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window->isVisible())
                storeFrame();
            break;
        case QEvent::PaletteChange:
            // The appearance changed under the window; recolour once it settled.
            QTimer::singleShot(0, this, &RouterTerminalWindowController::applyAppearance);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RouterTerminalWindowController::windowWillClose()
{
    if (m_closed)
        return;
    m_closed = true;
    storeFrame();
    m_session->cancel();
    disconnect(m_preferencesObserver);
    if (openController == this)
        openController = nullptr;
    deleteLater();
}

void RouterTerminalWindowController::restoreFrame()
{
    const QByteArray stored = QSettings().value(frameKey).toByteArray();
    if (!stored.isEmpty() && m_window->restoreGeometry(stored))
        return;
    m_window->resize(defaultWidth, defaultHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        m_window->move(available.center() - QPoint(defaultWidth / 2, defaultHeight / 2));
    }
}

void RouterTerminalWindowController::storeFrame() const
{
    QSettings().setValue(frameKey, m_window->saveGeometry());
}
