#pragma once

#include "Core/Models/PlatformError.h"
#include "Core/Networking/MNDPNeighbor.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHostAddress>
#include <QList>

#include <optional>

// MikroTik neighbour discovery: one request of four zero bytes broadcast to
// UDP port 5678, then every announcement received on port 5678 for the given
// time, one neighbour per MAC address (at most maximumNeighbours), sorted by
// identity (or MAC address).
class MNDP
{
public:
    static constexpr quint16 port = 5678;
    // Neighbours kept per search: a flood of announcements with made-up MAC
    // addresses must not grow the list (or the screen) without end. Later
    // announcements of the neighbours already kept still update them.
    static constexpr qsizetype maximumNeighbours = 500;

    // The socket could not be opened or bound.
    class Failure : public PlatformError
    {
    public:
        // "socket <errno>" or "bind <errno>".
        explicit Failure(const QString &detail);
        const QString &detail() const { return m_detail; }

    private:
        QString m_detail;
    };

    // Where the request goes and which port listens. The program uses the
    // defaults; tests point them at loopback or a network namespace of their
    // own, so that they never broadcast on a real interface.
    struct Endpoint
    {
        QHostAddress destination = QHostAddress(QHostAddress::Broadcast);
        quint16 destinationPort = port;
        quint16 listenPort = port; // 0: any free port
        qsizetype neighbourLimit = maximumNeighbours;
    };

    // Runs the blocking receive loop on a thread of its own; the caller's
    // thread only awaits the result. Throws Failure.
    static QCoro::Task<QList<MNDPNeighbor>> discover(double timeoutSeconds);
    static QCoro::Task<QList<MNDPNeighbor>> discover(double timeoutSeconds, Endpoint endpoint);

    // One announcement as received; none when it is not one or has no MAC
    // address of six bytes.
    static std::optional<MNDPNeighbor> parse(const QByteArray &datagram);

private:
    static QList<MNDPNeighbor> receive(double timeoutSeconds, const Endpoint &endpoint);
};
