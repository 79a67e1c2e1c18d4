#include "Core/Networking/ConcurrentMenuReader.h"
#include "Core/Networking/RestMenuReader.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QCoroTask>

#include <memory>

namespace {

QByteArray listing(int count, const QByteArray &last = {})
{
    QByteArray body = "[";
    for (int i = 1; i <= count; ++i) {
        body += (i > 1 ? "," : "") + QByteArray("{\".id\":\"*") + QByteArray::number(i, 16)
                + "\",\"address\":\"10.0.0." + QByteArray::number(i % 256) + "\",\"comment\":\"entry "
                + QByteArray::number(i) + "\"}";
    }
    return body + last + "]";
}

// Feeds `body` in pieces as the connection does: the body kept so far,
// what the reader has read dropped each time.
ConcurrentMenuReader::Outcome readInPieces(ConcurrentMenuReader &reader, const QByteArray &body, qsizetype piece,
                                           bool announce)
{
    QByteArray kept;
    for (qsizetype at = 0; at < body.size(); at += piece) {
        kept += body.mid(at, piece);
        const qsizetype read = reader.feed(kept, announce ? body.size() : -1);
        if (read < 0 || read > kept.size())
            return {};
        kept.remove(0, read);
    }
    return QCoro::waitFor(reader.finish(kept));
}

} // namespace

class TestConcurrentMenuReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsTheReaderAlone_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<qsizetype>("directBytes");
        QTest::addColumn<qsizetype>("piece");
        QTest::addColumn<bool>("announce");
        QTest::addColumn<bool>("concurrent");
        QTest::newRow("short reply, read where it arrives") << 20 << qsizetype(1 << 20) << qsizetype(97) << true
                                                            << false;
        QTest::newRow("announced as long") << 2000 << qsizetype(4096) << qsizetype(4096) << true << true;
        QTest::newRow("long, length not announced") << 2000 << qsizetype(4096) << qsizetype(1000) << false << true;
        // The worker lags behind at every piece: this thread reads the
        // queue in turns with it.
        QTest::newRow("worker far behind") << 2000 << qsizetype(64) << qsizetype(333) << true << true;
    }
    void readsAsTheReaderAlone()
    {
        QFETCH(int, items);
        QFETCH(qsizetype, directBytes);
        QFETCH(qsizetype, piece);
        QFETCH(bool, announce);
        QFETCH(bool, concurrent);
        const QByteArray body = listing(items);
        ConcurrentMenuReader reader(directBytes);
        const ConcurrentMenuReader::Outcome outcome = readInPieces(reader, body, piece, announce);
        QCOMPARE(reader.isConcurrent(), concurrent);
        QVERIFY(outcome.list);
        QCOMPARE(outcome.list->size(), qsizetype(items));
        QCOMPARE(*outcome.list, *RestMenuReader::read(body));
    }

    // A list that strays from the usual form late: the items read before
    // and the text behind them make up the whole reply again.
    void aStrayingListHandsBackItsText()
    {
        const QByteArray body = listing(2000, ",{\".id\":\"*LAST\",\"bytes\":7}");
        ConcurrentMenuReader reader(4096);
        ConcurrentMenuReader::Outcome outcome = readInPieces(reader, body, 4096, true);
        QVERIFY(reader.isConcurrent());
        QVERIFY(!outcome.list);
        QVERIFY(outcome.dropped);
        const qsizetype read = outcome.droppedItems.itemCount();
        QVERIFY(read > 0 && read <= 2000);
        const QJsonArray rest = QJsonDocument::fromJson("[{}" + outcome.rest).array();
        QCOMPARE(read + rest.size() - 1, qsizetype(2001));
        QCOMPARE(rest.last().toObject().value(QStringLiteral(".id")).toString(), QStringLiteral("*LAST"));
        const RouterOSMenuItemList items = outcome.droppedItems.finish();
        QCOMPARE(items.at(read - 1).id, QStringLiteral("*") + QString::number(read, 16));
    }

    void aReplyNotReadAtAllComesBackWhole()
    {
        const QByteArray body = listing(2000).replace("\"entry 1\"", "1");
        ConcurrentMenuReader reader(4096);
        const ConcurrentMenuReader::Outcome outcome = readInPieces(reader, body, 4096, true);
        QVERIFY(!outcome.list);
        QVERIFY(!outcome.dropped);
        QCOMPARE(outcome.rest, body);
    }

    // A read whose time is up: finish() fails at once instead of waiting
    // for the worker, which stops, for a worker still busy and for one done.
    void aCancelledFinishDoesNotWaitForTheWorker()
    {
        const QByteArray body = listing(4000);
        for (int round = 0; round < 20; ++round) {
            ConcurrentMenuReader reader(1024);
            QByteArray kept;
            for (qsizetype at = 0; at < body.size(); at += 2048) {
                kept += body.mid(at, 2048);
                kept.remove(0, reader.feed(kept, body.size()));
            }
            QVERIFY(reader.isConcurrent());
            CancelToken token;
            token.cancel();
            const std::exception_ptr failure = awaitFailure(reader.finish(kept, token));
            QVERIFY(exceptionAs<OperationCancelled>(failure));
        }
    }

    // Dropped in the middle of a reply (the connection failed) while its
    // worker reads: the worker ends on its own, with nothing of the reader
    // touched after it is gone (the sanitized run tells).
    void droppingTheReaderMidwayIsSafe()
    {
        const QByteArray body = listing(4000);
        for (int round = 0; round < 20; ++round) {
            auto reader = std::make_unique<ConcurrentMenuReader>(1024);
            QByteArray kept;
            for (qsizetype at = 0; at < body.size() / 2; at += 2048) {
                kept += body.mid(at, 2048);
                kept.remove(0, reader->feed(kept, body.size()));
            }
            QVERIFY(reader->isConcurrent());
            reader.reset();
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConcurrentMenuReader)
#include "tst_ConcurrentMenuReader.moc"
