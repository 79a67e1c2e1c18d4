#include "Features/Expert/Terminal/RouterTerminalSession.h"

#include "Core/Async/AsyncEvent.h"
#include "Core/Async/EventLoopTurn.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/SideSessions.h"
#include "Features/Expert/Terminal/TerminalBridge.h"
#include "Features/Expert/Terminal/TerminalOutputPump.h"
#include "Features/Expert/Terminal/TerminalView.h"

#include <QFontDatabase>

namespace {

QFont terminalFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(RouterTerminalSession::fontPixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

// Feeds `output` into `view` until the output ends, then sets `ended`.
QCoro::Task<void> pumpOutput(AsyncQueue<QByteArray> output, QPointer<TerminalView> view, AsyncEvent ended)
{
    const TerminalOutputPump::Feed feed = [view](QByteArrayView bytes) {
        if (view)
            view->feed(bytes);
    };
    co_await TerminalOutputPump::run(output, feed);
    ended.set();
}

} // namespace

RouterTerminalSession::RouterTerminalSession(QObject *parent)
    : QObject(parent),
      m_view(new TerminalView(QSize(initialViewWidth, initialViewHeight), terminalFont())),
      m_bridge(new TerminalBridge(this))
{
    connect(m_view, &TerminalView::bytesTyped, m_bridge, &TerminalBridge::bytesTyped);
    connect(m_view, &TerminalView::sizeChanged, m_bridge, &TerminalBridge::sizeChanged);
    connect(m_view, &TerminalView::bell, m_bridge, &TerminalBridge::bell);
}

RouterTerminalSession::~RouterTerminalSession()
{
    cancel();
    delete m_view.data();
}

void RouterTerminalSession::start(ConnectionService *connectionService)
{
    if (m_taskRunning)
        return;
    setState(State::connecting());
    const SSHTransport::TerminalInputStream input;
    m_bridge->setInput(input);
    m_cancel = CancelToken();
    m_taskRunning = true;
    runTask(QPointer<RouterTerminalSession>(this), QPointer<ConnectionService>(connectionService), input,
            m_cancel);
}

void RouterTerminalSession::cancel()
{
    m_cancel.cancel();
    if (m_bridge->input())
        m_bridge->input()->finish();
}

QCoro::Task<void> RouterTerminalSession::runTask(QPointer<RouterTerminalSession> self,
                                                 QPointer<ConnectionService> connectionService,
                                                 SSHTransport::TerminalInputStream input, CancelToken cancel)
{
    co_await nextEventLoopTurn();
    const QPointer<TerminalView> view = self ? self->m_view : nullptr;
    const AsyncQueue<QByteArray> output;
    const AsyncEvent pumpEnded;
    pumpOutput(output, view, pumpEnded);
    if (self)
        self->setState(State::running());

    std::exception_ptr failure;
    if (!connectionService) {
        failure = std::make_exception_ptr(RouterOSError::notConnected());
    } else if (!cancel.isCancelled()) {
        const int columns = view ? view->columns() : 80;
        const int rows = view ? view->rows() : 24;
        // Called on whichever thread the SSH client hands output over.
        const std::function<void(QByteArray)> onOutput = [output](QByteArray chunk) {
            output.push(std::move(chunk));
        };
        try {
            SideSessions sessions(*connectionService);
            QCoro::Task<void> terminal = sessions.runTerminal(columns, rows, input, onOutput, cancel);
            co_await terminal;
        } catch (...) {
            failure = std::current_exception();
        }
    }

    State outcome = State::ended();
    if (failure) {
        // The main window asks whether to trust the key; then "Neu verbinden".
        if (connectionService)
            connectionService->noteIfUntrustedSSHHostKey(failure);
        // After the window closed, nobody needs to read why the session ended.
        // The test environment has no terminal however often it is asked.
        const bool simulated = connectionService && connectionService->credentials()
                               && ShellFactory::isTestEnvironment(connectionService->credentials()->host);
        if (!cancel.isCancelled())
            outcome = State::failed(describeError(failure), !simulated);
    }
    if (self)
        self->setState(outcome);
    output.finish();
    input.finish();
    co_await pumpEnded;
    if (self)
        self->taskFinished();
}

void RouterTerminalSession::setState(const State &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void RouterTerminalSession::taskFinished()
{
    m_taskRunning = false;
    Q_EMIT taskEnded();
}
