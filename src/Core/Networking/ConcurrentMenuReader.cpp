#include "Core/Networking/ConcurrentMenuReader.h"

#include "Core/Async/AsyncEvent.h"
#include "Core/Networking/RestMenuReader.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The threads that read, kept warm between replies, apart from the common
// pool: the program waits for that one at its end, and a reply that never
// ends (the program quits while it is read) must not hold it up. Never
// deleted for the same reason.
QThreadPool *readingPool()
{
    static QThreadPool *const pool = new QThreadPool;
    return pool;
}

} // namespace

struct ConcurrentMenuReaderState
{
    // Whoever holds `readerMutex` reads: the worker, or the caller when the
    // worker lags or never came to run. Pieces are taken from the queue only
    // under it, so that they are read in order whichever thread reads them.
    std::mutex readerMutex;
    RestMenuReader reader;
    QByteArray kept; // handed over and not read yet

    std::mutex mutex;
    std::condition_variable arrived;
    // Guarded by `mutex`:
    std::deque<QByteArray> pieces;
    qsizetype queuedBytes = 0;
    std::atomic<bool> anyQueued = false; // whether `pieces` holds any, read without the lock
    qint64 announced = -1;
    bool ended = false;     // the last piece is in
    bool claimed = false;   // the caller reads the rest itself
    bool entered = false;   // the worker has begun
    bool abandoned = false; // nobody waits for the outcome any more

    // Written by the worker before `done` is set.
    ConcurrentMenuReader::Outcome outcome;
    AsyncEvent done;
    bool started = false; // the caller's

    void run();
    // Reads every piece in the queue; under readerMutex.
    void readQueued();
    static ConcurrentMenuReader::Outcome finishReading(RestMenuReader &reader, QByteArray rest);
};

void ConcurrentMenuReaderState::readQueued()
{
    while (true) {
        QByteArray piece;
        qint64 length = -1;
        {
            std::lock_guard lock(mutex);
            if (pieces.empty() || abandoned)
                return;
            piece = std::move(pieces.front());
            pieces.pop_front();
            anyQueued = !pieces.empty();
            queuedBytes -= piece.size();
            length = announced;
        }
        if (kept.isEmpty())
            kept = std::move(piece);
        else
            kept.append(piece);
        kept.remove(0, reader.feed(kept, length));
    }
}

void ConcurrentMenuReaderState::run()
{
    {
        std::lock_guard lock(mutex);
        if (claimed || abandoned)
            return;
        entered = true;
    }
    while (true) {
        // While a reply arrives, pieces come some dozens of microseconds
        // apart: the next one is waited for awake a little while, as waking
        // a thread that went to sleep can take longer.
        const auto awake = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
        while (!anyQueued.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < awake)
            std::this_thread::yield();
        {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [this] { return !pieces.empty() || ended || abandoned; });
            if (abandoned)
                return;
        }
        std::lock_guard reading(readerMutex);
        readQueued();
        bool last = false;
        {
            std::lock_guard lock(mutex);
            if (abandoned)
                return;
            last = ended && pieces.empty();
        }
        if (last) {
            outcome = finishReading(reader, std::exchange(kept, {}));
            done.set();
            return;
        }
    }
}

ConcurrentMenuReader::Outcome ConcurrentMenuReaderState::finishReading(RestMenuReader &reader, QByteArray rest)
{
    ConcurrentMenuReader::Outcome outcome;
    outcome.list = reader.finish(rest);
    if (!outcome.list) {
        outcome.dropped = reader.dropped();
        if (outcome.dropped)
            outcome.droppedItems = reader.takeDroppedItems();
        outcome.rest = std::move(rest);
    }
    return outcome;
}

ConcurrentMenuReader::ConcurrentMenuReader(qsizetype directBytes)
    : m_state(std::make_shared<ConcurrentMenuReaderState>()), m_directBytes(directBytes)
{
}

ConcurrentMenuReader::~ConcurrentMenuReader()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->abandoned = true;
    }
    m_state->arrived.notify_one();
}

bool ConcurrentMenuReader::isConcurrent() const { return m_state->started; }

qsizetype ConcurrentMenuReader::feed(const QByteArray &body, qint64 announced)
{
    ConcurrentMenuReaderState &state = *m_state;
    // A reply announced as long goes to the worker from its first bytes.
    if (!state.started && m_fed + body.size() < m_directBytes && announced < m_directBytes) {
        const qsizetype read = state.reader.feed(body, announced);
        m_fed += read;
        return read;
    }
    if (!state.started) {
        state.started = true;
        readingPool()->start([shared = m_state] { shared->run(); });
    }
    qsizetype queued = 0;
    {
        std::lock_guard lock(state.mutex);
        state.pieces.push_back(body); // shared, not copied
        state.queuedBytes += body.size();
        state.anyQueued = true;
        state.announced = announced;
        queued = state.queuedBytes;
    }
    state.arrived.notify_one();
    // What waits for the worker stays within bounds: when it lags, this
    // thread reads the queue itself. A worker in the middle of reading is
    // waited for only once the queue is twice as far behind: one the system
    // has put aside for a moment must not hold this thread up. A long reply
    // may run further ahead of the worker, a sixteenth of it.
    const qint64 ahead = std::max<qint64>(m_directBytes, announced / 16);
    if (queued > 2 * ahead) {
        std::lock_guard reading(state.readerMutex);
        state.readQueued();
    } else if (queued > ahead) {
        std::unique_lock reading(state.readerMutex, std::try_to_lock);
        if (reading.owns_lock())
            state.readQueued();
    }
    return body.size();
}

QCoro::Task<ConcurrentMenuReader::Outcome> ConcurrentMenuReader::finish(QByteArray body, CancelToken token)
{
    const std::shared_ptr<ConcurrentMenuReaderState> state = m_state;
    const auto abandon = [&state] {
        {
            std::lock_guard lock(state->mutex);
            state->abandoned = true;
        }
        state->arrived.notify_one();
    };
    if (token.isCancelled()) {
        abandon();
        throw OperationCancelled();
    }
    if (!state->started)
        co_return ConcurrentMenuReaderState::finishReading(state->reader, std::move(body));
    bool claimed = false;
    {
        std::lock_guard lock(state->mutex);
        if (!body.isEmpty()) {
            state->queuedBytes += body.size();
            state->pieces.push_back(std::move(body));
            state->anyQueued = true;
        }
        state->ended = true;
        // A worker that has not begun yet is not waited for.
        claimed = state->claimed = !state->entered;
    }
    if (claimed) {
        std::lock_guard reading(state->readerMutex);
        state->readQueued();
        co_return ConcurrentMenuReaderState::finishReading(state->reader, std::exchange(state->kept, {}));
    }
    state->arrived.notify_one();
    {
        // A cancel wakes this coroutine as the worker's end would.
        const CancelRegistration wake = token.onCancel([state] { state->done.set(); });
        co_await state->done.wait();
    }
    if (token.isCancelled()) {
        abandon();
        throw OperationCancelled();
    }
    co_return std::move(state->outcome);
}
