#include "Core/Networking/MNDP.h"
#include "support/AsyncTestSupport.h"
#include "support/LoopbackAnnouncer.h"
#include "support/NetworkNamespacePair.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(MNDPNeighbor)

namespace {

QByteArray tlv(quint16 type, const QByteArray &value) { return mndpField(type, value); }

QByteArray bytes(std::initializer_list<int> values) { return byteValues(values); }

const QByteArray header = bytes({0, 0, 0, 1});
const QByteArray gatewayMac = bytes({0x48, 0xA9, 0x8A, 0x00, 0x00, 0x01});

// The announcement of the acceptance case: MAC, identity "gw", 192.168.88.1,
// uptime bytes 10 0E 00 00.
QByteArray gatewayAnnouncement()
{
    return header + tlv(1, gatewayMac) + tlv(5, "gw") + tlv(7, "7.15 (stable)") + tlv(8, "MikroTik")
           + tlv(10, bytes({0x10, 0x0E, 0x00, 0x00})) + tlv(12, "hAP ax2") + tlv(16, "ether1")
           + tlv(17, bytes({192, 168, 88, 1}));
}

MNDPNeighbor gateway()
{
    return MNDPNeighbor{"48:A9:8A:00:00:01", QStringLiteral("gw"), QStringLiteral("7.15 (stable)"),
                        QStringLiteral("MikroTik"), QStringLiteral("hAP ax2"),
                        QStringLiteral("192.168.88.1"), QStringLiteral("ether1"), 3600u};
}

MNDPNeighbor bare(const QString &mac, std::optional<QString> identity = std::nullopt)
{
    MNDPNeighbor neighbour;
    neighbour.macAddress = mac;
    neighbour.identity = std::move(identity);
    return neighbour;
}

} // namespace

class TestMNDP : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void announcements_data()
    {
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QList<MNDPNeighbor>>("expected");

        QTest::newRow("every field") << QList<QByteArray>{gatewayAnnouncement()}
                                     << QList<MNDPNeighbor>{gateway()};

        MNDPNeighbor renamed = bare("48:A9:8A:00:00:01", QStringLiteral("new"));
        QTest::newRow("same MAC twice: the later wins whole")
            << QList<QByteArray>{gatewayAnnouncement(), header + tlv(1, gatewayMac) + tlv(5, "new")}
            << QList<MNDPNeighbor>{renamed};

        QTest::newRow("MAC of 5 or 7 bytes drops the datagram")
            << QList<QByteArray>{header + tlv(1, gatewayMac.left(5)) + tlv(5, "five"),
                                 header + tlv(1, gatewayMac + "x") + tlv(5, "seven")}
            << QList<MNDPNeighbor>{};

        QByteArray cut = header + tlv(1, gatewayMac) + tlv(5, "gw") + tlv(12, "hAP ax2");
        cut.chop(3);
        QTest::newRow("cut in the middle of a TLV") << QList<QByteArray>{cut}
                                                    << QList<MNDPNeighbor>{bare("48:A9:8A:00:00:01", QStringLiteral("gw"))};

        QTest::newRow("empty or invalid texts read as none")
            << QList<QByteArray>{header + tlv(1, gatewayMac) + tlv(5, "") + tlv(7, bytes({0xC3, 0x28}))}
            << QList<MNDPNeighbor>{bare("48:A9:8A:00:00:01")};

        QTest::newRow("uptime and address of the wrong length")
            << QList<QByteArray>{header + tlv(1, gatewayMac) + tlv(10, bytes({1, 2, 3})) + tlv(17, bytes({10, 0, 0, 1, 5}))}
            << QList<MNDPNeighbor>{bare("48:A9:8A:00:00:01")};

        MNDPNeighbor big = bare("48:A9:8A:00:00:01");
        big.uptimeSeconds = 0xFFFFFFFFu;
        big.ipv4Address = QStringLiteral("10.0.0.255");
        QTest::newRow("little-endian uptime, plain decimal address")
            << QList<QByteArray>{header + tlv(1, gatewayMac) + tlv(10, bytes({0xFF, 0xFF, 0xFF, 0xFF}))
                                 + tlv(17, bytes({10, 0, 0, 255}))}
            << QList<MNDPNeighbor>{big};

        QTest::newRow("foreign and short datagrams are ignored")
            << QList<QByteArray>{bytes({0, 0, 0, 0}), bytes({1, 2}), header + tlv(99, "x") + tlv(5, "no mac")}
            << QList<MNDPNeighbor>{};

        QTest::newRow("unknown TLVs are skipped")
            << QList<QByteArray>{header + tlv(99, "zz") + tlv(1, gatewayMac) + tlv(14, bytes({1})) + tlv(5, "gw")}
            << QList<MNDPNeighbor>{bare("48:A9:8A:00:00:01", QStringLiteral("gw"))};

        QTest::newRow("sorted by identity, else MAC address")
            << QList<QByteArray>{header + tlv(1, bytes({0xCC, 0, 0, 0, 0, 2})) + tlv(5, "b"),
                                 header + tlv(1, bytes({0xDD, 0, 0, 0, 0, 3})) + tlv(5, "a"),
                                 header + tlv(1, bytes({0x08, 0, 0, 0, 0, 4})),
                                 header + tlv(1, bytes({0xEE, 0, 0, 0, 0, 5})) + tlv(5, "Z")}
            << QList<MNDPNeighbor>{bare("08:00:00:00:00:04"), bare("EE:00:00:00:00:05", QStringLiteral("Z")),
                                   bare("DD:00:00:00:00:03", QStringLiteral("a")),
                                   bare("CC:00:00:00:00:02", QStringLiteral("b"))};

        // Names come from the network: kept as they are, nothing is interpreted.
        const QString markup = QStringLiteral("<b>gw</b> & \"x\"\n/system reboot");
        QTest::newRow("names are data") << QList<QByteArray>{header + tlv(1, gatewayMac) + tlv(5, markup.toUtf8())}
                                        << QList<MNDPNeighbor>{bare("48:A9:8A:00:00:01", markup)};
    }

    void announcements()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QList<MNDPNeighbor>, expected);
        LoopbackAnnouncer announcer(datagrams);
        const QList<MNDPNeighbor> found = QCoro::waitFor(MNDP::discover(0.6, announcer.endpoint()));
        QCOMPARE(announcer.requests(), (QList<QByteArray>{bytes({0, 0, 0, 0})}));
        QCOMPARE(found, expected);
    }

    void zeroTimeoutSendsAndReturnsAtOnce()
    {
        LoopbackAnnouncer announcer({gatewayAnnouncement()});
        QVERIFY(QCoro::waitFor(MNDP::discover(0, announcer.endpoint())).isEmpty());
        QVERIFY(waitUntil([&] { return announcer.requests().size() == 1; }));
    }

    void portTakenWithoutReuse()
    {
        const int blocker = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        QVERIFY(blocker >= 0);
        const auto closeBlocker = qScopeGuard([blocker] { ::close(blocker); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        QCOMPARE(::bind(blocker, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(blocker, reinterpret_cast<sockaddr *>(&address), &length);

        const MNDP::Endpoint endpoint{QHostAddress(QHostAddress::LocalHost), 9, ntohs(address.sin_port)};
        const auto failure = exceptionAs<MNDP::Failure>(awaitFailure(MNDP::discover(1, endpoint)));
        QVERIFY(failure);
        QCOMPARE(failure->detail(), QStringLiteral("bind %1").arg(EADDRINUSE));
        QCOMPARE(failure->errorDescription(),
                 QStringLiteral("Router-Suche nicht möglich (bind %1). Läuft auf diesem Mac schon ein "
                                "anderes Programm, das Port 5678 belegt, zum Beispiel Winbox?")
                     .arg(EADDRINUSE));
    }

    // The real thing: the request broadcast on port 5678 out of one namespace,
    // a fake router in the other that broadcasts its announcement back.
    void discoveryAcrossNamespaces()
    {
        NetworkNamespacePair namespaces;
        if (!namespaces.create())
            QSKIP(qPrintable(QStringLiteral("no network namespaces: ") + namespaces.error()));

        std::atomic<bool> announcerReady = false;
        std::atomic<bool> requestSeen = false;
        std::atomic<bool> discoveryOver = false;
        std::thread router([&] {
            namespaces.runIn(1, [&] {
                const int descriptor = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
                const int one = 1;
                ::setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
                // Short waits so that the end of the discovery is noticed;
                // the request may come late on a busy machine.
                const timeval wait{0, 200000};
                ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
                sockaddr_in local{};
                local.sin_family = AF_INET;
                local.sin_port = htons(MNDP::port);
                local.sin_addr.s_addr = htonl(INADDR_ANY);
                ::bind(descriptor, reinterpret_cast<sockaddr *>(&local), sizeof local);
                announcerReady = true;
                char buffer[1500];
                ssize_t received = -1;
                while (received < 0 && !discoveryOver)
                    received = ::recv(descriptor, buffer, sizeof buffer, 0);
                if (received == 4 && QByteArray(buffer, 4) == bytes({0, 0, 0, 0})) {
                    requestSeen = true;
                    const QByteArray announcement = gatewayAnnouncement();
                    sockaddr_in everyone{};
                    everyone.sin_family = AF_INET;
                    everyone.sin_port = htons(MNDP::port);
                    everyone.sin_addr.s_addr = htonl(INADDR_BROADCAST);
                    for (int repeat = 0; repeat < 2; ++repeat)
                        ::sendto(descriptor, announcement.constData(), size_t(announcement.size()), 0,
                                 reinterpret_cast<sockaddr *>(&everyone), sizeof everyone);
                }
                ::close(descriptor);
            });
        });
        const auto joinRouter = qScopeGuard([&] {
            discoveryOver = true;
            router.join();
        });
        QVERIFY(waitUntil([&] { return announcerReady.load(); }));

        QList<MNDPNeighbor> found;
        std::exception_ptr failure;
        const bool entered = namespaces.runIn(0, [&] {
            try {
                found = QCoro::waitFor(MNDP::discover(1.5));
            } catch (...) {
                failure = std::current_exception();
            }
        });
        QVERIFY2(entered, "could not enter the first namespace");
        QVERIFY(!failure);
        QVERIFY(requestSeen);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].macAddress, QStringLiteral("48:A9:8A:00:00:01"));
        QCOMPARE(found[0].identity, std::optional<QString>("gw"));
        QCOMPARE(found[0].ipv4Address, std::optional<QString>("192.168.88.1"));
        QCOMPARE(found[0].uptimeSeconds, std::optional<quint32>(3600));
        QCOMPARE(found[0], gateway());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestMNDP)
#include "tst_MNDP.moc"
