#include "Core/Networking/MNDP.h"

#include "Core/Async/AsyncEvent.h"

#include <QMap>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

enum TlvType : quint16 {
    macAddressType = 1,
    identityType = 5,
    versionType = 7,
    platformType = 8,
    uptimeType = 10,
    boardType = 12,
    interfaceNameType = 16,
    ipv4AddressType = 17,
};

quint16 bigEndian16(const QByteArray &data, qsizetype offset)
{
    return quint16((quint8(data[offset]) << 8) | quint8(data[offset + 1]));
}

std::optional<QString> text(const QMap<quint16, QByteArray> &values, quint16 type)
{
    const auto value = values.constFind(type);
    if (value == values.constEnd() || value->isEmpty())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(*value);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// Code-point order of the normalised texts: digits before upper-case letters
// before lower-case letters, whatever the locale.
bool displayKeyLess(const MNDPNeighbor &a, const MNDPNeighbor &b)
{
    const auto key = [](const MNDPNeighbor &neighbour) {
        return neighbour.identity.value_or(neighbour.macAddress)
            .normalized(QString::NormalizationForm_C)
            .toUcs4();
    };
    return key(a) < key(b);
}

class SocketCloser
{
public:
    explicit SocketCloser(int descriptor) : m_descriptor(descriptor) {}
    ~SocketCloser() { ::close(m_descriptor); }
    SocketCloser(const SocketCloser &) = delete;
    SocketCloser &operator=(const SocketCloser &) = delete;

private:
    int m_descriptor;
};

} // namespace

MNDP::Failure::Failure(const QString &detail)
    : PlatformError(QStringLiteral("Router-Suche nicht möglich (") + detail
                    + QStringLiteral("). Läuft auf diesem Mac schon ein anderes Programm, das "
                                     "Port 5678 belegt, zum Beispiel Winbox?")),
      m_detail(detail)
{
}

std::optional<MNDPNeighbor> MNDP::parse(const QByteArray &datagram)
{
    QMap<quint16, QByteArray> values; // a later TLV of a type replaces an earlier one
    qsizetype offset = 4;              // version, time-to-live and sequence number
    while (datagram.size() - offset >= 4) {
        const quint16 type = bigEndian16(datagram, offset);
        const quint16 length = bigEndian16(datagram, offset + 2);
        if (offset + 4 + length > datagram.size())
            break; // cut off: keep what was read before
        values.insert(type, datagram.mid(offset + 4, length));
        offset += 4 + length;
    }

    const QByteArray mac = values.value(macAddressType);
    if (!values.contains(macAddressType) || mac.size() != 6)
        return std::nullopt;

    MNDPNeighbor neighbour;
    neighbour.macAddress = QString::fromLatin1(mac.toHex(':').toUpper());
    neighbour.identity = text(values, identityType);
    neighbour.version = text(values, versionType);
    neighbour.platform = text(values, platformType);
    neighbour.board = text(values, boardType);
    neighbour.interfaceName = text(values, interfaceNameType);
    const QByteArray uptime = values.value(uptimeType);
    if (uptime.size() == 4) {
        neighbour.uptimeSeconds = quint32(quint8(uptime[0])) | (quint32(quint8(uptime[1])) << 8)
                                  | (quint32(quint8(uptime[2])) << 16)
                                  | (quint32(quint8(uptime[3])) << 24);
    }
    const QByteArray address = values.value(ipv4AddressType);
    if (address.size() == 4) {
        neighbour.ipv4Address = QStringLiteral("%1.%2.%3.%4")
                                    .arg(quint8(address[0]))
                                    .arg(quint8(address[1]))
                                    .arg(quint8(address[2]))
                                    .arg(quint8(address[3]));
    }
    return neighbour;
}

QList<MNDPNeighbor> MNDP::receive(double timeoutSeconds, const Endpoint &endpoint)
{
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (descriptor < 0)
        throw Failure(QStringLiteral("socket ") + QString::number(errno));
    SocketCloser closer(descriptor);

    // Failures of these settings are harmless and ignored.
    const int one = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
    const timeval receiveTimeout{0, 300000};
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout);

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(endpoint.listenPort);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)
        throw Failure(QStringLiteral("bind ") + QString::number(errno));

    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(endpoint.destinationPort);
    destination.sin_addr.s_addr = htonl(endpoint.destination.toIPv4Address());
    const char request[4] = {0, 0, 0, 0};
    ::sendto(descriptor, request, sizeof request, 0,
             reinterpret_cast<const sockaddr *>(&destination), sizeof destination);

    QList<MNDPNeighbor> neighbours; // in order of first arrival, newest content
    const auto deadline = std::chrono::steady_clock::now()
                          + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
    char buffer[1500];
    while (std::chrono::steady_clock::now() < deadline) {
        const ssize_t received = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (received <= 0)
            continue; // time-out or error: look at the clock again
        const auto neighbour = parse(QByteArray(buffer, int(received)));
        if (!neighbour)
            continue;
        const auto known = std::find_if(neighbours.begin(), neighbours.end(),
                                        [&](const MNDPNeighbor &n) { return n.macAddress == neighbour->macAddress; });
        if (known != neighbours.end())
            *known = *neighbour;
        else if (neighbours.size() < endpoint.neighbourLimit)
            neighbours.append(*neighbour);
    }
    std::stable_sort(neighbours.begin(), neighbours.end(), displayKeyLess);
    return neighbours;
}

QCoro::Task<QList<MNDPNeighbor>> MNDP::discover(double timeoutSeconds)
{
    return discover(timeoutSeconds, Endpoint());
}

QCoro::Task<QList<MNDPNeighbor>> MNDP::discover(double timeoutSeconds, Endpoint endpoint)
{
    struct Result
    {
        QList<MNDPNeighbor> neighbours;
        std::exception_ptr failure;
    };
    auto result = std::make_shared<Result>();
    AsyncEvent done;
    std::thread worker([result, done, timeoutSeconds, endpoint] {
        try {
            result->neighbours = receive(timeoutSeconds, endpoint);
        } catch (...) {
            result->failure = std::current_exception();
        }
        done.set();
    });
    worker.detach();
    co_await done.wait();
    if (result->failure)
        std::rethrow_exception(result->failure);
    co_return result->neighbours;
}
