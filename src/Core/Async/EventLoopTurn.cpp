#include "Core/Async/EventLoopTurn.h"

#include "Core/Async/AsyncEvent.h"

#include <QTimer>

QCoro::Task<void> nextEventLoopTurn()
{
    const AsyncEvent turn;
    QTimer::singleShot(0, [turn] { turn.set(); });
    co_await turn;
}
