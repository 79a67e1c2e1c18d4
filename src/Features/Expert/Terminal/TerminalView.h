#pragma once

#include "Features/Expert/Terminal/TerminalColors.h"
#include "Features/Expert/Terminal/TerminalLine.h"
#include "Features/Expert/Terminal/TerminalPlainText.h"
#include "Features/Expert/Terminal/TerminalSequenceScanner.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QFont>
#include <QTimer>

#include <compare>
#include <deque>

struct VTerm;
struct VTermScreen;

// An xterm-compatible terminal on libvterm: it interprets the output fed
// to it and draws it (256 colours, bold, italic, underline, inverse, the
// cursor), keeps a scroll-back that the mouse wheel and the scroll bar move
// through, selects with the mouse and copies, and turns keys, pasted text
// and size changes into what a terminal sends.
class TerminalView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int scrollbackLimit = 10000;
    // Space between the view's edge and the first cell.
    static constexpr int padding = 4;

    // `initialSize` is the whole view's size in pixels, before any layout.
    TerminalView(const QSize &initialSize, const QFont &font, QWidget *parent = nullptr);
    ~TerminalView() override;

    // Interprets a piece of terminal output and schedules the redraw.
    void feed(QByteArrayView bytes);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QSize cellSize() const { return {m_cellWidth, m_cellHeight}; }
    QFont terminalFont() const { return m_font; }

    const TerminalColors &colors() const { return m_colors; }
    void setColors(const TerminalColors &colors);

    // What the screen shows: one text per row, without trailing blanks.
    QStringList screenText() const;
    QString rowText(int row) const;
    TerminalCell cell(int row, int column) const;
    // The cursor's column (x) and row (y) on the screen.
    QPoint cursorPosition() const;
    bool isCursorVisible() const { return m_cursorVisible; }

    // Lines scrolled off the top, oldest first.
    int scrollbackCount() const { return int(m_scrollback.size()); }
    QString scrollbackText(int index) const;
    TerminalLine scrollbackLine(int index) const;
    // How many lines the view is scrolled back from the newest output.
    int scrolledBack() const { return m_scrolledBack; }
    void scrollBack(int lines);
    void scrollToBottom();

    bool hasSelection() const;
    QString selectedText() const;
    void clearSelection();
    void copySelection() const;
    // Sends `text` as the terminal sends pasted text (bracketed when the
    // program asked for it, line breaks as carriage returns).
    void paste(const QString &text);
    void pasteClipboard();

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // While plain text floods in, the rows it scrolls off go to the
    // scroll-back whole and libvterm reads only what ends on its screen.
    // Off, libvterm reads every byte (for comparisons in tests).
    void setPlainTextShortcut(bool enabled) { m_plainTextShortcut = enabled; }
    // How often it was taken.
    int plainTextShortcuts() const { return m_plainTextShortcuts; }

Q_SIGNALS:
    // Bytes to send to the program: typed keys, pasted text, and the
    // terminal's answers to the program's queries.
    void bytesTyped(const QByteArray &bytes);
    // The size in character cells changed.
    void sizeChanged(int columns, int rows);
    void bell();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A place in the text: a line number that stays with its line while it
    // moves into the scroll-back, and a column boundary.
    struct TextPosition
    {
        qint64 line = 0;
        int column = 0;
        auto operator<=>(const TextPosition &) const = default;
    };

    // libvterm's callbacks, defined beside the view.
    friend struct TerminalViewCallbacks;

    void setUpTerminal();
    void setUpFont(const QFont &font);
    void updateTerminalSize(const QSize &area);
    void updateScrollBar();
    void requestRepaint();
    void flushOutput();
    void writeOutput(QByteArrayView bytes);
    void writeToTerminal(QByteArrayView bytes);
    qsizetype writePlainText(QByteArrayView bytes, qsizetype &declinedUntil);
    bool modesKeepPlainTextInPlace();
    bool selectionOutOfReach() const;
    TerminalPlainText::Pen pen() const;
    void keepScrolledLine(TerminalLine line);
    void keepScrolledLine(const TerminalCell *cells, qsizetype count);

    TerminalLine screenLine(int row) const;
    // The line with `number`, from the scroll-back or the screen; false
    // when it is no longer kept.
    bool lineAt(qint64 number, TerminalLine &line) const;
    qint64 firstVisibleLine() const;
    TextPosition positionAt(const QPoint &point, bool nearestBoundary) const;
    bool isSelected(qint64 line, int column) const;
    void selectWordAt(const TextPosition &position);
    void paintLine(QPainter &painter, const TerminalLine &line, qint64 number, int y);
    void paintCursor(QPainter &painter);

    VTerm *m_terminal = nullptr;
    VTermScreen *m_screen = nullptr;
    TerminalColors m_colors;
    QFont m_font;
    QFont m_boldFont;
    int m_cellWidth = 8;
    int m_cellHeight = 16;
    int m_ascent = 12;
    int m_columns = 80;
    int m_rows = 24;

    std::deque<TerminalLine> m_scrollback;
    qint64 m_firstLineNumber = 0; // the number of the oldest scroll-back line
    int m_scrolledBack = 0;
    bool m_scrollbackChanged = false;
    bool m_updatingScrollBar = false;
    int m_wheelRemainder = 0;

    QPoint m_cursor; // column, row
    bool m_cursorVisible = true;
    int m_cursorShape = 1;
    bool m_reverseVideo = false;

    bool m_selecting = false;
    TextPosition m_selectionAnchor;
    TextPosition m_selectionHead;

    QByteArray m_pendingUtf8;
    QByteArray m_output;
    TerminalSequenceScanner m_scanner;
    bool m_plainTextShortcut = true;
    int m_plainTextShortcuts = 0;
    bool m_altScreen = false;
    // Rows libvterm scrolls off that are in the scroll-back already.
    int m_droppedPushes = 0;
    // libvterm's answers to the view's own questions, kept from the program.
    bool m_takingAnswers = false;
    QByteArray m_answers;
    // What libvterm said of its modes, and when.
    bool m_modesFit = false;
    quint64 m_modesAskedAt = ~quint64(0);
    QSize m_modesAskedFor;
    bool m_bellPending = false;
    QTimer m_repaintThrottle;
    bool m_repaintPending = false;
};
