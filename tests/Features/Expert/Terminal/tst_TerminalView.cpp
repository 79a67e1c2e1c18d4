#include "Features/Expert/Terminal/TerminalView.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

QByteArray typed(const QSignalSpy &spy)
{
    QByteArray bytes;
    for (const QList<QVariant> &arguments : spy)
        bytes += arguments.at(0).toByteArray();
    return bytes;
}

} // namespace

// The libvterm view on its own: output in, screen and bytes out.
class TestTerminalView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TerminalView> view;

    // The centre of a cell of the screen in view coordinates.
    QPoint cellCentre(int row, int column) const
    {
        const QSize cell = view->cellSize();
        return {TerminalView::padding + column * cell.width() + cell.width() / 2,
                TerminalView::padding + row * cell.height() + cell.height() / 2};
    }
    // The boundary left of a column, on a row.
    QPoint cellStart(int row, int column) const
    {
        const QSize cell = view->cellSize();
        return {TerminalView::padding + column * cell.width(),
                TerminalView::padding + row * cell.height() + cell.height() / 2};
    }

private Q_SLOTS:
    void init()
    {
        view = std::make_unique<TerminalView>(QSize(984, 578), fixedFont());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setFocus();
    }

    void cleanup() { view.reset(); }

    void theScreenShowsTheOutput()
    {
        view->feed("kestrune\r\n[admin@MikroTik] > ");
        QCOMPARE(view->rowText(0), QStringLiteral("kestrune"));
        QCOMPARE(view->rowText(1), QStringLiteral("[admin@MikroTik] >"));
        QCOMPARE(view->cursorPosition(), QPoint(19, 1));
        // UTF-8 split between two pieces of output.
        view->feed("Gr\xc3");
        view->feed("\xbc\xc3\x9f" "e");
        QCOMPARE(view->rowText(1), QStringLiteral("[admin@MikroTik] > Grüße"));
        // Cursor movement and erasing.
        view->feed("\x1b[2J\x1b[H" "top");
        QCOMPARE(view->rowText(0), QStringLiteral("top"));
        QCOMPARE(view->rowText(1), QString());
    }

    void theSizeFollowsTheView()
    {
        const QSize cell = view->cellSize();
        QVERIFY(cell.width() > 3 && cell.height() > 8);
        QVERIFY(view->columns() > 80 && view->rows() > 24);
        QSignalSpy sized(view.get(), &TerminalView::sizeChanged);
        const int bar = view->verticalScrollBar()->width();
        view->resize(2 * TerminalView::padding + 120 * cell.width() + bar, 2 * TerminalView::padding + 40 * cell.height());
        QTRY_COMPARE(view->columns(), 120);
        QCOMPARE(view->rows(), 40);
        QCOMPARE(sized.size(), 1);
        QCOMPARE(sized.at(0).at(0).toInt(), 120);
        QCOMPARE(sized.at(0).at(1).toInt(), 40);
        // Output wraps at the new width.
        view->feed(QByteArray(125, 'x'));
        QCOMPARE(view->rowText(0).size(), 120);
        QCOMPARE(view->rowText(1), QStringLiteral("xxxxx"));
    }

    void coloursAndAttributesReachTheCells()
    {
        view->feed("a\x1b[31mb\x1b[38;5;200mc\x1b[38;2;1;2;3md\x1b[0;1;4;7me\x1b[0m f");
        QCOMPARE(view->cell(0, 0).foreground, TerminalCell::Color());
        QCOMPARE(view->cell(0, 1).foreground, TerminalCell::Color::indexedColor(1));
        QCOMPARE(view->cell(0, 2).foreground, TerminalCell::Color::indexedColor(200));
        QCOMPARE(view->cell(0, 3).foreground, TerminalCell::Color::rgbColor(1, 2, 3));
        const TerminalCell styled = view->cell(0, 4);
        QVERIFY(styled.has(TerminalCell::bold));
        QVERIFY(styled.has(TerminalCell::underline));
        QVERIFY(styled.has(TerminalCell::reverse));
        QCOMPARE(view->cell(0, 6).attributes, quint8(0));
    }

    void coloursAreDrawn()
    {
        TerminalColors colors = TerminalColors::forPalette(view->palette(), false);
        view->setColors(colors);
        // A red background block and an inverse one.
        view->feed("\x1b[41m    \x1b[0m\r\n\x1b[7m    \x1b[0m");
        QTest::qWait(40);
        const QImage image = view->viewport()->grab().toImage();
        const QSize cell = view->cellSize();
        const QPoint red = cellCentre(0, 1);
        const QPoint inverse = cellCentre(1, 1);
        QCOMPARE(image.pixelColor(red), colors.indexed[1]);
        QCOMPARE(image.pixelColor(inverse), colors.foreground);
        QCOMPARE(image.pixelColor(cellCentre(3, 10)), colors.background);
        QVERIFY(cell.isValid());
        // Another set of colours changes the picture.
        const TerminalColors dark = TerminalColors::forPalette(view->palette(), true);
        view->setColors(dark);
        QTest::qWait(40);
        QCOMPARE(view->viewport()->grab().toImage().pixelColor(red), dark.indexed[1]);
    }

    void keysBecomeBytes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const int none = Qt::NoModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << QByteArray("\r");
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << QByteArray("\r");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << QByteArray("\t");
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << QByteArray("\x1b[Z");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << QByteArray("\x7f");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << QByteArray("\x1b");
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << QByteArray("\x1b[A");
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << QByteArray("\x1b[B");
        QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << QByteArray("\x1b[C");
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << QByteArray("\x1b[D");
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << "" << QByteArray("\x1b[1;5D");
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << QByteArray("\x1b[H");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "" << QByteArray("\x1b[3~");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << "" << QByteArray("\x1b[5~");
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << QByteArray("\x1bOP");
        QTest::newRow("F5") << int(Qt::Key_F5) << none << "" << QByteArray("\x1b[15~");
        QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << QByteArray("\x1b[24~");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << QByteArray("\x03");
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << "\x04" << QByteArray("\x04");
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << " " << QByteArray(1, '\0');
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << int(Qt::ControlModifier) << "" << QByteArray("\x1b");
        QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << int(Qt::ControlModifier) << "" << QByteArray("\x1d");
        QTest::newRow("Alt+x") << int(Qt::Key_X) << int(Qt::AltModifier) << "x" << QByteArray("\x1bx");
        QTest::newRow("Alt+Ctrl+C") << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ControlModifier) << "\x03"
                                    << QByteArray("\x1b\x03");
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << QByteArray("a");
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << QByteArray("A");
        QTest::newRow("umlaut") << int(Qt::Key_Udiaeresis) << none << "ü" << QByteArray("\xc3\xbc");
        QTest::newRow("emoji") << 0 << none << "\U0001F600" << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("lone Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << QByteArray();
    }

    void keysBecomeBytes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QSignalSpy spy(view.get(), &TerminalView::bytesTyped);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(view.get(), &press);
        QCOMPARE(typed(spy), bytes);
    }

    void cursorKeysFollowTheApplicationMode()
    {
        QSignalSpy spy(view.get(), &TerminalView::bytesTyped);
        view->feed("\x1b[?1h"); // the program asks for application cursor keys
        QTest::keyClick(view.get(), Qt::Key_Up);
        view->feed("\x1b[?1l");
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(typed(spy), QByteArray("\x1bOA\x1b[A"));
    }

    void tabStaysInTheTerminal()
    {
        QWidget window;
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto *terminal = new TerminalView(QSize(400, 200), fixedFont(), &window);
        terminal->move(0, 30);
        window.resize(400, 240);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        terminal->setFocus();
        QVERIFY(terminal->hasFocus());
        QSignalSpy spy(terminal, &TerminalView::bytesTyped);
        QTest::keyClick(terminal, Qt::Key_Tab);
        QTest::keyClick(terminal, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(typed(spy), QByteArray("\t\x1b[Z"));
        QVERIFY(terminal->hasFocus());
    }

    void queriesAreAnswered()
    {
        QSignalSpy spy(view.get(), &TerminalView::bytesTyped);
        view->feed("ab\x1b[6n"); // where is the cursor?
        QCOMPARE(typed(spy), QByteArray("\x1b[1;3R"));
    }

    void theBellRingsOncePerPiece()
    {
        QSignalSpy bell(view.get(), &TerminalView::bell);
        view->feed("one\a two\a\a");
        QCOMPARE(bell.size(), 1);
        view->feed("quiet");
        QCOMPARE(bell.size(), 1);
    }

    void pastedText_data()
    {
        QTest::addColumn<bool>("bracketed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << false << "/ip address\nprint\r\n" << QByteArray("/ip address\rprint\r");
        QTest::newRow("bracketed") << true << "a\nb" << QByteArray("\x1b[200~a\rb\x1b[201~");
        // Pasted text cannot close the bracket itself and run the rest as keys.
        QTest::newRow("closing bracket inside") << true << "x\x1b[201~\nreboot"
                                                << QByteArray("\x1b[200~x\rreboot\x1b[201~");
        // Taking the marker out once would join "ESC[2" and "01~" into a new
        // one, and "/system reboot" would arrive as typed keys.
        QTest::newRow("closing bracket re-formed")
            << true << "x\x1b[2\x1b[201~01~\n/system reboot"
            << QByteArray("\x1b[200~x[201~\r/system reboot\x1b[201~");
        QTest::newRow("opening bracket inside") << true << "a\x1b[200~b" << QByteArray("\x1b[200~ab\x1b[201~");
        QTest::newRow("eight-bit CSI") << true << QStringLiteral("x\u009b201~\nreboot")
                                       << QByteArray("\x1b[200~x201~\rreboot\x1b[201~");
        QTest::newRow("escape sequence in a plain paste") << false << "a\x1b[2Jb\x1b" << QByteArray("a[2Jb");
        QTest::newRow("UTF-8") << false << "grün" << QByteArray("gr\xc3\xbcn");
    }

    void pastedText()
    {
        QFETCH(bool, bracketed);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        if (bracketed)
            view->feed("\x1b[?2004h");
        QSignalSpy spy(view.get(), &TerminalView::bytesTyped);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(typed(spy), bytes);
    }

    void scrollbackKeepsWhatScrolledOff()
    {
        const int rows = view->rows();
        for (int line = 0; line < rows + 30; ++line)
            view->feed(QByteArray("line ") + QByteArray::number(line) + "\r\n");
        QCOMPARE(view->scrollbackCount(), 31);
        QCOMPARE(view->scrollbackText(0), QStringLiteral("line 0"));
        QCOMPARE(view->rowText(0), QStringLiteral("line 31"));
        QCOMPARE(view->verticalScrollBar()->maximum(), 31);

        // The wheel moves back by three lines a notch.
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QCOMPARE(view->scrolledBack(), 6);
        QCOMPARE(view->verticalScrollBar()->value(), 25);
        // New output does not pull the view away from what the user reads.
        view->feed("more\r\n");
        QCOMPARE(view->scrolledBack(), 7);
        // Typing returns to the newest output.
        QTest::keyClick(view.get(), Qt::Key_A);
        QCOMPARE(view->scrolledBack(), 0);
        // The scroll bar moves the view as well.
        view->verticalScrollBar()->setValue(0);
        QCOMPARE(view->scrolledBack(), view->scrollbackCount());
    }

    void scrollbackIsLimited()
    {
        QByteArray flood;
        for (int line = 0; line < TerminalView::scrollbackLimit + 500; ++line)
            flood += "row " + QByteArray::number(line) + "\r\n";
        view->feed(flood);
        QCOMPARE(view->scrollbackCount(), TerminalView::scrollbackLimit);
        QCOMPARE(view->scrollbackText(view->scrollbackCount() - 1),
                 QStringLiteral("row %1").arg(TerminalView::scrollbackLimit + 500 - view->rows()));
    }

    void aSelectionIsCopied()
    {
        view->feed("first line\r\nsecond line\r\nthird");
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(0, 6));
        QTest::mouseMove(view->viewport(), cellStart(1, 6));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(1, 6));
        QVERIFY(view->hasSelection());
        QCOMPARE(view->selectedText(), QStringLiteral("line\nsecond"));
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("line\nsecond"));

        // A double click takes a word.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(2, 2));
        QCOMPARE(view->selectedText(), QStringLiteral("third"));
        // Output over the selected text ends the selection.
        view->feed("\r\x1b[2Kgone");
        QVERIFY(!view->hasSelection());
    }

    void aSelectionReachesIntoTheScrollback()
    {
        const int rows = view->rows();
        for (int line = 0; line < rows + 5; ++line)
            view->feed("entry " + QByteArray::number(line) + "\r\n");
        view->scrollBack(2);
        // The top row now shows the scroll-back's second newest line.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(0, 0));
        QTest::mouseMove(view->viewport(), cellStart(2, 0));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(2, 0));
        QCOMPARE(view->selectedText(), QStringLiteral("entry 4\nentry 5\n"));
    }

    void tooManyParametersAreDropped_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        // libvterm has room for 16 parameters and crashed on a 17th.
        const QByteArray sixteen = "\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;31";
        QTest::newRow("in one piece") << QList<QByteArray>{sixteen + ";32;1;4;7;9;42;1:2:3mx"};
        QTest::newRow("split") << QList<QByteArray>{sixteen, ";32;1;4", ";7;9;42;1:2:3", "mx"};
        QTest::newRow("with colons") << QList<QByteArray>{sixteen + ":32:1:4\n:7;9;42;1:2:3mx"};
    }

    void tooManyParametersAreDropped()
    {
        QFETCH(QList<QByteArray>, pieces);
        for (const QByteArray &piece : pieces)
            view->feed(piece);
        const TerminalCell cell = view->cell(view->cursorPosition().y(), view->cursorPosition().x() - 1);
        QCOMPARE(cell.character, U'x');
        QCOMPARE(cell.foreground, TerminalCell::Color::indexedColor(1));
        QCOMPARE(cell.attributes, quint8(0));
        // The sequences after it are read as before.
        view->feed("\x1b[32my");
        QCOMPARE(view->cell(view->cursorPosition().y(), view->cursorPosition().x() - 1).foreground,
                 TerminalCell::Color::indexedColor(2));
    }

    void repeatingTheLastCharacter_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter") << QByteArray("x\x1b[3b") << QStringLiteral("xxxx");
        QTest::newRow("a box-drawing line") << QByteArray("\xe2\x94\x80\x1b[2b") << QStringLiteral("───");
        QTest::newRow("a wide character") << QByteArray("\xe6\xbc\xa2\x1b[1b") << QStringLiteral("漢漢");
        // libvterm repeated a character that takes no cell for ever: such
        // a repeat is left out.
        QTest::newRow("nothing printed yet") << QByteArray("\x1b[b") << QString();
        QTest::newRow("a combining mark on its own") << QByteArray("\r\xcc\x81\x1b[2bz") << QStringLiteral("z");
        QTest::newRow("a control character") << QByteArray("\xc2\x85\x1b[2bz") << QString();
    }

    void repeatingTheLastCharacter()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, shown);
        view->feed(output);
        if (!shown.isEmpty())
            QCOMPARE(view->rowText(0), shown);
        view->feed("\r\nalive");
        QVERIFY(view->screenText().contains(QStringLiteral("alive")));
    }

    void theAlternateScreenLeavesTheScrollbackAlone()
    {
        view->feed("shell prompt");
        view->feed("\x1b[?1049h\x1b[Hfull screen program");
        QCOMPARE(view->rowText(0), QStringLiteral("full screen program"));
        view->feed("\x1b[?1049l");
        QCOMPARE(view->rowText(0), QStringLiteral("shell prompt"));
        QCOMPARE(view->scrollbackCount(), 0);
    }
};

KESTRUNE_TEST_MAIN(TestTerminalView)
#include "tst_TerminalView.moc"
