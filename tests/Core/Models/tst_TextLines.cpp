#include "Core/Models/TextLines.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestTextLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every break character is found at every place of an eight-character
    // block and in the tail after the last whole block; characters that
    // differ from a break only in the lowest bit are not breaks.
    void nextLineBreakFindsEveryBreak_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("isBreak");
        const char16_t breaks[] = {0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
        for (const char16_t c : breaks)
            QTest::addRow("U+%04X", unsigned(c)) << QChar(c) << true;
        const char16_t others[] = {0x09, 0x0E, 0x84, 0x86, 0x2027, 0x202A, 0x0A0A, 0x200A, 0x20};
        for (const char16_t c : others)
            QTest::addRow("U+%04X", unsigned(c)) << QChar(c) << false;
    }

    void nextLineBreakFindsEveryBreak()
    {
        QFETCH(QChar, character);
        QFETCH(bool, isBreak);
        for (qsizetype length = 1; length <= 27; ++length) {
            for (qsizetype at = 0; at < length; ++at) {
                QString text(length, QLatin1Char('a'));
                text[at] = character;
                for (const qsizetype from : {qsizetype(0), at, at + 1}) {
                    const qsizetype expected = isBreak && from <= at ? at : -1;
                    QCOMPARE(TextLines::nextLineBreak(text, from), expected);
                }
            }
        }
    }

    void linesSplitAtEveryBreak()
    {
        const QString text = QStringLiteral("one\r\ntwo\rthree\nfour\u2028five\u0085six\fseven\vlong line with blanks\r\n\r\n");
        QCOMPARE(TextLines::nonEmptyLines(text),
                 (QStringList{"one", "two", "three", "four", "five", "six", "seven", "long line with blanks"}));
        QCOMPARE(TextLines::nonEmptyLines(QStringLiteral("\n\n")), QStringList());
        QCOMPARE(TextLines::nonEmptyLines(QStringLiteral("last")), QStringList{"last"});
    }
};

KESTRUNE_TEST_MAIN_CORE(TestTextLines)
#include "tst_TextLines.moc"
