#pragma once

#include <QCoroTask>

// Resumes the awaiting coroutine on a later turn of its thread's event
// loop, after the events already waiting there (input, painting).
QCoro::Task<void> nextEventLoopTurn();
