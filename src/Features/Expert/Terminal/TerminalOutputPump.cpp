#include "Features/Expert/Terminal/TerminalOutputPump.h"

#include "Core/Async/EventLoopTurn.h"

#include <QElapsedTimer>

#include <algorithm>

QCoro::Task<void> TerminalOutputPump::run(AsyncQueue<QByteArray> output, Feed feed)
{
    constexpr qint64 turnNanoseconds = std::chrono::nanoseconds(timePerTurn).count();
    QElapsedTimer turn;
    turn.start();
    qsizetype fedThisTurn = 0;
    double nanosecondsPerByte = 0; // the pace of the last piece; 0 before the first
    QByteArray pending;            // taken from the queue, not fed yet
    while (true) {
        if (pending.isEmpty()) {
            // Waiting for the next chunk ends this turn.
            if (output.isEmpty()) {
                fedThisTurn = 0;
                turn.restart();
            }
            std::optional<QByteArray> chunk = co_await output.next();
            if (!chunk)
                break;
            pending = std::move(*chunk);
        }
        if (fedThisTurn >= bytesPerTurn || (fedThisTurn > 0 && turn.nsecsElapsed() >= turnNanoseconds)) {
            co_await nextEventLoopTurn();
            fedThisTurn = 0;
            turn.restart();
        }
        qsizetype room = bytesPerTurn - fedThisTurn;
        if (nanosecondsPerByte <= 0) {
            room = std::min(room, firstPiece);
        } else {
            const double timeLeft = double(turnNanoseconds - turn.nsecsElapsed());
            room = std::clamp(qsizetype(timeLeft / nanosecondsPerByte), std::min(smallestPiece, room), room);
        }
        while (pending.size() < room) {
            std::optional<QByteArray> more = output.tryTake();
            if (!more)
                break;
            pending += *more;
        }
        const qsizetype slice = std::min(pending.size(), room);
        QElapsedTimer piece;
        piece.start();
        feed(QByteArrayView(pending).first(slice));
        nanosecondsPerByte = double(std::max<qint64>(piece.nsecsElapsed(), 1)) / double(slice);
        pending.remove(0, slice);
        fedThisTurn += slice;
    }
}
