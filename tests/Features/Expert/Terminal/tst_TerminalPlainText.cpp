#include "Features/Expert/Terminal/TerminalPlainText.h"
#include "Features/Expert/Terminal/TerminalView.h"
#include "support/TestEnvironment.h"

#include <QFontDatabase>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

// Lines like those of a long configuration export, as a terminal gets them.
QByteArray exportLines(int count, int first = 0)
{
    QByteArray lines;
    for (int line = first; line < first + count; ++line) {
        lines += "add address=10." + QByteArray::number(line % 250) + '.' + QByteArray::number(line / 250 % 250)
                 + ".1/24 comment=\"export line " + QByteArray::number(line) + "\" interface=ether"
                 + QByteArray::number(line % 8 + 1) + "\r\n";
    }
    return lines;
}

QByteArray repeated(char character, int count) { return QByteArray(count, character); }

// The output of one case of the table, for a screen `columns` wide.
QByteArray outputOf(const QString &kind, int columns)
{
    QByteArray output = "[admin@MikroTik] > /export\r\n";
    if (kind == QLatin1String("plain")) {
        output += exportLines(3000);
    } else if (kind == QLatin1String("colours")) {
        for (int line = 0; line < 3000; ++line) {
            output += "\x1b[36m/ip address\x1b[m add \x1b[33maddress\x1b[m=10.0." + QByteArray::number(line % 250)
                      + ".1/24 \x1b[1;4mbold\x1b[0m \x1b[38;5;" + QByteArray::number(line % 256) + "mindexed"
                      + " \x1b[38;2;1;" + QByteArray::number(line % 256) + ";3;48;5;17mrgb\x1b[39;49m";
            // Colours and attributes that last across line feeds colour the
            // rows that scroll in.
            if (line % 7 == 0)
                output += "\x1b[44m";
            if (line % 11 == 0)
                output += "\x1b[7;9m";
            output += "\r\n";
            if (line % 7 == 3)
                output += "\x1b[49m";
            if (line % 11 == 5)
                output += "\x1b[27;29m";
        }
    } else if (kind == QLatin1String("carriage returns")) {
        for (int line = 0; line < 2000; ++line) {
            output += "progress 10%\rprogress 20%\r" + repeated('x', line % (2 * columns)) + "\rdone "
                      + QByteArray::number(line) + "\r\n";
            if (line % 13 == 0)
                output += "\r\r\n\r";
        }
    } else if (kind == QLatin1String("wide characters")) {
        for (int block = 0; block < 40; ++block) {
            output += exportLines(60, block * 60);
            output += "Grüße aus Köln – 漢字テスト 😀 e\xcc\x81 ok " + QByteArray::number(block) + "\r\n";
            // Text that goes on with UTF-8 right after plain ASCII.
            output += "address=10.0.0." + QByteArray::number(block) + " Zürich\r\n";
            for (int wide = 0; wide < columns; ++wide)
                output += "漢";
            output += "\r\n";
        }
    } else if (kind == QLatin1String("escape sequences")) {
        for (int block = 0; block < 40; ++block) {
            output += exportLines(60, block * 60);
            output += "\x1b]0;title " + QByteArray::number(block) + "\a\x1b[2A\x1b[5Gover\x1b[K\x1b[2B\r";
            output += "\x1b[31mred \x1b[1mbold\x1b[0m \x1b[?25l\x1b[?25h\x1b[3;1H\x1b[2Kthird row\x1b[" + QByteArray::number(40)
                      + ";1H\r\n";
        }
    } else if (kind == QLatin1String("scroll-back limit")) {
        for (int line = 0; line < TerminalView::scrollbackLimit + 2500; ++line)
            output += "row " + QByteArray::number(line) + (line % 5 == 0 ? " \x1b[32mgreen\x1b[m" : "") + "\r\n";
    } else if (kind == QLatin1String("wrapping lines")) {
        for (int line = 0; line < 2000; ++line) {
            const int lengths[] = {columns - 1, columns, columns + 1, 2 * columns, 3 * columns - 2, 7};
            output += repeated(char('a' + line % 26), lengths[line % 6]);
            // A full row then a line feed alone: the wrap stays pending.
            output += line % 4 == 0 ? "\n" : "\r\n";
        }
    } else if (kind == QLatin1String("empty lines, then characters that refer to the last one")) {
        // libvterm repeats (REP) and combines with the last character it
        // printed, however far up it scrolled.
        output += exportLines(300) + repeated('\n', 80) + "\x1b[3b\r\n";
        output += exportLines(300) + QByteArray(80, '\n') + "\x1b[40;3H\xcc\x81\r\n";
        output += exportLines(300) + "\r" + QByteArray(80, '\n') + "\x1b[40;3H\xcc\x81\x1b[2b\r\n";
    } else if (kind == QLatin1String("line feeds alone")) {
        for (int line = 0; line < 2000; ++line)
            output += "step " + QByteArray::number(line % 9) + (line % 17 == 0 ? "\r\n" : "\n");
    } else if (kind == QLatin1String("modes")) {
        const QByteArray flood = exportLines(200);
        output += flood;
        output += "\x1b[?1049h\x1b[H\x1b[2Jfull screen\r\n" + flood + "\x1b[?1049l" + flood;
        output += "\x1b[5;20r" + flood + "\x1b[r" + flood;
        output += "\x1b(0" + flood + "\x1b(B" + flood;
        output += "\x1b[4h" + flood + "\x1b[4l" + flood;
        output += "\x1b[20h" + flood + "\x1b[20l" + flood;
        output += "\x1b[?7l" + flood + "\x1b[?7h" + flood;
        output += "\x0e" + flood + "\x0f" + flood;
        output += "\x1b[?5h" + flood + "\x1b[?5l" + flood;
        output += "\x1b[?69h\x1b[3;40s" + flood + "\x1b[?69l" + flood;
        output += "\x1b#6" + flood + "\x1b" "c" + flood;
        output += "\x1bN" + flood + "\x1b" "c" + flood;
        output += "\xc3" + flood;
    }
    return output;
}

QList<QByteArray> piecesOf(const QByteArray &output, qsizetype size)
{
    QList<QByteArray> pieces;
    for (qsizetype offset = 0; offset < output.size(); offset += size)
        pieces << output.mid(offset, size);
    return pieces;
}

QByteArray typedBytes(const QSignalSpy &spy)
{
    QByteArray bytes;
    for (const QList<QVariant> &arguments : spy)
        bytes += arguments.at(0).toByteArray();
    return bytes;
}

// Everything the two views show and keep must be the same.
void compareViews(const TerminalView &fast, const TerminalView &reference)
{
    QCOMPARE(fast.columns(), reference.columns());
    QCOMPARE(fast.rows(), reference.rows());
    QCOMPARE(fast.screenText(), reference.screenText());
    for (int row = 0; row < fast.rows(); ++row) {
        for (int column = 0; column < fast.columns(); ++column) {
            if (!(fast.cell(row, column) == reference.cell(row, column)))
                QFAIL(qPrintable(QStringLiteral("cell %1, %2 differs").arg(row).arg(column)));
        }
    }
    QCOMPARE(fast.cursorPosition(), reference.cursorPosition());
    QCOMPARE(fast.isCursorVisible(), reference.isCursorVisible());
    QCOMPARE(fast.scrollbackCount(), reference.scrollbackCount());
    for (int index = 0; index < fast.scrollbackCount(); ++index) {
        QCOMPARE(fast.scrollbackText(index), reference.scrollbackText(index));
        if (!(fast.scrollbackLine(index) == reference.scrollbackLine(index)))
            QFAIL(qPrintable(QStringLiteral("scroll-back line %1 differs in its cells").arg(index)));
    }
    QCOMPARE(fast.scrolledBack(), reference.scrolledBack());
    QCOMPARE(fast.hasSelection(), reference.hasSelection());
    QCOMPARE(fast.selectedText(), reference.selectedText());
}

// A random mixture of what terminals get, weighted to long plain stretches.
QByteArray randomOutput(QRandomGenerator &random, int columns, int rows)
{
    const QList<QByteArray> pieces{
        "\x1b[31m", "\x1b[1;4;7m", "\x1b[0m", "\x1b[m", "\x1b[44m", "\x1b[49m", "\x1b[38;5;200m", "\x1b[48;2;9;8;7m",
        "\x1b[39;49m", "\x1b[3:2m", "\x1b[21m", "\x1b[5m", "\x1b[12m", "\r", "\n", "\r\n", "\t", "\b", "\a",
        "\x1b[K", "\x1b[2J", "\x1b[H", "\x1b[5;3H", "\x1b[A", "\x1b[3B", "\x1b[10C", "\x1b[2D", "\x1b[L", "\x1b[M",
        "\x1b[P", "\x1b[@", "\x1b[X", "\x1b[3S", "\x1b[2T", "\x1b" "7", "\x1b" "8", "\x1b[s", "\x1b[u",
        "\x1b[?1049h", "\x1b[?1049l", "\x1b[?7l", "\x1b[?7h", "\x1b[4h", "\x1b[4l", "\x1b[20h", "\x1b[20l",
        "\x1b[3;12r", "\x1b[r", "\x1b(0", "\x1b(B", "\x0e", "\x0f", "\x1b#6", "\x1b#5", "\x1b[?5h", "\x1b[?5l",
        "\x1b[?69h", "\x1b[?69l", "\x1b[2;30s", "\x1b[6n", "\x1b[c", "\x1b]0;title\a", "\x1bP$qm\x1b\\",
        "\x1b[1b", "\x1b[?25l", "\x1b[?25h", "\x18", "\x1b[12;", "ü", "漢", "😀", "e\xcc\x81", "\xc3", "\x80",
        "\x7f", QByteArray(1, '\0'), "\x1b" "c", "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18m",
    };
    QByteArray output;
    const int parts = 20 + int(random.bounded(60));
    for (int part = 0; part < parts; ++part) {
        const quint32 choice = random.bounded(10);
        if (choice < 4) {
            // A plain stretch of whole lines, some wrapping, some coloured.
            const int lines = int(random.bounded(quint32(3 * rows)));
            for (int line = 0; line < lines; ++line) {
                output += QByteArray(int(random.bounded(quint32(2 * columns + 2))), char('a' + random.bounded(26)));
                if (random.bounded(4) == 0)
                    output += "\x1b[3" + QByteArray::number(random.bounded(8)) + "mc\x1b[m";
                const quint32 end = random.bounded(8);
                output += end == 0 ? "\n" : end == 1 ? "\r" : "\r\n";
            }
        } else {
            output += pieces.at(qsizetype(random.bounded(quint32(pieces.size()))));
            if (random.bounded(3) == 0)
                output += QByteArray(int(random.bounded(quint32(columns + 3))), char('A' + random.bounded(26)));
        }
    }
    return output;
}

} // namespace

// The terminal view's shortcut for plain text that floods in, against
// libvterm reading every byte.
class TestTerminalPlainText : public QObject
{
    Q_OBJECT

    std::unique_ptr<TerminalView> fast;
    std::unique_ptr<TerminalView> reference;

    void makeViews(const QSize &size)
    {
        fast = std::make_unique<TerminalView>(size, fixedFont());
        reference = std::make_unique<TerminalView>(size, fixedFont());
        reference->setPlainTextShortcut(false);
    }

    // The centre of a cell of the screen in view coordinates.
    QPoint cellStart(const TerminalView &view, int row, int column) const
    {
        const QSize cell = view.cellSize();
        return {TerminalView::padding + column * cell.width(), TerminalView::padding + row * cell.height() + cell.height() / 2};
    }

    void select(TerminalView &view, int firstRow, int lastRow)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(view, firstRow, 2));
        QTest::mouseMove(view.viewport(), cellStart(view, lastRow, 5));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(view, lastRow, 5));
    }

private Q_SLOTS:
    void cleanup()
    {
        fast.reset();
        reference.reset();
    }

    void theShortcutShowsWhatEveryByteShows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<bool>("shortcutTaken");
        QTest::newRow("plain text flood") << "plain" << 65536 << true;
        QTest::newRow("plain text in small pieces") << "plain" << 3001 << true;
        QTest::newRow("text with SGR colours") << "colours" << 65536 << true;
        QTest::newRow("SGR sequences split across pieces") << "colours" << 4097 << true;
        QTest::newRow("carriage returns without line feeds") << "carriage returns" << 65536 << true;
        QTest::newRow("wide characters and UTF-8 split across pieces") << "wide characters" << 4093 << true;
        QTest::newRow("escape sequences split across pieces") << "escape sequences" << 8191 << true;
        QTest::newRow("scroll-back length limit") << "scroll-back limit" << 65536 << true;
        QTest::newRow("lines that wrap") << "wrapping lines" << 65536 << true;
        QTest::newRow("line feeds without carriage returns") << "line feeds alone" << 65536 << true;
        QTest::newRow("empty lines, then REP and a combining mark")
            << "empty lines, then characters that refer to the last one" << 65536 << true;
        QTest::newRow("modes, character sets and resets between floods") << "modes" << 65536 << true;
    }

    void theShortcutShowsWhatEveryByteShows()
    {
        QFETCH(QString, kind);
        QFETCH(int, pieceSize);
        QFETCH(bool, shortcutTaken);
        makeViews(QSize(700, 400));
        const QByteArray output = outputOf(kind, fast->columns());
        QSignalSpy fastTyped(fast.get(), &TerminalView::bytesTyped);
        QSignalSpy referenceTyped(reference.get(), &TerminalView::bytesTyped);
        for (const QByteArray &piece : piecesOf(output, pieceSize))
            fast->feed(piece);
        for (const char byte : output)
            reference->feed(QByteArrayView(&byte, 1));
        compareViews(*fast, *reference);
        QCOMPARE(typedBytes(fastTyped), typedBytes(referenceTyped));
        QCOMPARE(fast->plainTextShortcuts() > 0, shortcutTaken);
        QCOMPARE(reference->plainTextShortcuts(), 0);
    }

    void aResizeBetweenFloodsIsTheSame()
    {
        makeViews(QSize(700, 400));
        const QByteArray flood = outputOf(QStringLiteral("colours"), fast->columns());
        for (const QSize &size : {QSize(500, 300), QSize(900, 600), QSize(300, 200), QSize(700, 400)}) {
            fast->resize(size);
            reference->resize(size);
            fast->feed(flood);
            reference->feed(flood);
            compareViews(*fast, *reference);
        }
        QVERIFY(fast->plainTextShortcuts() > 0);
    }

    void aSelectionFaresAsWithoutTheShortcut_data()
    {
        QTest::addColumn<int>("scrolledBack");
        QTest::addColumn<bool>("writtenOver");
        QTest::addColumn<bool>("samePiece");
        QTest::addColumn<bool>("kept");
        // Text scrolling off keeps its selection; output over it ends it,
        // when libvterm reports the change (at the end of each piece) while
        // the text is still on the screen.
        QTest::newRow("on the screen") << 0 << false << false << true;
        QTest::newRow("in the scroll-back") << 30 << false << false << true;
        QTest::newRow("written over") << 0 << true << false << false;
        QTest::newRow("written over, then scrolled off at once") << 0 << true << true << true;
    }

    void aSelectionFaresAsWithoutTheShortcut()
    {
        QFETCH(int, scrolledBack);
        QFETCH(bool, writtenOver);
        QFETCH(bool, samePiece);
        QFETCH(bool, kept);
        makeViews(QSize(700, 400));
        fast->show();
        reference->show();
        QVERIFY(QTest::qWaitForWindowExposed(fast.get()));
        QVERIFY(QTest::qWaitForWindowExposed(reference.get()));
        const QByteArray start = exportLines(60);
        fast->feed(start);
        reference->feed(start);
        fast->scrollBack(scrolledBack);
        reference->scrollBack(scrolledBack);
        select(*fast, 2, 6);
        select(*reference, 2, 6);
        QVERIFY(fast->hasSelection());
        const QString selected = fast->selectedText();
        // Empty lines move what libvterm has to report off the screen.
        const QByteArray over = writtenOver ? "\x1b[4;1Hover\x1b[" + QByteArray::number(fast->rows()) + ";1H" + repeated('\n', 6)
                                            : QByteArray();
        QByteArray flood = exportLines(1000, 60);
        if (samePiece) {
            flood.prepend(over);
        } else {
            fast->feed(over);
            reference->feed(over);
        }
        // The same pieces for both: how often libvterm reports what changed
        // decides whether a selection that scrolls up ends.
        for (const QByteArray &piece : piecesOf(flood, 16384)) {
            fast->feed(piece);
            reference->feed(piece);
        }
        compareViews(*fast, *reference);
        QCOMPARE(fast->hasSelection(), kept);
        if (!writtenOver)
            QCOMPARE(fast->selectedText(), selected);
        QVERIFY(fast->plainTextShortcuts() > 0);
    }

    void textGoingOnAfterPlainTextStaysInOneRun()
    {
        // A combining mark right after a character in the last column
        // combines with it only when libvterm reads both in one go.
        makeViews(QSize(700, 400));
        const QByteArray output = exportLines(100) + repeated('y', fast->columns()) + "\xcc\x81\r\n" + exportLines(100)
                                  + "ab\xc3\xbc\r\n";
        fast->feed(output);
        reference->feed(output);
        compareViews(*fast, *reference);
        QVERIFY(fast->plainTextShortcuts() > 0);
    }

    void randomOutputIsTheSameWithAndWithoutTheShortcut()
    {
        // The same pieces for both views: only the shortcut differs.
        makeViews(QSize(420, 260));
        int taken = 0;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            QRandomGenerator random(seed);
            cleanup();
            makeViews(QSize(300 + int(random.bounded(400)), 150 + int(random.bounded(300))));
            QSignalSpy fastTyped(fast.get(), &TerminalView::bytesTyped);
            QSignalSpy referenceTyped(reference.get(), &TerminalView::bytesTyped);
            QSignalSpy fastBell(fast.get(), &TerminalView::bell);
            QSignalSpy referenceBell(reference.get(), &TerminalView::bell);
            for (int round = 0; round < 4; ++round) {
                const QByteArray output = randomOutput(random, fast->columns(), fast->rows());
                for (qsizetype offset = 0; offset < output.size();) {
                    const qsizetype size = 1 + qsizetype(random.bounded(quint32(random.bounded(2) ? 64 : 20000)));
                    fast->feed(output.mid(offset, size));
                    reference->feed(output.mid(offset, size));
                    offset += size;
                }
                compareViews(*fast, *reference);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("seed %1, round %2").arg(seed).arg(round)));
            }
            QCOMPARE(typedBytes(fastTyped), typedBytes(referenceTyped));
            QCOMPARE(fastBell.size(), referenceBell.size());
            taken += fast->plainTextShortcuts();
        }
        QVERIFY(taken > 20);
    }

    void theLayoutCountsScrollsAsLibvtermScrolls()
    {
        // "ab" fills a row of 2 columns: the wrap is pending, a line feed
        // keeps it, the next character scrolls once more.
        const TerminalPlainText::Layout layout = TerminalPlainText::layout("\nab\nc\r\ndef", 2, 0);
        QCOMPARE(layout.scrolls, 5);
        QCOMPARE(layout.lineFeeds.size(), size_t(3));
        QCOMPARE(layout.lineFeeds[1].scrolls, 2);
        QCOMPARE(layout.lineFeeds[1].column, 1);
        QVERIFY(layout.lineFeeds[1].wrapPending);
        QVERIFY(!layout.lineFeeds[2].wrapPending);
        QCOMPARE(layout.lineFeeds[2].column, 0);
        const TerminalPlainText::Layout full = TerminalPlainText::layout("\nabc\nx", 3, 0);
        QVERIFY(full.lineFeeds[1].wrapPending);
        QCOMPARE(full.scrolls, 3);
        QCOMPARE(full.lastCharacterEnd, qsizetype(6));
    }

    void plainTextEndsAtWhatLibvtermReadsOtherwise_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("end");
        QTest::newRow("all plain") << QByteArray("ab\r\n\x1b[1;31mc\x1b[m") << 15;
        QTest::newRow("UTF-8") << QByteArray("ab\xc3\xbc") << 2;
        QTest::newRow("cursor movement") << QByteArray("ab\x1b[2Acd") << 2;
        QTest::newRow("SGR cut off") << QByteArray("ab\x1b[31") << 2;
        QTest::newRow("SGR with a leader") << QByteArray("ab\x1b[>4m") << 2;
        QTest::newRow("16 parameters") << QByteArray("\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1m.") << 35;
        QTest::newRow("17 parameters") << QByteArray("\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1m.") << 0;
        QTest::newRow("tab") << QByteArray("a\tb") << 1;
    }

    void plainTextEndsAtWhatLibvtermReadsOtherwise()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, end);
        QCOMPARE(TerminalPlainText::end(bytes), qsizetype(end));
    }
};

KESTRUNE_TEST_MAIN(TestTerminalPlainText)
#include "tst_TerminalPlainText.moc"
