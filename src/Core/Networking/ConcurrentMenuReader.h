#pragma once

#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Async/CancelToken.h"
#include "Core/Models/RouterOSMenuItemListBuilder.h"

#include <QByteArray>

#include <QCoroTask>

#include <memory>
#include <optional>

struct ConcurrentMenuReaderState;

// A RestMenuReader that goes on reading a long reply on a worker thread,
// while the calling thread takes in the next bytes: the first bytes are read
// where they arrive, as RestMenuReader would; from `directBytes` on, every
// piece is handed over whole, and the worker reads the pieces in order.
//
// feed() has the meaning of RestMenuReader::feed(): it gives how many of the
// body's first bytes need not be kept (once the worker reads, all of them).
// finish() takes the rest of the body and gives what RestMenuReader::finish()
// would, with the text the caller then needs when the list could not be read
// that way. When the worker lags far behind, feed() reads the queue itself,
// so that what waits stays bounded. Dropping the reader stops the worker
// without waiting for it.
class ConcurrentMenuReader
{
public:
    struct Outcome
    {
        std::optional<RouterOSMenuItemList> list;
        // Without a list: whether items were read and their text dropped;
        // then `droppedItems` holds them and `rest` continues the array
        // behind them, as RestMenuReader::takeDroppedItems() tells.
        // Otherwise `rest` is the whole body.
        bool dropped = false;
        RouterOSMenuItemListBuilder droppedItems;
        QByteArray rest;
    };

    static constexpr qsizetype defaultDirectBytes = 256 * 1024;

    explicit ConcurrentMenuReader(qsizetype directBytes = defaultDirectBytes);
    ~ConcurrentMenuReader();
    ConcurrentMenuReader(const ConcurrentMenuReader &) = delete;
    ConcurrentMenuReader &operator=(const ConcurrentMenuReader &) = delete;

    qsizetype feed(const QByteArray &body, qint64 announced = -1);
    // Cancelling `token` stops the worker and fails with OperationCancelled
    // at once (what the caller reads itself, when the worker never began,
    // ends first).
    QCoro::Task<Outcome> finish(QByteArray body, CancelToken token = CancelToken());
    // Whether the worker has taken over.
    bool isConcurrent() const;

private:
    std::shared_ptr<ConcurrentMenuReaderState> m_state;
    qsizetype m_directBytes;
    qint64 m_fed = 0; // read where it arrived, before the worker took over
};
