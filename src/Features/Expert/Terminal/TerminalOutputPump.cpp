#include "Features/Expert/Terminal/TerminalOutputPump.h"

#include "Core/Async/EventLoopTurn.h"

QCoro::Task<void> TerminalOutputPump::run(AsyncQueue<QByteArray> output, Feed feed)
{
    qsizetype fedThisTurn = 0;
    while (const std::optional<QByteArray> chunk = co_await output.next()) {
        const QByteArrayView bytes(*chunk);
        qsizetype offset = 0;
        while (offset < bytes.size()) {
            if (fedThisTurn >= bytesPerTurn) {
                co_await nextEventLoopTurn();
                fedThisTurn = 0;
            }
            const qsizetype slice = qMin(bytes.size() - offset, bytesPerTurn - fedThisTurn);
            feed(bytes.sliced(offset, slice));
            offset += slice;
            fedThisTurn += slice;
        }
        // Waiting for the next chunk ends this turn.
        if (output.isEmpty())
            fedThisTurn = 0;
    }
}
