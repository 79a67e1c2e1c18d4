#pragma once

#include "Features/Expert/Terminal/TerminalLine.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

// Plain terminal output: printable ASCII, carriage returns, line feeds and
// SGR sequences (colours and attributes), as libvterm writes it on the
// bottom row of its screen with automatic wrapping on, where every line
// feed and every wrap scrolls the screen by a row. While such output floods
// in, the rows it scrolls off can be made here, whole, and libvterm needs to
// read only what ends on its screen.
namespace TerminalPlainText {

// The end of the plain output that begins at `from`: the first byte that is
// neither printable ASCII, a carriage return, a line feed nor the start of
// an SGR sequence that `bytes` holds whole with at most 16 parameters.
qsizetype end(QByteArrayView bytes, qsizetype from = 0);
// The end of the last line end or SGR sequence in `plain`; 0 when none.
qsizetype lastControlEnd(QByteArrayView plain);

// A line feed, and the cursor right after it.
struct LineFeed
{
    qsizetype end = 0; // the position after it
    int scrolls = 0;   // the line feeds and wraps up to it, itself included
    int column = 0;
    bool wrapPending = false; // the next character goes to a new row
};

struct Layout
{
    std::vector<LineFeed> lineFeeds;
    int scrolls = 0;
    qsizetype lastCharacterEnd = 0; // after the last printable character; 0: none
};

// How `plain` moves the cursor on a row `columns` wide from `column`, no
// wrap pending.
Layout layout(QByteArrayView plain, int columns, int column);

// How libvterm's pen writes: a character cell (its character to be set),
// and the blank cell of a row that scrolls in.
struct Pen
{
    TerminalCell ink;
    TerminalCell blank;
};

// Writes `plain`, which begins with a line feed, as libvterm writes it from
// `column` (no wrap pending) with `pen`. Each row the cursor leaves by a
// line feed or a wrap goes to `finished` with the cells the scroll-back
// keeps of it (none of the blanks at its end), but for the row it starts
// on, which stays libvterm's. An SGR sequence goes to `applySgr`, which
// returns the pen after it.
void write(QByteArrayView plain, int columns, int column, Pen pen,
           const std::function<Pen(QByteArrayView sgr)> &applySgr,
           const std::function<void(const TerminalCell *cells, qsizetype count)> &finished);

} // namespace TerminalPlainText
