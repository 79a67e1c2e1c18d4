#include "Features/Expert/Terminal/TerminalView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/Terminal/TerminalKeyboard.h"
#include "Features/Shared/Style/AppPalette.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <vterm.h>

#include <cmath>

namespace {

// While output streams in, the screen is redrawn at most every this long;
// the first change after a quiet spell is drawn at once.
constexpr int repaintIntervalMilliseconds = 30;
constexpr int wheelLinesPerNotch = 3;

TerminalCell::Color colorOf(const VTermColor &color)
{
    if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color))
        return {};
    if (VTERM_COLOR_IS_INDEXED(&color))
        return TerminalCell::Color::indexedColor(color.indexed.idx);
    return TerminalCell::Color::rgbColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

VTermColor vtermColorOf(const TerminalCell::Color &color, bool foreground)
{
    VTermColor result;
    switch (color.kind) {
    case TerminalCell::ColorKind::indexed:
        vterm_color_indexed(&result, color.red);
        break;
    case TerminalCell::ColorKind::rgb:
        vterm_color_rgb(&result, color.red, color.green, color.blue);
        break;
    case TerminalCell::ColorKind::standard:
        vterm_color_rgb(&result, 0, 0, 0);
        result.type = foreground ? VTERM_COLOR_DEFAULT_FG : VTERM_COLOR_DEFAULT_BG;
        break;
    }
    return result;
}

// One screen cell of libvterm in the compact form; combining marks go to `line`.
TerminalCell cellOf(const VTermScreenCell &source, int column, TerminalLine &line)
{
    TerminalCell cell;
    // The right half of a wide character comes as a cell without a character.
    const bool covered = source.chars[0] == uint32_t(-1) || (source.width == 0);
    cell.character = covered ? 0 : char32_t(source.chars[0]);
    cell.width = covered ? 0 : quint8(qBound(1, int(source.width), 2));
    if (!covered && source.chars[0] != 0 && source.chars[1] != 0) {
        QString marks;
        for (int index = 1; index < VTERM_MAX_CHARS_PER_CELL && source.chars[index] != 0; ++index) {
            const char32_t mark = char32_t(source.chars[index]);
            marks += QString::fromUcs4(&mark, 1);
        }
        line.marks.insert(column, marks);
    }
    quint8 attributes = 0;
    if (source.attrs.bold)
        attributes |= TerminalCell::bold;
    if (source.attrs.italic)
        attributes |= TerminalCell::italic;
    if (source.attrs.underline)
        attributes |= TerminalCell::underline;
    if (source.attrs.strike)
        attributes |= TerminalCell::strike;
    if (source.attrs.reverse)
        attributes |= TerminalCell::reverse;
    cell.attributes = attributes;
    cell.foreground = colorOf(source.fg);
    cell.background = colorOf(source.bg);
    return cell;
}

bool isPlainBlank(const VTermScreenCell &cell)
{
    return (cell.chars[0] == 0 || cell.chars[0] == ' ') && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)
           && !cell.attrs.reverse && !cell.attrs.underline && !cell.attrs.strike;
}

TerminalLine lineOf(const VTermScreenCell *cells, int columns)
{
    // Most lines end in blanks: those are not kept.
    int used = columns;
    while (used > 0 && isPlainBlank(cells[used - 1]))
        --used;
    TerminalLine line;
    line.cells.reserve(size_t(used));
    for (int column = 0; column < used; ++column)
        line.cells.push_back(cellOf(cells[column], column, line));
    line.trim();
    return line;
}

bool isWordCharacter(char32_t character)
{
    if (character == 0 || character == U' ')
        return false;
    static const QString separators = QStringLiteral("\"'`()[]{}<>,;|");
    return character > 0xFFFF || !separators.contains(QChar(char16_t(character)));
}

} // namespace

// libvterm calls these on the GUI thread while the view feeds it.
struct TerminalViewCallbacks
{
    static TerminalView *view(void *user) { return static_cast<TerminalView *>(user); }

    static int damage(VTermRect rect, void *user)
    {
        TerminalView *self = view(user);
        // Output that rewrites selected text ends the selection.
        if (self->hasSelection()) {
            const qint64 screenTop = self->m_firstLineNumber + qint64(self->m_scrollback.size());
            const auto [first, last] = std::minmax(self->m_selectionAnchor, self->m_selectionHead);
            if (first.line < screenTop + rect.end_row && last.line >= screenTop + rect.start_row)
                self->clearSelection();
        }
        self->requestRepaint();
        return 1;
    }

    static int moveRect(VTermRect, VTermRect, void *user)
    {
        view(user)->requestRepaint();
        return 1;
    }

    static int moveCursor(VTermPos position, VTermPos, int, void *user)
    {
        TerminalView *self = view(user);
        self->m_cursor = QPoint(position.col, position.row);
        self->requestRepaint();
        return 1;
    }

    static int property(VTermProp property, VTermValue *value, void *user)
    {
        TerminalView *self = view(user);
        switch (property) {
        case VTERM_PROP_CURSORVISIBLE: self->m_cursorVisible = value->boolean != 0; break;
        case VTERM_PROP_CURSORSHAPE: self->m_cursorShape = value->number; break;
        case VTERM_PROP_REVERSE: self->m_reverseVideo = value->boolean != 0; break;
        case VTERM_PROP_ALTSCREEN: self->m_altScreen = value->boolean != 0; break;
        default: break; // titles and mouse modes are not used
        }
        self->requestRepaint();
        return 1;
    }

    static int bell(void *user)
    {
        view(user)->m_bellPending = true;
        return 1;
    }

    static int pushLine(int columns, const VTermScreenCell *cells, void *user)
    {
        TerminalView *self = view(user);
        if (self->m_droppedPushes > 0)
            --self->m_droppedPushes;
        else
            self->keepScrolledLine(lineOf(cells, columns));
        return 1;
    }

    static int popLine(int columns, VTermScreenCell *cells, void *user)
    {
        TerminalView *self = view(user);
        if (self->m_scrollback.empty())
            return 0;
        const TerminalLine line = std::move(self->m_scrollback.back());
        self->m_scrollback.pop_back();
        for (int column = 0; column < columns; ++column) {
            const TerminalCell cell = line.cell(column);
            VTermScreenCell &target = cells[column];
            target = VTermScreenCell{};
            target.chars[0] = cell.width == 0 ? uint32_t(-1) : uint32_t(cell.character);
            target.width = char(cell.width == 0 ? 1 : cell.width);
            target.attrs.bold = cell.has(TerminalCell::bold);
            target.attrs.italic = cell.has(TerminalCell::italic);
            target.attrs.underline = cell.has(TerminalCell::underline) ? VTERM_UNDERLINE_SINGLE : 0;
            target.attrs.strike = cell.has(TerminalCell::strike);
            target.attrs.reverse = cell.has(TerminalCell::reverse);
            target.fg = vtermColorOf(cell.foreground, true);
            target.bg = vtermColorOf(cell.background, false);
        }
        self->m_scrolledBack = qMin(self->m_scrolledBack, int(self->m_scrollback.size()));
        self->m_scrollbackChanged = true;
        return 1;
    }

    static void output(const char *bytes, size_t length, void *user)
    {
        TerminalView *self = view(user);
        (self->m_takingAnswers ? self->m_answers : self->m_output).append(bytes, qsizetype(length));
    }
};

namespace {

const VTermScreenCallbacks screenCallbacks{
    &TerminalViewCallbacks::damage,
    &TerminalViewCallbacks::moveRect,
    &TerminalViewCallbacks::moveCursor,
    &TerminalViewCallbacks::property,
    &TerminalViewCallbacks::bell,
    nullptr, // resize: the view sets the size itself
    &TerminalViewCallbacks::pushLine,
    &TerminalViewCallbacks::popLine,
};

} // namespace

TerminalView::TerminalView(const QSize &initialSize, const QFont &font, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_colors(TerminalColors::forPalette(palette(), AppPalette::isDark(palette())))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setUpFont(font);

    m_repaintThrottle.setSingleShot(true);
    m_repaintThrottle.setInterval(repaintIntervalMilliseconds);
    connect(&m_repaintThrottle, &QTimer::timeout, this, [this] {
        if (!m_repaintPending)
            return;
        m_repaintPending = false;
        viewport()->update();
        m_repaintThrottle.start();
    });

    resize(initialSize);
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize area(initialSize.width() - scrollBarWidth, initialSize.height());
    m_columns = qMax(2, (area.width() - 2 * padding) / m_cellWidth);
    m_rows = qMax(1, (area.height() - 2 * padding) / m_cellHeight);
    setUpTerminal();
    updateScrollBar();
}

TerminalView::~TerminalView()
{
    vterm_free(m_terminal);
}

void TerminalView::setUpFont(const QFont &font)
{
    m_font = font;
    m_font.setKerning(false);
    m_font.setStyleHint(QFont::TypeWriter);
    const QFontMetricsF metrics(m_font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    m_cellWidth = qMax(1, int(std::lround(advance)));
    m_cellHeight = qMax(1, int(std::ceil(metrics.height())));
    m_ascent = int(std::lround(metrics.ascent()));
    // Every character advances by exactly one cell, so that runs of text
    // stay on the grid.
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, m_cellWidth - advance);
    m_boldFont = font;
    m_boldFont.setKerning(false);
    m_boldFont.setBold(true);
    m_boldFont.setLetterSpacing(QFont::AbsoluteSpacing,
                                m_cellWidth - QFontMetricsF(m_boldFont).horizontalAdvance(QLatin1Char('M')));
}

void TerminalView::setUpTerminal()
{
    m_terminal = vterm_new(m_rows, m_columns);
    vterm_set_utf8(m_terminal, 1);
    vterm_output_set_callback(m_terminal, &TerminalViewCallbacks::output, this);
    m_screen = vterm_obtain_screen(m_terminal);
    vterm_screen_set_callbacks(m_screen, &screenCallbacks, this);
    vterm_screen_set_damage_merge(m_screen, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(m_screen, 1);
    vterm_screen_reset(m_screen, 1);
}

// --- Output ------------------------------------------------------------------

namespace {

// How many bytes at the end of `bytes` begin a UTF-8 sequence that the next
// piece of output completes.
qsizetype incompleteUtf8Tail(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= qMin<qsizetype>(3, bytes.size()); ++back) {
        const auto byte = quint8(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const qsizetype needed = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

} // namespace

void TerminalView::feed(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // libvterm decodes a character split between two writes as U+FFFD: hold
    // the start of such a character back until its rest arrives.
    QByteArray joined;
    if (!m_pendingUtf8.isEmpty()) {
        joined = std::exchange(m_pendingUtf8, QByteArray()) + bytes.toByteArray();
        bytes = joined;
    }
    const qsizetype tail = incompleteUtf8Tail(bytes);
    if (tail > 0) {
        m_pendingUtf8 = bytes.last(tail).toByteArray();
        bytes.chop(tail);
    }
    writeOutput(bytes);
    vterm_screen_flush_damage(m_screen);
    if (m_scrollbackChanged)
        updateScrollBar();
    flushOutput();
    if (std::exchange(m_bellPending, false))
        Q_EMIT bell();
}

void TerminalView::flushOutput()
{
    if (m_output.isEmpty())
        return;
    Q_EMIT bytesTyped(std::exchange(m_output, QByteArray()));
}

void TerminalView::writeToTerminal(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        vterm_input_write(m_terminal, bytes.data(), size_t(bytes.size()));
}

void TerminalView::writeOutput(QByteArrayView bytes)
{
    qsizetype written = 0;
    qsizetype declinedUntil = 0;
    for (qsizetype position = 0; position < bytes.size(); ++position) {
        const char byte = bytes[position];
        // Plain text that floods in starts at a line feed.
        if (byte == '\n' && m_plainTextShortcut && position >= declinedUntil && m_scanner.isBetweenSequences()) {
            writeToTerminal(bytes.sliced(written, position - written));
            written = position;
            if (const qsizetype taken = writePlainText(bytes.sliced(position), declinedUntil); taken > 0) {
                written = position + taken;
                position = written - 1;
                continue;
            }
            declinedUntil += position;
        }
        const TerminalSequenceScanner::Action action = m_scanner.step(byte);
        if (action != TerminalSequenceScanner::Action::pass) {
            writeToTerminal(bytes.sliced(written, position - written));
            if (action == TerminalSequenceScanner::Action::cancel)
                writeToTerminal("\x18");
            written = position + 1;
        }
    }
    writeToTerminal(bytes.sliced(written));
    m_scanner.endOfWrite();
}

// `bytes` begins with a line feed that libvterm has not read, after all
// that came before it. When plain text from there scrolls the screen by
// more than a screenful, libvterm reads only the part that ends on its
// screen, from a state prepared to be the one the rest would have left:
// the rows before scroll off here. Returns how many bytes it took, none
// when libvterm should read them; `declinedUntil` is then set (relative to
// `bytes`) to where the next line feeds would be declined as well.
qsizetype TerminalView::writePlainText(QByteArrayView bytes, qsizetype &declinedUntil)
{
    declinedUntil = 0;
    if (!m_scanner.plainTextLandsAsWritten() || m_altScreen || m_reverseVideo || m_columns < 3 || m_rows < 2
        || !selectionOutOfReach())
        return 0;
    VTermPos cursor;
    vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &cursor);
    // On the bottom row every line feed scrolls; left of the last two
    // columns no wrap is pending.
    if (cursor.row != m_rows - 1 || cursor.col >= m_columns - 2)
        return 0;

    qsizetype end = TerminalPlainText::end(bytes);
    declinedUntil = end;
    // Text that libvterm would go on reading with what follows stays with it.
    if (end < bytes.size() && quint8(bytes[end]) >= 0x20 && bytes[end] != 0x7f)
        end = TerminalPlainText::lastControlEnd(bytes.first(end));
    const QByteArrayView plain = bytes.first(end);
    const TerminalPlainText::Layout layout = TerminalPlainText::layout(plain, m_columns, cursor.col);
    if (layout.scrolls < m_rows + 1)
        return 0;
    // libvterm starts reading after the last line feed that is followed by
    // a screenful of scrolls and by the last character (which libvterm
    // keeps for characters that combine with it).
    const TerminalPlainText::LineFeed *resume = nullptr;
    for (auto it = layout.lineFeeds.crbegin(); it != layout.lineFeeds.crend(); ++it) {
        if (layout.scrolls - it->scrolls >= m_rows - 1 && it->end < layout.lastCharacterEnd) {
            resume = &*it;
            break;
        }
    }
    if (!resume || resume->scrolls < 2 || !modesKeepPlainTextInPlace())
        return 0;

    // The screen's rows scroll off as they are, as libvterm would hand them over.
    std::vector<VTermScreenCell> screenCells(static_cast<size_t>(m_columns));
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            vterm_screen_get_cell(m_screen, VTermPos{row, column}, &screenCells[size_t(column)]);
        keepScrolledLine(lineOf(screenCells.data(), m_columns));
    }
    // Then the rows the text fills up to that line feed, with libvterm's pen.
    const auto applySgr = [this](QByteArrayView sgr) {
        writeToTerminal(sgr);
        return pen();
    };
    const auto keep = [this](const TerminalCell *cells, qsizetype count) { keepScrolledLine(cells, count); };
    TerminalPlainText::write(plain.first(resume->end), m_columns, cursor.col, pen(), applySgr, keep);

    // libvterm: a fresh bottom row in the pen of that line feed, the cursor
    // where it left it, over rows that the rest scrolls off and that are
    // in the scroll-back already.
    // A wrap pending there is left by a character in the last column, which
    // the line feed does not cancel.
    const QByteArray bottom = "\x1b[" + QByteArray::number(m_rows) + ';';
    QByteArray setUp;
    if (resume->wrapPending) {
        setUp = bottom + QByteArray::number(m_columns) + "H \n";
    } else {
        setUp = bottom + "1H\n";
        if (resume->column > 0)
            setUp += bottom + QByteArray::number(resume->column + 1) + 'H';
    }
    m_droppedPushes = m_rows;
    writeToTerminal(setUp);
    writeToTerminal(plain.sliced(resume->end));
    Q_ASSERT(m_droppedPushes == 0);
    m_droppedPushes = 0;
    m_scanner.skipPlain(layout.lastCharacterEnd > 0, end == layout.lastCharacterEnd);
    ++m_plainTextShortcuts;
    return end;
}

bool TerminalView::selectionOutOfReach() const
{
    // Output over selected text ends the selection: a selection above the
    // screen is out of its reach.
    if (!hasSelection())
        return true;
    return std::max(m_selectionAnchor, m_selectionHead).line < m_firstLineNumber + qint64(m_scrollback.size());
}

bool TerminalView::modesKeepPlainTextInPlace()
{
    const QSize size(m_columns, m_rows);
    if (m_modesAskedAt == m_scanner.otherSequences() && m_modesAskedFor == size)
        return m_modesFit;
    // Automatic wrapping on, no left and right margins, the whole screen scrolling.
    static const char question[] = "\x1b[?7$p\x1b[?69$p\x1bP$qr\x1b\\";
    m_answers.clear();
    m_takingAnswers = true;
    writeToTerminal(question);
    m_takingAnswers = false;
    m_modesFit = m_answers.contains("?7;1$y") && m_answers.contains("?69;2$y")
                 && m_answers.contains("1$r1;" + QByteArray::number(m_rows) + 'r');
    m_modesAskedAt = m_scanner.otherSequences();
    m_modesAskedFor = size;
    return m_modesFit;
}

TerminalPlainText::Pen TerminalView::pen() const
{
    VTermState *state = vterm_obtain_state(m_terminal);
    const auto value = [state](VTermAttr attribute) {
        VTermValue result;
        vterm_state_get_penattr(state, attribute, &result);
        return result;
    };
    VTermScreenCell source{};
    source.width = 1;
    source.attrs.bold = value(VTERM_ATTR_BOLD).boolean ? 1 : 0;
    source.attrs.underline = unsigned(value(VTERM_ATTR_UNDERLINE).number) & 3;
    source.attrs.italic = value(VTERM_ATTR_ITALIC).boolean ? 1 : 0;
    source.attrs.blink = value(VTERM_ATTR_BLINK).boolean ? 1 : 0;
    source.attrs.reverse = value(VTERM_ATTR_REVERSE).boolean ? 1 : 0;
    source.attrs.strike = value(VTERM_ATTR_STRIKE).boolean ? 1 : 0;
    source.attrs.font = unsigned(value(VTERM_ATTR_FONT).number) & 15;
    source.fg = value(VTERM_ATTR_FOREGROUND).color;
    source.bg = value(VTERM_ATTR_BACKGROUND).color;
    TerminalLine unused;
    TerminalPlainText::Pen pen;
    pen.blank = cellOf(source, 0, unused);
    source.chars[0] = 'x';
    pen.ink = cellOf(source, 0, unused);
    return pen;
}

void TerminalView::keepScrolledLine(const TerminalCell *cells, qsizetype count)
{
    // Once the scroll-back is full, the line that leaves it lends its room
    // to the new one: a flood allocates nothing per line.
    TerminalLine line;
    if (int(m_scrollback.size()) >= scrollbackLimit) {
        line = std::move(m_scrollback.front());
        m_scrollback.pop_front();
        ++m_firstLineNumber;
        line.marks.clear();
    }
    line.cells.assign(cells, cells + count);
    keepScrolledLine(std::move(line));
}

void TerminalView::keepScrolledLine(TerminalLine line)
{
    m_scrollback.push_back(std::move(line));
    if (int(m_scrollback.size()) > scrollbackLimit) {
        m_scrollback.pop_front();
        ++m_firstLineNumber;
    }
    // Someone reading older output keeps seeing the same lines.
    if (m_scrolledBack > 0)
        m_scrolledBack = qMin(m_scrolledBack + 1, int(m_scrollback.size()));
    m_scrollbackChanged = true;
}

void TerminalView::requestRepaint()
{
    if (m_repaintThrottle.isActive()) {
        m_repaintPending = true;
        return;
    }
    viewport()->update();
    m_repaintThrottle.start();
}

void TerminalView::setColors(const TerminalColors &colors)
{
    m_colors = colors;
    viewport()->update();
}

// --- Reading the screen --------------------------------------------------------

TerminalLine TerminalView::screenLine(int row) const
{
    TerminalLine line;
    if (row < 0 || row >= m_rows)
        return line;
    line.cells.reserve(size_t(m_columns));
    VTermScreenCell cell;
    for (int column = 0; column < m_columns; ++column) {
        vterm_screen_get_cell(m_screen, VTermPos{row, column}, &cell);
        line.cells.push_back(cellOf(cell, column, line));
    }
    line.trim();
    return line;
}

QStringList TerminalView::screenText() const
{
    QStringList lines;
    for (int row = 0; row < m_rows; ++row)
        lines << rowText(row);
    return lines;
}

QString TerminalView::rowText(int row) const { return screenLine(row).text(); }

TerminalCell TerminalView::cell(int row, int column) const { return screenLine(row).cell(column); }

QPoint TerminalView::cursorPosition() const { return m_cursor; }

QString TerminalView::scrollbackText(int index) const
{
    if (index < 0 || index >= scrollbackCount())
        return {};
    return m_scrollback[size_t(index)].text();
}

TerminalLine TerminalView::scrollbackLine(int index) const
{
    if (index < 0 || index >= scrollbackCount())
        return {};
    return m_scrollback[size_t(index)];
}

bool TerminalView::lineAt(qint64 number, TerminalLine &line) const
{
    const qint64 index = number - m_firstLineNumber;
    if (index < 0)
        return false;
    if (index < qint64(m_scrollback.size())) {
        line = m_scrollback[size_t(index)];
        return true;
    }
    const qint64 row = index - qint64(m_scrollback.size());
    if (row >= m_rows)
        return false;
    line = screenLine(int(row));
    return true;
}

// --- Scrolling -------------------------------------------------------------------

qint64 TerminalView::firstVisibleLine() const
{
    return m_firstLineNumber + qint64(m_scrollback.size()) - m_scrolledBack;
}

void TerminalView::scrollBack(int lines)
{
    const int wanted = qBound(0, m_scrolledBack + lines, scrollbackCount());
    if (wanted == m_scrolledBack)
        return;
    m_scrolledBack = wanted;
    updateScrollBar();
    viewport()->update();
}

void TerminalView::scrollToBottom() { scrollBack(-m_scrolledBack); }

void TerminalView::updateScrollBar()
{
    m_scrollbackChanged = false;
    m_updatingScrollBar = true;
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, scrollbackCount());
    bar->setPageStep(m_rows);
    bar->setSingleStep(1);
    bar->setValue(scrollbackCount() - m_scrolledBack);
    m_updatingScrollBar = false;
}

void TerminalView::scrollContentsBy(int, int)
{
    if (m_updatingScrollBar)
        return;
    m_scrolledBack = qBound(0, scrollbackCount() - verticalScrollBar()->value(), scrollbackCount());
    viewport()->update();
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    if (notches != 0)
        scrollBack(notches * wheelLinesPerNotch);
    event->accept();
}

// --- Size ----------------------------------------------------------------------------

QSize TerminalView::sizeHint() const
{
    return {m_columns * m_cellWidth + 2 * padding + verticalScrollBar()->sizeHint().width(),
            m_rows * m_cellHeight + 2 * padding};
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateTerminalSize(viewport()->size());
}

void TerminalView::updateTerminalSize(const QSize &area)
{
    const int columns = qMax(2, (area.width() - 2 * padding) / m_cellWidth);
    const int rows = qMax(1, (area.height() - 2 * padding) / m_cellHeight);
    if (columns == m_columns && rows == m_rows)
        return;
    m_columns = columns;
    m_rows = rows;
    vterm_set_size(m_terminal, rows, columns);
    vterm_screen_flush_damage(m_screen);
    updateScrollBar();
    viewport()->update();
    Q_EMIT sizeChanged(columns, rows);
}

// --- Keyboard ------------------------------------------------------------------------

bool TerminalView::event(QEvent *event)
{
    // Every key belongs to the program in the terminal, not to shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool TerminalView::focusNextPrevChild(bool) { return false; }

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool controlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (controlShift && event->key() == Qt::Key_C) {
        copySelection();
        return;
    }
    if ((controlShift && event->key() == Qt::Key_V)
        || (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Insert)) {
        pasteClipboard();
        return;
    }
    if (modifiers == Qt::ShiftModifier && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        scrollBack(event->key() == Qt::Key_PageUp ? m_rows - 1 : 1 - m_rows);
        return;
    }
    if (!TerminalKeyboard::press(m_terminal, *event)) {
        event->ignore();
        return;
    }
    scrollToBottom();
    flushOutput();
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        TerminalKeyboard::type(m_terminal, event->commitString());
        scrollToBottom();
        flushOutput();
    }
    event->accept();
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        return QRect(padding + m_cursor.x() * m_cellWidth, padding + (m_cursor.y() + m_scrolledBack) * m_cellHeight,
                     m_cellWidth, m_cellHeight);
    }
    if (query == Qt::ImFont)
        return m_font;
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    vterm_state_focus_in(vterm_obtain_state(m_terminal));
    flushOutput();
    viewport()->update();
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    vterm_state_focus_out(vterm_obtain_state(m_terminal));
    flushOutput();
    viewport()->update();
}

// --- Paste -------------------------------------------------------------------------------

void TerminalView::paste(const QString &text)
{
    if (text.isEmpty())
        return;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normalised.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // Pasted text cannot end the bracket early and run the rest as typed
    // keys, nor send any other escape sequence: the bracket's own markers go
    // whole, then every ESC left (and the one-character CSI), since taking a
    // marker out can join the pieces around it into a new one.
    normalised.remove(QStringLiteral("\x1b[200~"));
    normalised.remove(QStringLiteral("\x1b[201~"));
    normalised.remove(QChar(0x1b));
    normalised.remove(QChar(0x9b));
    vterm_keyboard_start_paste(m_terminal);
    m_output += normalised.toUtf8();
    vterm_keyboard_end_paste(m_terminal);
    scrollToBottom();
    flushOutput();
}

void TerminalView::pasteClipboard() { paste(QGuiApplication::clipboard()->text()); }

// --- Selection ------------------------------------------------------------------------------

TerminalView::TextPosition TerminalView::positionAt(const QPoint &point, bool nearestBoundary) const
{
    const int row = qBound(0, (point.y() - padding) / m_cellHeight, m_rows - 1);
    const qreal column = qreal(point.x() - padding) / m_cellWidth;
    const int boundary = nearestBoundary ? int(std::lround(column)) : int(std::floor(column));
    return {firstVisibleLine() + row, qBound(0, boundary, m_columns)};
}

bool TerminalView::hasSelection() const { return m_selectionAnchor != m_selectionHead; }

void TerminalView::clearSelection()
{
    if (!hasSelection())
        return;
    m_selectionHead = m_selectionAnchor;
    viewport()->update();
}

bool TerminalView::isSelected(qint64 line, int column) const
{
    if (!hasSelection())
        return false;
    const auto [first, last] = std::minmax(m_selectionAnchor, m_selectionHead);
    const TextPosition position{line, column};
    return first <= position && position < last;
}

QString TerminalView::selectedText() const
{
    if (!hasSelection())
        return {};
    const auto [first, last] = std::minmax(m_selectionAnchor, m_selectionHead);
    QStringList lines;
    TerminalLine line;
    for (qint64 number = first.line; number <= last.line; ++number) {
        if (!lineAt(number, line))
            continue;
        const int from = number == first.line ? first.column : 0;
        const int to = number == last.line ? last.column : -1;
        lines << line.text(from, to);
    }
    return lines.join(QLatin1Char('\n'));
}

void TerminalView::copySelection() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TerminalView::selectWordAt(const TextPosition &position)
{
    TerminalLine line;
    if (!lineAt(position.line, line))
        return;
    int start = position.column;
    int end = position.column;
    if (!isWordCharacter(line.cell(start).character))
        return;
    while (start > 0 && isWordCharacter(line.cell(start - 1).character))
        --start;
    while (end < line.length() && isWordCharacter(line.cell(end).character))
        ++end;
    m_selectionAnchor = {position.line, start};
    m_selectionHead = {position.line, end};
    viewport()->update();
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        clearSelection();
        m_selecting = true;
        m_selectionAnchor = m_selectionHead = positionAt(event->position().toPoint(), true);
        return;
    }
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void TerminalView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting)
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past the top or bottom edge moves through the scroll-back.
    if (point.y() < 0)
        scrollBack(1);
    else if (point.y() >= viewport()->height())
        scrollBack(-1);
    m_selectionHead = positionAt(point, true);
    viewport()->update();
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(event->position().toPoint(), false));
    if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    const QString language = AppPreferences::instance().language();
    QMenu menu(this);
    QAction *copy = menu.addAction(L10n::t(QStringLiteral("Kopieren"), language), this,
                                   [this] { copySelection(); });
    copy->setEnabled(hasSelection());
    QAction *paste = menu.addAction(L10n::t(QStringLiteral("Einfügen"), language), this,
                                    [this] { pasteClipboard(); });
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.exec(event->globalPos());
}

// --- Drawing ------------------------------------------------------------------------------------

void TerminalView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), m_colors.background);
    const qint64 first = firstVisibleLine();
    TerminalLine line;
    for (int row = 0; row < m_rows; ++row) {
        if (lineAt(first + row, line))
            paintLine(painter, line, first + row, padding + row * m_cellHeight);
    }
    paintCursor(painter);
}

void TerminalView::paintLine(QPainter &painter, const TerminalLine &line, qint64 number, int y)
{
    struct Style
    {
        QColor foreground;
        QColor background;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool operator==(const Style &) const = default;
    };
    const auto resolve = [this](const TerminalCell::Color &color, const QColor &standard) {
        switch (color.kind) {
        case TerminalCell::ColorKind::indexed: return m_colors.indexed[color.red];
        case TerminalCell::ColorKind::rgb: return QColor(color.red, color.green, color.blue);
        case TerminalCell::ColorKind::standard: break;
        }
        return standard;
    };
    const auto styleOf = [&](const TerminalCell &cell) {
        Style style;
        style.foreground = resolve(cell.foreground, m_colors.foreground);
        style.background = resolve(cell.background, m_colors.background);
        if (cell.has(TerminalCell::reverse) != m_reverseVideo)
            std::swap(style.foreground, style.background);
        style.bold = cell.has(TerminalCell::bold);
        style.italic = cell.has(TerminalCell::italic);
        style.underline = cell.has(TerminalCell::underline);
        style.strike = cell.has(TerminalCell::strike);
        return style;
    };
    const auto fontOf = [this](const Style &style) {
        QFont font = style.bold ? m_boldFont : m_font;
        if (style.italic)
            font.setItalic(true);
        return font;
    };
    const auto drawRun = [&](const Style &style, int column, const QString &text, int cells) {
        if (text.isEmpty())
            return;
        const int x = padding + column * m_cellWidth;
        painter.setPen(style.foreground);
        painter.setFont(fontOf(style));
        painter.drawText(QPointF(x, y + m_ascent), text);
        if (style.underline)
            painter.drawLine(x, y + m_ascent + 2, x + cells * m_cellWidth - 1, y + m_ascent + 2);
        if (style.strike)
            painter.drawLine(x, y + m_cellHeight / 2, x + cells * m_cellWidth - 1, y + m_cellHeight / 2);
    };

    const int shown = m_reverseVideo ? m_columns : qMin(line.length(), m_columns);
    // Backgrounds and the selection first, so that wide glyphs are not cut.
    for (int column = 0; column < shown; ++column) {
        const Style style = styleOf(line.cell(column));
        if (style.background != m_colors.background)
            painter.fillRect(padding + column * m_cellWidth, y, m_cellWidth, m_cellHeight, style.background);
    }
    if (hasSelection()) {
        for (int column = 0; column < m_columns; ++column) {
            if (isSelected(number, column))
                painter.fillRect(padding + column * m_cellWidth, y, m_cellWidth, m_cellHeight, m_colors.selection);
        }
    }

    QString run;
    Style runStyle;
    int runStart = 0;
    int runCells = 0;
    const QFontMetrics metrics(m_font);
    for (int column = 0; column < shown; ++column) {
        const TerminalCell cell = line.cell(column);
        if (cell.width == 0)
            continue;
        const Style style = styleOf(cell);
        const char32_t character = cell.character == 0 ? U' ' : cell.character;
        const QString mark = line.marks.value(column);
        // Characters outside the font come from a fallback font with other
        // widths: they, wide characters and marks are drawn cell by cell.
        const bool onGrid = cell.width == 1 && mark.isEmpty()
                            && (character < 0x80 || metrics.inFontUcs4(uint(character)));
        if (!onGrid || style != runStyle || runCells == 0) {
            drawRun(runStyle, runStart, run, runCells);
            run.clear();
            runCells = 0;
            runStart = column;
            runStyle = style;
        }
        run += QString::fromUcs4(&character, 1) + mark;
        runCells += cell.width;
        if (!onGrid) {
            drawRun(runStyle, runStart, run, runCells);
            run.clear();
            runCells = 0;
        }
    }
    drawRun(runStyle, runStart, run, runCells);
}

void TerminalView::paintCursor(QPainter &painter)
{
    const int row = m_cursor.y() + m_scrolledBack;
    if (!m_cursorVisible || row >= m_rows)
        return;
    const QRect cell(padding + m_cursor.x() * m_cellWidth, padding + row * m_cellHeight, m_cellWidth,
                     m_cellHeight);
    if (!hasFocus()) {
        painter.setPen(m_colors.cursor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        return;
    }
    switch (m_cursorShape) {
    case VTERM_PROP_CURSORSHAPE_UNDERLINE:
        painter.fillRect(cell.left(), cell.bottom() - 1, cell.width(), 2, m_colors.cursor);
        return;
    case VTERM_PROP_CURSORSHAPE_BAR_LEFT:
        painter.fillRect(cell.left(), cell.top(), 2, cell.height(), m_colors.cursor);
        return;
    default:
        break;
    }
    painter.fillRect(cell, m_colors.cursor);
    const TerminalCell under = this->cell(m_cursor.y(), m_cursor.x());
    if (under.character != 0 && under.character != U' ') {
        const char32_t character = under.character;
        painter.setPen(m_colors.background);
        painter.setFont(under.has(TerminalCell::bold) ? m_boldFont : m_font);
        painter.drawText(QPointF(cell.left(), cell.top() + m_ascent), QString::fromUcs4(&character, 1));
    }
}
