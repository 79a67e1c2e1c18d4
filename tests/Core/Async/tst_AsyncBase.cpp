#include "Core/Async/AsyncQueue.h"
#include "Core/Async/CancelToken.h"
#include "Core/Async/FifoChain.h"
#include "Core/Async/ManualClock.h"
#include "Core/Async/SteadyClock.h"
#include "Core/Async/WithTimeout.h"
#include "Core/Models/RouterOSError.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

using namespace std::chrono_literals;

namespace {

// Fire-and-forget runner that records when a task ended and how.
struct Outcome
{
    bool done = false;
    std::exception_ptr error;
};

template<typename T>
QCoro::Task<void> track(QCoro::Task<T> task, std::shared_ptr<Outcome> outcome)
{
    try {
        co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

} // namespace

class TestAsyncBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelTokenRunsCallbacksOnce()
    {
        CancelToken token;
        int calls = 0;
        auto registration = token.onCancel([&calls] { ++calls; });
        QVERIFY(!token.isCancelled());
        token.cancel();
        token.cancel();
        QVERIFY(token.isCancelled());
        QCOMPARE(calls, 1);

        int late = 0;
        auto lateRegistration = token.onCancel([&late] { ++late; });
        QCOMPARE(late, 1); // already cancelled: runs at once
        QVERIFY_THROWS_EXCEPTION(OperationCancelled, token.throwIfCancelled());
    }

    void droppedRegistrationIsNotCalled()
    {
        CancelToken token;
        int calls = 0;
        {
            auto registration = token.onCancel([&calls] { ++calls; });
        }
        token.cancel();
        QCOMPARE(calls, 0);
    }

    void childFollowsParentButNotTheOtherWay()
    {
        CancelToken parent;
        CancelToken child = parent.child();
        CancelToken sibling = parent.child();
        child.cancel();
        QVERIFY(!parent.isCancelled());
        QVERIFY(!sibling.isCancelled());
        parent.cancel();
        QVERIFY(sibling.isCancelled());

        CancelToken cancelled;
        cancelled.cancel();
        QVERIFY(cancelled.child().isCancelled());
    }

    void cancelledAwaitableResumesFromAnotherThread()
    {
        CancelToken token;
        auto outcome = std::make_shared<Outcome>();
        track([](CancelToken t) -> QCoro::Task<void> { co_await t.cancelled(); }(token), outcome);
        QVERIFY(!outcome->done);
        QThread *thread = QThread::create([token] { token.cancel(); });
        thread->start();
        QVERIFY(waitUntil([&] { return outcome->done; }));
        thread->wait();
        delete thread;
    }

    void manualSleepWaitsForTheClock()
    {
        ManualClock clock;
        bool elapsed = false;
        auto outcome = std::make_shared<Outcome>();
        track([](ManualClock &c, bool &out) -> QCoro::Task<void> { out = co_await c.sleep(30s, {}); }(clock, elapsed),
              outcome);
        QCOMPARE(clock.pendingSleepCount(), 1);
        clock.advance(29s);
        drainPostedEvents();
        QVERIFY(!outcome->done);
        clock.advance(1s);
        QVERIFY(waitUntil([&] { return outcome->done; }));
        QVERIFY(elapsed);
        QCOMPARE(clock.pendingSleepCount(), 0);
    }

    void cancelledSleepEndsEarlyWithoutError()
    {
        ManualClock clock;
        CancelToken token;
        bool elapsed = true;
        auto outcome = std::make_shared<Outcome>();
        track([](ManualClock &c, CancelToken t, bool &out) -> QCoro::Task<void> {
            out = co_await c.sleep(600s, t);
        }(clock, token, elapsed), outcome);
        token.cancel();
        QVERIFY(waitUntil([&] { return outcome->done; }));
        QVERIFY(!outcome->error);
        QVERIFY(!elapsed);
        QCOMPARE(clock.pendingSleepCount(), 0);
    }

    void steadySleepTakesItsTime()
    {
        QElapsedTimer timer;
        timer.start();
        const bool elapsed = QCoro::waitFor(Clock::steady().sleep(50ms, {}));
        QVERIFY(elapsed);
        QVERIFY(timer.elapsed() >= 45);

        CancelToken token;
        token.cancel();
        QVERIFY(!QCoro::waitFor(Clock::steady().sleep(10s, token)));
    }

    void withTimeoutFailsAfterOperationStopped()
    {
        ManualClock clock;
        auto stopped = std::make_shared<bool>(false);
        // Never ends on its own; after cancellation it still needs a moment to stop.
        auto neverEnding = [stopped, &clock](CancelToken token) -> QCoro::Task<int> {
            co_await token.cancelled();
            co_await clock.sleep(1s, {});
            *stopped = true;
            co_return 1;
        };
        auto outcome = std::make_shared<Outcome>();
        track(withTimeout(clock, 10s, neverEnding), outcome);
        clock.advance(9999ms);
        drainPostedEvents();
        QVERIFY(!outcome->done);

        clock.advance(1ms);
        QVERIFY(waitUntil([&] { return clock.pendingSleepCount() == 1; }));
        QVERIFY(!outcome->done); // the operation is still winding down
        clock.advance(1s);
        QVERIFY(waitUntil([&] { return outcome->done; }));
        QVERIFY(*stopped);
        const auto error = exceptionAs<RouterOSError>(outcome->error);
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::transportUnavailable);
        QCOMPARE(error->errorDescription(), QStringLiteral("Zeitüberschreitung (10s) — Router antwortet nicht."));
    }

    void withTimeoutPassesResultAndErrors()
    {
        ManualClock clock;
        auto quick = [](CancelToken) -> QCoro::Task<QString> { co_return QStringLiteral("ok"); };
        QCOMPARE(QCoro::waitFor(withTimeout(clock, 10s, quick)), QStringLiteral("ok"));
        QCOMPARE(clock.pendingSleepCount(), 0); // the timer is gone with the call

        auto failing = [](CancelToken) -> QCoro::Task<void> {
            throw RouterOSError::authenticationFailed();
            co_return;
        };
        const auto error = exceptionAs<RouterOSError>(awaitFailure(withTimeout(clock, 10s, failing)));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::authenticationFailed());
    }

    void withTimeoutOuterCancelReachesOperation()
    {
        ManualClock clock;
        CancelToken outer;
        auto waitsForCancel = [](CancelToken token) -> QCoro::Task<void> {
            co_await token.cancelled();
            throw OperationCancelled();
        };
        auto outcome = std::make_shared<Outcome>();
        track(withTimeout(clock, 10s, waitsForCancel, outer), outcome);
        outer.cancel();
        QVERIFY(waitUntil([&] { return outcome->done; }));
        QVERIFY(exceptionAs<OperationCancelled>(outcome->error));
    }

    void fifoChainRunsInArrivalOrder()
    {
        ManualClock clock;
        FifoChain chain;
        QStringList log;
        std::atomic<int> running = 0;
        int maxRunning = 0;
        auto job = [&](QString name, std::chrono::milliseconds duration, bool fail) {
            return chain.run([&, name, duration, fail]() -> QCoro::Task<QString> {
                maxRunning = std::max(maxRunning, ++running);
                log << "start " + name;
                co_await clock.sleep(duration, {});
                log << "end " + name;
                --running;
                if (fail)
                    throw RouterOSError::invalidResponse(name);
                co_return name;
            });
        };
        auto first = std::make_shared<Outcome>();
        auto second = std::make_shared<Outcome>();
        auto third = std::make_shared<Outcome>();
        track(job("A", 3s, false), first);
        track(job("B", 1s, true), second);
        track(job("C", 1s, false), third);
        for (int i = 0; i < 10 && !third->done; ++i) {
            drainPostedEvents();
            clock.advance(1s);
        }
        QVERIFY(waitUntil([&] { return third->done; }));
        QCOMPARE(log, (QStringList{"start A", "end A", "start B", "end B", "start C", "end C"}));
        QCOMPARE(maxRunning, 1);
        QVERIFY(!first->error);
        QVERIFY(exceptionAs<RouterOSError>(second->error)); // a failure stays with its caller
        QVERIFY(!third->error);
    }

    void asyncQueueCarriesItemsAcrossThreadsInOrder()
    {
        AsyncQueue<int> queue;
        std::atomic<int> notified = 0;
        queue.setNotifier([&notified] { ++notified; });
        QThread *producer = QThread::create([queue] {
            for (int i = 0; i < 1000; ++i)
                queue.push(i);
            queue.finish();
            queue.push(-1); // after the end: dropped
        });
        QList<int> received;
        QList<int> expected;
        for (int i = 0; i < 1000; ++i)
            expected << i;
        producer->start();
        QCoro::waitFor([](AsyncQueue<int> source, QList<int> &out) -> QCoro::Task<void> {
            while (const std::optional<int> item = co_await source.next())
                out << *item;
        }(queue, received));
        producer->wait();
        delete producer;
        QCOMPARE(received, expected);
        QCOMPARE(notified.load(), 1001); // each push and the finish
        QVERIFY(queue.takeAll().empty());
    }

    void asyncQueueHandsOverWhatIsQueuedWithoutWaiting()
    {
        AsyncQueue<int> queue;
        QVERIFY(!queue.tryTake());
        queue.push(1);
        queue.push(2);
        QCOMPARE(queue.tryTake(), std::optional<int>(1));
        QCOMPARE(queue.tryTake(), std::optional<int>(2));
        QVERIFY(!queue.tryTake());
        queue.push(3);
        queue.finish();
        // The end lets the queued item through.
        QCOMPARE(queue.tryTake(), std::optional<int>(3));
        QVERIFY(!queue.tryTake());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestAsyncBase)
#include "tst_AsyncBase.moc"
