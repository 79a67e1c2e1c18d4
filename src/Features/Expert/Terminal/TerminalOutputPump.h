#pragma once

#include "Core/Async/AsyncQueue.h"

#include <QByteArray>
#include <QCoroTask>

#include <chrono>
#include <functional>

// Hands a session's output to the terminal on the GUI thread, in order and
// complete, but in pieces of at most `pieceBytes` and per turn of the event
// loop at most `bytesPerTurn` bytes or `timePerTurn` of feeding, whichever
// comes first: a flood of output (a long export) keeps the window drawing
// and answering.
namespace TerminalOutputPump {

constexpr qsizetype bytesPerTurn = 64 * 1024;
constexpr qsizetype pieceBytes = 8 * 1024;
constexpr std::chrono::milliseconds timePerTurn{8};

using Feed = std::function<void(QByteArrayView)>;

// Returns once `output` is finished and everything in it was fed.
QCoro::Task<void> run(AsyncQueue<QByteArray> output, Feed feed);

} // namespace TerminalOutputPump
