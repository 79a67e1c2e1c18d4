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

    // The row as the scroll-back keeps it: without plain blanks at its end.
    TerminalLine line(int columns)
    {
        int length = used;
        if (!isPlainBlank(blank)) {
            std::fill(cells.begin() + used, cells.begin() + columns, blank);
            length = columns;
        }
        while (length > 0 && isPlainBlank(cells[size_t(length - 1)]))
            --length;
        TerminalLine line;
        line.cells = std::vector<TerminalCell>(cells.begin(), cells.begin() + length);
        return line;
    }
};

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
    for (qsizetype position = 0; position < plain.size();) {
        const char byte = plain[position];
        if (byte == escape) {
            position = sgrEnd(plain, position);
            last = position;
            continue;
        }
        ++position;
        if (byte == '\r' || byte == '\n')
            last = position;
    }
    return last;
}

TerminalPlainText::Layout TerminalPlainText::layout(QByteArrayView plain, int columns, int column)
{
    Layout layout;
    bool wrapPending = false;
    for (qsizetype position = 0; position < plain.size();) {
        const char byte = plain[position];
        if (byte == '\n') {
            ++layout.scrolls;
            layout.lineFeeds.push_back({position + 1, layout.scrolls, column, wrapPending});
            ++position;
        } else if (byte == '\r') {
            column = 0;
            wrapPending = false;
            ++position;
        } else if (byte == escape) {
            position = sgrEnd(plain, position);
        } else {
            qsizetype run = 1;
            while (position + run < plain.size() && isPrintable(plain[position + run]))
                ++run;
            position += run;
            layout.lastCharacterEnd = position;
            // A character in the last column leaves a wrap pending; the next
            // one wraps first.
            while (run > 0) {
                if (wrapPending) {
                    ++layout.scrolls;
                    column = 0;
                    wrapPending = false;
                }
                const qsizetype fit = std::min<qsizetype>(run, columns - column);
                run -= fit;
                column += int(fit);
                if (column >= columns) {
                    column = columns - 1;
                    wrapPending = true;
                }
            }
        }
    }
    return layout;
}

void TerminalPlainText::write(QByteArrayView plain, int columns, int column, Pen pen,
                              const std::function<Pen(QByteArrayView sgr)> &applySgr,
                              const std::function<void(TerminalLine line)> &finished)
{
    Row row;
    row.cells.resize(size_t(columns));
    row.blank = pen.blank;
    bool ownRow = false; // false while the cursor is on libvterm's row
    bool wrapPending = false;
    const auto scroll = [&] {
        if (ownRow)
            finished(row.line(columns));
        row.used = 0;
        row.blank = pen.blank;
        ownRow = true;
    };
    for (qsizetype position = 0; position < plain.size();) {
        const char byte = plain[position];
        if (byte == '\n') {
            scroll();
            ++position;
        } else if (byte == '\r') {
            column = 0;
            wrapPending = false;
            ++position;
        } else if (byte == escape) {
            const qsizetype sequenceEnd = sgrEnd(plain, position);
            pen = applySgr(plain.sliced(position, sequenceEnd - position));
            position = sequenceEnd;
        } else {
            qsizetype run = 1;
            while (position + run < plain.size() && isPrintable(plain[position + run]))
                ++run;
            while (run > 0) {
                if (wrapPending) {
                    scroll();
                    column = 0;
                    wrapPending = false;
                }
                const int fit = int(std::min<qsizetype>(run, columns - column));
                row.write(column, pen.ink, plain.data() + position, fit);
                position += fit;
                run -= fit;
                column += fit;
                if (column >= columns) {
                    column = columns - 1;
                    wrapPending = true;
                }
            }
        }
    }
}
