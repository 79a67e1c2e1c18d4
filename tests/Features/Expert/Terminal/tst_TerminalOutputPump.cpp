#include "Features/Expert/Terminal/TerminalOutputPump.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QThread>
#include <QTimer>

// The pump between a session's output and the terminal.
class TestTerminalOutputPump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFloodIsFedInBoundedTurns()
    {
        // 8 MB in pieces of every size, queued before the pump starts.
        const AsyncQueue<QByteArray> output;
        QByteArray sent;
        for (int piece = 0; sent.size() < 8 * 1024 * 1024; ++piece) {
            const QByteArray chunk(1 + (piece * 7919) % 300000, char('a' + piece % 26));
            output.push(chunk);
            sent += chunk;
        }
        output.finish();

        // A timer that fires on every turn of the event loop marks the turns.
        QByteArray received;
        qsizetype thisTurn = 0;
        qsizetype largestTurn = 0;
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&] {
            largestTurn = qMax(largestTurn, thisTurn);
            thisTurn = 0;
            ++turns;
        });
        turn.start();
        const TerminalOutputPump::Feed feed = [&](QByteArrayView bytes) {
            received += bytes;
            thisTurn += bytes.size();
        };
        awaitValue(TerminalOutputPump::run(output, feed));
        largestTurn = qMax(largestTurn, thisTurn);

        QCOMPARE(received.size(), sent.size());
        QVERIFY(received == sent);
        QVERIFY2(largestTurn <= TerminalOutputPump::bytesPerTurn, qPrintable(QString::number(largestTurn)));
        QVERIFY(turns >= sent.size() / TerminalOutputPump::bytesPerTurn);
    }

    void whatHasQueuedUpIsFedInOnePiece()
    {
        // The terminal reads plain text fastest in large pieces.
        const AsyncQueue<QByteArray> output;
        QByteArray sent;
        for (int chunk = 0; chunk < 50; ++chunk) {
            const QByteArray bytes(1000, char('a' + chunk % 26));
            output.push(bytes);
            sent += bytes;
        }
        output.finish();
        QList<QByteArray> pieces;
        awaitValue(TerminalOutputPump::run(output, [&pieces](QByteArrayView bytes) { pieces << bytes.toByteArray(); }));
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first(), sent);
    }

    void outputFromAnotherThreadArrivesInOrder()
    {
        const AsyncQueue<QByteArray> output;
        QThread *producer = QThread::create([output] {
            for (int index = 0; index < 2000; ++index)
                output.push(QByteArray::number(index) + ',');
            output.finish();
        });
        producer->start();
        QByteArray received;
        const TerminalOutputPump::Feed feed = [&received](QByteArrayView bytes) { received += bytes; };
        awaitValue(TerminalOutputPump::run(output, feed));
        producer->wait();
        delete producer;
        QByteArray expected;
        for (int index = 0; index < 2000; ++index)
            expected += QByteArray::number(index) + ',';
        QCOMPARE(received, expected);
    }

    void anEmptyFinishedStreamEndsAtOnce()
    {
        const AsyncQueue<QByteArray> output;
        output.finish();
        int fed = 0;
        awaitValue(TerminalOutputPump::run(output, [&fed](QByteArrayView) { ++fed; }));
        QCOMPARE(fed, 0);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestTerminalOutputPump)
#include "tst_TerminalOutputPump.moc"
