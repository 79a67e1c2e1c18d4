#include "Core/Models/PortConflict.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Reason = PortConflict::Reason;

Q_DECLARE_METATYPE(PortConflict::Reason)

namespace {

const QString bridgeDetach = QStringLiteral("/interface bridge port remove [find interface=\"ether2\"]");
const QString addressRemove = QStringLiteral("/ip address remove [find interface=\"ether2\"]");
const QString serverRemove = QStringLiteral("/ip dhcp-server remove [find interface=\"ether2\"]");
const QString clientRemove = QStringLiteral("/ip dhcp-client remove [find interface=\"ether2\"]");
const QString pppoeRemove = QStringLiteral("/interface pppoe-client remove [find interface=\"ether2\"]");

const QString detachSummary = QStringLiteral("ether2 aus Bridge lösen");
const QString addressSummary = QStringLiteral("Bestehende IP-Adresse(n) auf ether2 entfernen");
const QString serverSummary = QStringLiteral("Bestehende DHCP-Server auf ether2 entfernen");
const QString clientSummary = QStringLiteral("WAN-DHCP-Client auf ether2 entfernen");
const QString pppoeSummary = QStringLiteral("PPPoE-Einwahl auf ether2 entfernen");

const QString oneAddress = QStringLiteral("192.168.88.1/24");
const QStringList twoAddresses{QStringLiteral("192.168.88.1/24"), QStringLiteral("10.0.0.1/8")};

} // namespace

class TestPortConflict : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions_data()
    {
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("bridge member") << Reason::bridgeMember(QStringLiteral("bridge"))
                                       << "Ist Mitglied der Bridge \"bridge\"";
        QTest::newRow("one address") << Reason::hasAddresses({oneAddress})
                                     << "Trägt bereits die IP-Adresse 192.168.88.1/24";
        QTest::newRow("two addresses") << Reason::hasAddresses(twoAddresses)
                                       << "Trägt bereits die IP-Adressen 192.168.88.1/24, 10.0.0.1/8";
        QTest::newRow("no address takes the plural") << Reason::hasAddresses({})
                                                     << "Trägt bereits die IP-Adressen ";
        QTest::newRow("one server") << Reason::dhcpServers({QStringLiteral("defconf")})
                                    << "Hat bereits den DHCP-Server defconf";
        QTest::newRow("two servers")
            << Reason::dhcpServers({QStringLiteral("defconf"), QStringLiteral("gast")})
            << "Hat bereits die DHCP-Server defconf, gast";
        QTest::newRow("no server takes the plural") << Reason::dhcpServers({})
                                                    << "Hat bereits die DHCP-Server ";
        QTest::newRow("dhcp client")
            << Reason::dhcpClient()
            << "Ist als WAN-DHCP-Client konfiguriert (bezieht selbst eine Adresse aus dem Internet)";
        QTest::newRow("pppoe client") << Reason::pppoeClient() << "Wird von einer PPPoE-Einwahl verwendet";
    }
    void descriptions()
    {
        QFETCH(Reason, reason);
        QFETCH(QString, text);
        QCOMPARE(reason.description(), text);
    }

    void resolutionCommands_data()
    {
        QTest::addColumn<QList<Reason>>("reasons");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("linesWithDetach");
        QTest::addColumn<QStringList>("textsWithDetach");

        const Reason bridge = Reason::bridgeMember(QStringLiteral("bridge"));
        QTest::newRow("bridge member only")
            << QList<Reason>{bridge} << QStringList{} << QStringList{}
            << QStringList{bridgeDetach} << QStringList{detachSummary};
        QTest::newRow("bridge, address, DHCP client")
            << QList<Reason>{bridge, Reason::hasAddresses({oneAddress}), Reason::dhcpClient()}
            << QStringList{addressRemove, clientRemove} << QStringList{addressSummary, clientSummary}
            << QStringList{bridgeDetach, addressRemove, clientRemove}
            << QStringList{detachSummary, addressSummary, clientSummary};
        // One remove per address: the REST API takes one item per command.
        QTest::newRow("two addresses")
            << QList<Reason>{Reason::hasAddresses(twoAddresses)}
            << QStringList{addressRemove, addressRemove} << QStringList{addressSummary, addressSummary}
            << QStringList{addressRemove, addressRemove} << QStringList{addressSummary, addressSummary};
        QTest::newRow("every reason in the order found")
            << QList<Reason>{bridge, Reason::hasAddresses({oneAddress}), Reason::dhcpClient(),
                             Reason::pppoeClient(),
                             Reason::dhcpServers({QStringLiteral("a"), QStringLiteral("b")})}
            << QStringList{addressRemove, clientRemove, pppoeRemove, serverRemove, serverRemove}
            << QStringList{addressSummary, clientSummary, pppoeSummary, serverSummary, serverSummary}
            << QStringList{bridgeDetach, addressRemove, clientRemove, pppoeRemove, serverRemove,
                           serverRemove}
            << QStringList{detachSummary, addressSummary, clientSummary, pppoeSummary, serverSummary,
                           serverSummary};
        QTest::newRow("empty lists still clear the port")
            << QList<Reason>{Reason::hasAddresses({}), Reason::dhcpServers({})}
            << QStringList{addressRemove, serverRemove} << QStringList{addressSummary, serverSummary}
            << QStringList{addressRemove, serverRemove} << QStringList{addressSummary, serverSummary};
        QTest::newRow("PPPoE only") << QList<Reason>{Reason::pppoeClient()} << QStringList{pppoeRemove}
                                    << QStringList{pppoeSummary} << QStringList{pppoeRemove}
                                    << QStringList{pppoeSummary};
    }
    void resolutionCommands()
    {
        QFETCH(QList<Reason>, reasons);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, linesWithDetach);
        QFETCH(QStringList, textsWithDetach);

        const PortConflict conflict(QStringLiteral("ether2"), reasons);
        const QList<RouterOSCommand> plain = conflict.resolutionCommands();
        const QList<RouterOSCommand> withDetach = conflict.resolutionCommandsIncludingBridgeDetach();
        QCOMPARE(cliLines(plain), lines);
        QCOMPARE(summaries(plain), texts);
        QCOMPARE(cliLines(withDetach), linesWithDetach);
        QCOMPARE(summaries(withDetach), textsWithDetach);
        for (const RouterOSCommand &command : withDetach) {
            QCOMPARE(command.operation().kind(), RouterOSCommand::Operation::Kind::remove);
            QVERIFY(command.arguments().isEmpty());
            command.validate();
        }
    }

    // The port name is a router value: quoted in the match, never a word of
    // the command.
    void portNameIsQuoted()
    {
        const PortConflict conflict(QStringLiteral("br lan\"x"), {Reason::bridgeMember(QStringLiteral("b")),
                                                                   Reason::dhcpClient()});
        QCOMPARE(cliLines(conflict.resolutionCommandsIncludingBridgeDetach()),
                 (QStringList{QStringLiteral("/interface bridge port remove [find interface=\"br lan\\\"x\"]"),
                              QStringLiteral("/ip dhcp-client remove [find interface=\"br lan\\\"x\"]")}));
        QCOMPARE(conflict.resolutionCommandsIncludingBridgeDetach().first().summary(),
                 QStringLiteral("br lan\"x aus Bridge lösen"));
    }

    void equality()
    {
        const QList<Reason> reasons{Reason::bridgeMember(QStringLiteral("bridge")),
                                    Reason::hasAddresses({oneAddress})};
        const PortConflict conflict(QStringLiteral("ether2"), reasons);
        QCOMPARE(conflict, PortConflict(QStringLiteral("ether2"), reasons));
        QVERIFY(conflict != PortConflict(QStringLiteral("ether2"), {reasons[1], reasons[0]}));
        QVERIFY(conflict != PortConflict(QStringLiteral("ether3"), reasons));

        PortConflict cutting = conflict;
        QVERIFY(!cutting.cutsOffConnection());
        cutting.setCutsOffConnection(true);
        QVERIFY(cutting.cutsOffConnection());
        QVERIFY(cutting != conflict);

        QVERIFY(Reason::hasAddresses({QStringLiteral("a")}) != Reason::dhcpServers({QStringLiteral("a")}));
        QVERIFY(Reason::hasAddresses(twoAddresses)
                != Reason::hasAddresses({twoAddresses[1], twoAddresses[0]}));
        QVERIFY(Reason::bridgeMember(QStringLiteral("a")) != Reason::bridgeMember(QStringLiteral("b")));
        QCOMPARE(Reason::dhcpClient(), Reason::dhcpClient());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPortConflict)
#include "tst_PortConflict.moc"
