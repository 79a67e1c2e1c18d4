#include "Core/Async/RunOnWorker.h"
#include "Core/Models/PlatformError.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

class TestRunOnWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnAnotherThreadAndResumesOnTheCaller()
    {
        QThread *const caller = QThread::currentThread();
        QThread *workedOn = nullptr;
        QThread *resumedOn = nullptr;
        const int result = QCoro::waitFor([&]() -> QCoro::Task<int> {
            auto job = [&workedOn] {
                workedOn = QThread::currentThread();
                return 42;
            };
            const int value = co_await runOnWorker(job);
            resumedOn = QThread::currentThread();
            co_return value;
        }());
        QCOMPARE(result, 42);
        QVERIFY(workedOn != nullptr);
        QVERIFY(workedOn != caller);
        QCOMPARE(resumedOn, caller);
    }

    // The work waits for something only the caller's event loop can do: it
    // would never finish if the caller's thread were blocked by it.
    void callerKeepsItsEventLoopMeanwhile()
    {
        auto gate = std::make_shared<QSemaphore>();
        QTimer::singleShot(0, this, [gate] { gate->release(); });
        const bool opened = QCoro::waitFor(
            runOnWorker([gate] { return gate->tryAcquire(1, 10000); }));
        QVERIFY(opened);
    }

    void exceptionReachesTheCallerWithItsType()
    {
        const std::exception_ptr failure = awaitFailure(runOnWorker([]() -> int {
            throw PlatformError(QStringLiteral("Datei nicht lesbar."));
        }));
        const auto error = exceptionAs<PlatformError>(failure);
        QVERIFY(error.has_value());
        QCOMPARE(error->errorDescription(), QStringLiteral("Datei nicht lesbar."));
    }

    void voidWorkAndMoveOnlyResults()
    {
        std::atomic<int> calls = 0;
        QVERIFY(!awaitFailure(runOnWorker([&calls] { ++calls; })));
        QCOMPARE(calls.load(), 1);

        std::unique_ptr<int> owned = QCoro::waitFor(runOnWorker([] { return std::make_unique<int>(7); }));
        QVERIFY(owned);
        QCOMPARE(*owned, 7);
    }

    void runsOnTheGivenPool()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        const int activeInPool
            = QCoro::waitFor(runOnWorker([&pool] { return pool.activeThreadCount(); }, &pool));
        QCOMPARE(activeInPool, 1);
    }

    // A caller on a thread of its own is resumed there, not on the GUI thread.
    void resumesOnACallerThreadOtherThanTheMainOne()
    {
        QThread callerThread;
        callerThread.start();
        QObject context;
        context.moveToThread(&callerThread);

        std::atomic<QThread *> startedOn = nullptr;
        std::atomic<QThread *> resumedOn = nullptr;
        QMetaObject::invokeMethod(&context, [&startedOn, &resumedOn] {
            [](std::atomic<QThread *> &started, std::atomic<QThread *> &resumed) -> QCoro::Task<void> {
                started = QThread::currentThread();
                auto job = [] { return 1; };
                co_await runOnWorker(job);
                resumed = QThread::currentThread();
            }(startedOn, resumedOn);
        });
        QVERIFY(waitUntil([&resumedOn] { return resumedOn.load() != nullptr; }));
        QCOMPARE(startedOn.load(), &callerThread);
        QCOMPARE(resumedOn.load(), &callerThread);

        callerThread.quit();
        QVERIFY(callerThread.wait(5000));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRunOnWorker)
#include "tst_RunOnWorker.moc"
