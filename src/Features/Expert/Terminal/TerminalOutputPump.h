#pragma once

#include "Core/Async/AsyncQueue.h"

#include <QByteArray>
#include <QCoroTask>

#include <chrono>
#include <functional>

// Hands a session's output to the terminal on the GUI thread, in order and
// complete, but per turn of the event loop at most `bytesPerTurn` bytes or
// `timePerTurn` of feeding, whichever comes first: a flood of output (a long
// export) keeps the window drawing and answering. What has queued up is fed
// in pieces as large as the rest of the turn has time for at the pace of the
// pieces before (between `smallestPiece` and `bytesPerTurn`): the terminal
// reads a flood of plain text fastest in large pieces, other output slower.
namespace TerminalOutputPump {

constexpr qsizetype bytesPerTurn = 512 * 1024;
constexpr qsizetype smallestPiece = 8 * 1024;
constexpr qsizetype firstPiece = 64 * 1024;
constexpr std::chrono::milliseconds timePerTurn{8};

using Feed = std::function<void(QByteArrayView)>;

// Returns once `output` is finished and everything in it was fed.
QCoro::Task<void> run(AsyncQueue<QByteArray> output, Feed feed);

} // namespace TerminalOutputPump
