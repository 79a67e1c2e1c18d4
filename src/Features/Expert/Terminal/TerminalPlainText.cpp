#include "Features/Expert/Terminal/TerminalPlainText.h"

#include <algorithm>

namespace {

constexpr char escape = 0x1b;
// libvterm has room for 16 parameters, 15 separators.
constexpr int largestSgrSeparators = 15;

bool isPrintable(char byte) { return byte >= 0x20 && byte < 0x7f; }

// The end of the SGR sequence at `from` (its ESC), or -1 when `bytes` does
// not hold one whole there.
qsizetype sgrEnd(QByteArrayView bytes, qsizetype from)
{
    qsizetype position = from + 1;
    if (position >= bytes.size() || bytes[position] != '[')
        return -1;
    int separators = 0;
    for (++position; position < bytes.size(); ++position) {
        const char byte = bytes[position];
        if (byte == ';' || byte == ':')
            ++separators;
        else if (byte < '0' || byte > '9')
            break;
    }
    if (position >= bytes.size() || bytes[position] != 'm' || separators > largestSgrSeparators)
        return -1;
    return position + 1;
}

// A blank cell that libvterm's scroll-back callback leaves out at the end
// of a line (as TerminalView does with the cells libvterm hands over).
bool isPlainBlank(const TerminalCell &cell)
{
    return (cell.character == 0 || cell.character == U' ') && cell.width != 0
           && cell.background.kind == TerminalCell::ColorKind::standard
           && (cell.attributes & (TerminalCell::reverse | TerminalCell::underline | TerminalCell::strike)) == 0;
}

// The row the cursor writes on: its cells up to the last one written, the
// rest blank.
struct Row
{
    std::vector<TerminalCell> cells; // room for the whole row
    int used = 0;
    TerminalCell blank;

    void write(int column, const TerminalCell &ink, const char *characters, int count)
    {
        if (used < column)
            std::fill(cells.begin() + used, cells.begin() + column, blank);
        TerminalCell *cell = cells.data() + column;
        for (int index = 0; index < count; ++index, ++cell) {
            *cell = ink;
            cell->character = char32_t(characters[index]);
        }
        used = std::max(used, column + count);
    }

    // How many of its cells the scroll-back keeps: those before the plain
    // blanks at its end.
    int kept(int columns)
    {
        int length = used;
        if (!isPlainBlank(blank)) {
            std::fill(cells.begin() + used, cells.begin() + columns, blank);
            length = columns;
        }
        while (length > 0 && isPlainBlank(cells[size_t(length - 1)]))
            --length;
        return length;
    }
};

// Places `count` printable characters from `column` on rows `columns` wide
// as libvterm does with automatic wrapping: a character in the last column
// leaves a wrap pending, and the next one calls `wrap` and goes to column 0.
// `put(column, index, count)` gets each run that lands on one row.
template<typename Wrap, typename Put>
void placeCharacters(qsizetype count, int columns, int &column, bool &wrapPending, Wrap wrap, Put put)
{
    qsizetype placed = 0;
    while (placed < count) {
        if (wrapPending) {
            wrap();
            column = 0;
            wrapPending = false;
        }
        const int fit = int(std::min<qsizetype>(count - placed, columns - column));
        put(column, placed, fit);
        placed += fit;
        column += fit;
        if (column >= columns) {
            column = columns - 1;
            wrapPending = true;
        }
    }
}

// The printable characters from `position` on.
qsizetype printableRun(QByteArrayView bytes, qsizetype position)
{
    qsizetype run = 0;
    while (position + run < bytes.size() && isPrintable(bytes[position + run]))
        ++run;
    return run;
}

// Walks plain output piece by piece: a line feed or a carriage return (each
// with the position after it), an SGR sequence, a run of printable
// characters.
template<typename LineFeed, typename CarriageReturn, typename Sgr, typename Characters>
void readPlain(QByteArrayView plain, LineFeed lineFeed, CarriageReturn carriageReturn, Sgr sgr,
               Characters characters)
{
    for (qsizetype position = 0; position < plain.size();) {
        const char byte = plain[position];
        if (byte == '\n') {
            ++position;
            lineFeed(position);
        } else if (byte == '\r') {
            ++position;
            carriageReturn(position);
        } else if (byte == escape) {
            const qsizetype sequenceEnd = sgrEnd(plain, position);
            sgr(plain.sliced(position, sequenceEnd - position));
            position = sequenceEnd;
        } else {
            const qsizetype run = printableRun(plain, position);
            characters(plain.sliced(position, run));
            position += run;
        }
    }
}

} // namespace

qsizetype TerminalPlainText::end(QByteArrayView bytes, qsizetype from)
{
    qsizetype position = from;
    while (position < bytes.size()) {
        const char byte = bytes[position];
        if (isPrintable(byte) || byte == '\r' || byte == '\n') {
            ++position;
            continue;
        }
        if (byte != escape)
            break;
        const qsizetype sequenceEnd = sgrEnd(bytes, position);
        if (sequenceEnd < 0)
            break;
        position = sequenceEnd;
    }
    return position;
}

qsizetype TerminalPlainText::lastControlEnd(QByteArrayView plain)
{
    qsizetype last = 0;
    const auto endOf = [&](QByteArrayView piece) { last = piece.data() + piece.size() - plain.data(); };
    readPlain(
        plain, [&](qsizetype after) { last = after; }, [&](qsizetype after) { last = after; }, endOf,
        [](QByteArrayView) {});
    return last;
}

TerminalPlainText::Layout TerminalPlainText::layout(QByteArrayView plain, int columns, int column)
{
    Layout layout;
    bool wrapPending = false;
    readPlain(
        plain,
        [&](qsizetype after) {
            ++layout.scrolls;
            layout.lineFeeds.push_back({after, layout.scrolls, column, wrapPending});
        },
        [&](qsizetype) {
            column = 0;
            wrapPending = false;
        },
        [](QByteArrayView) {},
        [&](QByteArrayView characters) {
            placeCharacters(characters.size(), columns, column, wrapPending, [&layout] { ++layout.scrolls; },
                            [](int, qsizetype, int) {});
            layout.lastCharacterEnd = characters.data() + characters.size() - plain.data();
        });
    return layout;
}

void TerminalPlainText::write(QByteArrayView plain, int columns, int column, Pen pen,
                              const std::function<Pen(QByteArrayView sgr)> &applySgr,
                              const std::function<void(const TerminalCell *cells, qsizetype count)> &finished)
{
    Row row;
    row.cells.resize(size_t(columns));
    row.blank = pen.blank;
    bool ownRow = false; // false while the cursor is on libvterm's row
    bool wrapPending = false;
    const auto scroll = [&] {
        if (ownRow)
            finished(row.cells.data(), row.kept(columns));
        row.used = 0;
        row.blank = pen.blank;
        ownRow = true;
    };
    readPlain(
        plain, [&](qsizetype) { scroll(); },
        [&](qsizetype) {
            column = 0;
            wrapPending = false;
        },
        [&](QByteArrayView sgr) { pen = applySgr(sgr); },
        [&](QByteArrayView characters) {
            placeCharacters(characters.size(), columns, column, wrapPending, scroll,
                            [&](int at, qsizetype index, int count) {
                                row.write(at, pen.ink, characters.data() + index, count);
                            });
        });
}
