#include "Features/Expert/Terminal/TerminalOutputPump.h"

#include "Core/Async/EventLoopTurn.h"

#include <QElapsedTimer>

#include <algorithm>

QCoro::Task<void> TerminalOutputPump::run(AsyncQueue<QByteArray> output, Feed feed)
{
    QElapsedTimer turn;
    turn.start();
    qsizetype fedThisTurn = 0;
    while (const std::optional<QByteArray> chunk = co_await output.next()) {
        const QByteArrayView bytes(*chunk);
        qsizetype offset = 0;
        while (offset < bytes.size()) {
            if (fedThisTurn >= bytesPerTurn || (fedThisTurn > 0 && turn.elapsed() >= timePerTurn.count())) {
                co_await nextEventLoopTurn();
                fedThisTurn = 0;
                turn.restart();
            }
            const qsizetype slice = std::min({bytes.size() - offset, bytesPerTurn - fedThisTurn, pieceBytes});
            feed(bytes.sliced(offset, slice));
            offset += slice;
            fedThisTurn += slice;
        }
        // Waiting for the next chunk ends this turn.
        if (output.isEmpty()) {
            fedThisTurn = 0;
            turn.restart();
        }
    }
}
