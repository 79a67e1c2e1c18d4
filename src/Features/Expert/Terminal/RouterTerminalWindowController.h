#pragma once

#include <QLatin1String>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class ConnectionService;
class QWidget;
class RouterTerminalHeader;
class RouterTerminalSession;

// The terminal window: at most one at a time, with the session's header
// above the terminal. It keeps its place and size between openings, draws
// the terminal in the light or dark colours of the current appearance, and
// ends its session when it closes.
class RouterTerminalWindowController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultWidth = 1000;
    static constexpr int defaultHeight = 650;
    static constexpr int minimumWidth = 500;
    static constexpr int minimumHeight = 300;
    static constexpr int headerHeight = 64;
    static constexpr int inset = 8;
    // The settings key of the window's place and size.
    static constexpr QLatin1String frameKey{"windowFrames/RouterTerminal"};

    // Brings the open terminal window to the front; otherwise opens one and
    // starts its session on `connectionService`.
    static RouterTerminalWindowController *show(ConnectionService *connectionService);
    // The open terminal window's controller, if there is one.
    static RouterTerminalWindowController *current();

    explicit RouterTerminalWindowController(ConnectionService *connectionService);
    ~RouterTerminalWindowController() override;

    QWidget *window() const { return m_window.get(); }
    RouterTerminalSession *session() const { return m_session.get(); }
    RouterTerminalHeader *header() const { return m_header; }

    // Colours the terminal for the window's light or dark appearance, when
    // that changed since the last time (true: dark; none before the first).
    void applyAppearance();
    std::optional<bool> appliedAppearanceIsDark() const { return m_appliedDark; }

Q_SIGNALS:
    // The terminal got the colours of another appearance.
    void appearanceApplied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowWillClose();
    void restoreFrame();
    void storeFrame() const;

    QPointer<ConnectionService> m_connectionService;
    std::unique_ptr<RouterTerminalSession> m_session;
    std::unique_ptr<QWidget> m_window;
    RouterTerminalHeader *m_header = nullptr;
    QMetaObject::Connection m_preferencesObserver;
    std::optional<bool> m_appliedDark;
    bool m_closed = false;
};
