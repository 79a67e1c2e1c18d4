#include "Core/Networking/SSHOutputDecoder.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

struct Chunk
{
    QByteArray bytes;
    bool isStandardError = false;
};

} // namespace

Q_DECLARE_METATYPE(QList<Chunk>)

class TestSSHOutputDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesInArrivalOrder_data()
    {
        QTest::addColumn<QList<Chunk>>("chunks");
        QTest::addColumn<QString>("expected");

        QTest::newRow("umlaut split between two reads")
            << QList<Chunk>{{"Gr\xc3", false}, {"\xbc\xc3\x9f" "e", false}} << QStringLiteral("Grüße");
        QTest::newRow("standard error between the halves of an umlaut")
            << QList<Chunk>{{"a\xc3", false}, {"E", true}, {"\xa4" "b", false}}
            << QStringLiteral("aEäb");
        QTest::newRow("streams keep their order")
            << QList<Chunk>{{"out1 ", false}, {"err1 ", true}, {"out2", false}}
            << QStringLiteral("out1 err1 out2");
        QTest::newRow("malformed byte") << QList<Chunk>{{"a\xff" "b", false}}
                                        << QStringLiteral("a\uFFFDb");
        QTest::newRow("cut off at the end") << QList<Chunk>{{"ok \xe2\x82", false}}
                                            << QStringLiteral("ok \uFFFD\uFFFD");
        QTest::newRow("unfinished sequence, then plain text")
            << QList<Chunk>{{"K\xe4", false}, {"se", false}} << QStringLiteral("K\uFFFDse");
        QTest::newRow("four-byte character over three reads")
            << QList<Chunk>{{"\xf0\x9f", false}, {"\x98", false}, {"\x80!", false}}
            << QStringLiteral("\U0001F600!");
        QTest::newRow("byte order mark stays")
            << QList<Chunk>{{"\xef\xbb\xbfx", false}} << QStringLiteral("\uFEFFx");
        QTest::newRow("nothing") << QList<Chunk>{} << QString();
    }
    void decodesInArrivalOrder()
    {
        QFETCH(QList<Chunk>, chunks);
        QFETCH(QString, expected);
        SSHOutputDecoder decoder;
        QByteArray text;
        for (const Chunk &chunk : chunks)
            text += decoder.append(chunk.bytes, chunk.isStandardError);
        text += decoder.finish();
        QVERIFY(text.isValidUtf8());
        QCOMPARE(SSHOutputDecoder::text(text), expected);
    }

    void appendReturnsWhatTheChunkCompletes()
    {
        SSHOutputDecoder decoder;
        QCOMPARE(SSHOutputDecoder::text(decoder.append("x\xc3", false)), QStringLiteral("x"));
        QCOMPARE(SSHOutputDecoder::text(decoder.append("\xb6", false)), QStringLiteral("ö"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSSHOutputDecoder)
#include "tst_SSHOutputDecoder.moc"
