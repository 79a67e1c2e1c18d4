#pragma once

#include "Core/Async/Clock.h"
#include "Core/Models/PortScanTable.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <utility>

// TCP port scan of a device on the local network, from this computer: a
// connection attempt to every port at once, each decided by the first of
// its answer and the time limit. Established: open; refused (a reset):
// closed; anything else, or no answer in time: unreachable. Every socket is
// closed as soon as its port is decided, and the scan ends at the latest
// when the limit has passed.
//
// Runs on the calling thread's event loop; the sockets live on that thread.
class PortScanner : public PortScanTable
{
public:
    using PortResult = std::pair<PortInfo, PortStatus>;

    static constexpr std::chrono::milliseconds standardTimeout{1500};

    // One result per requested port, sorted by port number. Never fails: a
    // host that cannot be resolved or reached leaves every port
    // unreachable. `clock` times the limit.
    static QCoro::Task<QList<PortResult>> scan(QString host, QList<PortInfo> ports,
                                               std::chrono::milliseconds timeout = standardTimeout,
                                               Clock &clock = Clock::steady());

    PortScanner() = delete;
};
