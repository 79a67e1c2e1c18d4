#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/TolerantWrites.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using Operation = RouterOSCommand::Operation;
using Fields = QMap<QString, QString>;
using Kind = RouterOSError::Kind;

Q_DECLARE_METATYPE(RouterOSCommand)

namespace {

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

RouterOSCommand command(const QString &path, const Operation &operation, const Fields &arguments,
                        const QString &summary = QStringLiteral("Schritt"))
{
    return RouterOSCommand(path, operation, arguments, summary);
}

RouterOSError refusal() { return RouterOSError::invalidResponse(QStringLiteral("failure: already have such entry")); }

} // namespace

class TestTolerantWrites : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    // The writes under test, made from the service.
    std::optional<TolerantWrites> writes;

    void connectRouter(const std::shared_ptr<FakeRouter> &target)
    {
        awaitValue(service->connect(credentialsFor(QStringLiteral("192.0.2.1")), factoryOf(target),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        target->log.clear();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        service = testConnectionService(clock, activity);
        writes.emplace(*service);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    void tolerantWrites_data()
    {
        QTest::addColumn<RouterOSCommand>("write");
        QTest::addColumn<RouterOSError>("firstError");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("calls");
        const Fields address{{QStringLiteral("address"), QStringLiteral("192.168.88.1/24")},
                             {QStringLiteral("interface"), QStringLiteral("bridge")}};
        const RouterOSCommand addAddress = command(QStringLiteral("/ip address"), Operation::add(), address);
        const RouterOSCommand removePort = command(QStringLiteral("/interface bridge port"),
                                                   Operation::remove(QStringLiteral("interface"), QStringLiteral("ether2")), {});
        const RouterOSCommand removeAddress = command(QStringLiteral("/ip address"),
                                                      Operation::remove(QStringLiteral("interface"), QStringLiteral("ether2")), {});
        const RouterOSCommand setAddress = command(QStringLiteral("/ip address"),
                                                   Operation::set(QStringLiteral("interface"), QStringLiteral("ether2")), address);
        const RouterOSCommand vlanWithoutName = command(QStringLiteral("/interface vlan"), Operation::add(),
                                                        {{QStringLiteral("vlan-id"), QStringLiteral("20")}});
        const QString addLine = QStringLiteral("apply ") + addAddress.cliLine();

        // The menus are empty: a refused add finds nothing, a refused remove
        // finds the item gone.
        QTest::newRow("add on /ip address, refused, nothing there")
            << addAddress << refusal() << false << QStringList{addLine, QStringLiteral("fetchMenuItems /ip address")};
        QTest::newRow("remove on /interface bridge port, refused: already gone")
            << removePort << refusal() << true
            << QStringList{QStringLiteral("apply ") + removePort.cliLine(),
                           QStringLiteral("fetchMenuItems /interface bridge port")};
        QTest::newRow("remove elsewhere, refused")
            << removeAddress << refusal() << false << QStringList{QStringLiteral("apply ") + removeAddress.cliLine()};
        QTest::newRow("set, refused") << setAddress << refusal() << false
                                      << QStringList{QStringLiteral("apply ") + setAddress.cliLine()};
        QTest::newRow("vlan add without name reads nothing")
            << vlanWithoutName << refusal() << false << QStringList{QStringLiteral("apply ") + vlanWithoutName.cliLine()};
        // Errors that say nothing about the item are passed on unchanged.
        QTest::newRow("timed out") << addAddress << RouterOSError::timedOut(30s) << false << QStringList{addLine};
        QTest::newRow("connection lost")
            << addAddress << RouterOSError::transportUnavailable(QStringLiteral("Verbindung verloren.")) << false
            << QStringList{addLine};
        QTest::newRow("login refused") << addAddress << RouterOSError::authenticationFailed() << false
                                       << QStringList{addLine};
        QTest::newRow("not connected") << addAddress << RouterOSError::notConnected() << false << QStringList{addLine};
    }

    void tolerantWrites()
    {
        QFETCH(RouterOSCommand, write);
        QFETCH(RouterOSError, firstError);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, calls);
        connectRouter(router);
        router->refuse = [firstError](const RouterOSCommand &) { return std::optional(firstError); };
        const std::exception_ptr failure = awaitFailure(writes->applyIdempotently(write));
        QCOMPARE(failure == nullptr, succeeds);
        if (!succeeds)
            QCOMPARE(routerErrorOf(failure), firstError);
        QCOMPARE(callsStarted(*router), calls);
    }

    // A refused add counts as done only when a read of the menu shows an
    // item with the add's key values, a refused remove only when the read
    // shows no item it would match; otherwise, and when the read fails, the
    // router's first error stands, whatever its words.
    void aRefusalCountsAsDoneOnlyWhenAReadShowsIt_data()
    {
        QTest::addColumn<RouterOSCommand>("write");
        QTest::addColumn<QString>("refusalText");
        QTest::addColumn<QList<Fields>>("menu");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("reads");
        const QString address = QStringLiteral("address");
        const QString interface = QStringLiteral("interface");
        const QString name = QStringLiteral("name");
        const QString list = QStringLiteral("list");
        const RouterOSCommand addAddress = command(QStringLiteral("/ip address"), Operation::add(),
                                                   {{address, QStringLiteral("192.168.88.1/24")}, {interface, QStringLiteral("bridge")}});
        const RouterOSCommand addAddressWithoutInterface = command(QStringLiteral("/ip address"), Operation::add(),
                                                                   {{address, QStringLiteral("192.168.88.1/24")}});
        const RouterOSCommand addList = command(QStringLiteral("/interface list"), Operation::add(),
                                                {{name, QStringLiteral("LAN")}, {QStringLiteral("comment"), QStringLiteral("neu")}});
        const RouterOSCommand addMember = command(QStringLiteral("/interface list member"), Operation::add(),
                                                  {{list, QStringLiteral("LAN")}, {interface, QStringLiteral("ether2")}});
        const RouterOSCommand removePort = command(QStringLiteral("/interface bridge port"),
                                                   Operation::remove(interface, QStringLiteral("ether2")), {});
        const RouterOSCommand removePortById = command(QStringLiteral("/interface bridge port"),
                                                       Operation::remove(QStringLiteral(".id"), QStringLiteral("*7")), {});
        const Fields theAddress{{address, QStringLiteral("192.168.88.1/24")}, {interface, QStringLiteral("bridge")},
                                {QStringLiteral("network"), QStringLiteral("192.168.88.0")}};
        const Fields theMember{{list, QStringLiteral("LAN")}, {interface, QStringLiteral("ether2")}};
        const Fields thePort{{interface, QStringLiteral("ether2")}, {QStringLiteral("bridge"), QStringLiteral("bridge")}};
        const auto row = [](const char *title, const RouterOSCommand &write, const char *text, const QList<Fields> &menu,
                            bool readFails, bool succeeds, bool reads = true) {
            QTest::newRow(title) << write << QString::fromUtf8(text) << menu << readFails << succeeds << reads;
        };

        // The item is there: the refusal only said so.
        row("address there", addAddress, "failure: already have such address", {theAddress}, false, true);
        row("list there", addList, "failure: list with such name exists", {{{name, QStringLiteral("WAN")}}, {{name, QStringLiteral("LAN")}}},
            false, true);
        row("member there", addMember, "failure: already have such item", {{{list, QStringLiteral("WAN")}, {interface, QStringLiteral("ether1")}}, theMember},
            false, true);
        row("port gone", removePort, "no such item", {{{interface, QStringLiteral("ether3")}}}, false, true);
        row("port gone, by id", removePortById, "no such item", {thePort}, false, true);
        // Another refusal: nothing was created, or the item is still there.
        row("address: no such interface", addAddress, "input does not match any value of interface", {}, false, false);
        row("address: invalid address", addAddress, "invalid value for argument address", {}, false, false);
        row("address: same address, other interface", addAddress, "failure: already have such address",
            {{{address, QStringLiteral("192.168.88.1/24")}, {interface, QStringLiteral("ether2")}}}, false, false);
        row("address: other address, same interface", addAddress, "expected end of command",
            {{{address, QStringLiteral("10.0.0.1/24")}, {interface, QStringLiteral("bridge")}}}, false, false);
        // An add that leaves a key out: no item could prove it.
        row("address without its interface", addAddressWithoutInterface, "failure: already have such address",
            {theAddress}, false, false, false);
        row("list: expected end of command", addList, "expected end of command", {{{name, QStringLiteral("WAN")}}}, false, false);
        row("member: no such list", addMember, "input does not match any value of list",
            {{{list, QStringLiteral("WAN")}, {interface, QStringLiteral("ether2")}}}, false, false);
        row("member: no such interface", addMember, "input does not match any value of interface", {}, false, false);
        row("port still there", removePort, "failure: can not remove dynamic port", {thePort}, false, false);
        row("port by id still there", removePortById, "failure: can not remove dynamic port",
            {{{QStringLiteral(".id"), QStringLiteral("*7")}, {interface, QStringLiteral("ether2")}}}, false, false);
        // A read that fails shows nothing.
        row("address there, read fails", addAddress, "failure: already have such address", {theAddress}, true, false);
        row("port, read fails", removePort, "no such item", {}, true, false);
    }

    void aRefusalCountsAsDoneOnlyWhenAReadShowsIt()
    {
        QFETCH(RouterOSCommand, write);
        QFETCH(QString, refusalText);
        QFETCH(QList<Fields>, menu);
        QFETCH(bool, readFails);
        QFETCH(bool, succeeds);
        QFETCH(bool, reads);
        connectRouter(router);
        RouterOSMenuItemList items;
        for (Fields fields : menu) {
            const QString id = fields.take(QStringLiteral(".id"));
            items.append(RouterOSMenuItem{id.isEmpty() ? QStringLiteral("*%1").arg(items.size() + 1) : id, fields});
        }
        router->menus.insert(write.menuPath(), items);
        if (readFails)
            router->failingMenus.insert(write.menuPath(), RouterOSError::timedOut(5s));
        const RouterOSError firstError = RouterOSError::invalidResponse(refusalText);
        router->refuse = [firstError](const RouterOSCommand &) { return std::optional(firstError); };

        const std::exception_ptr failure = awaitFailure(writes->applyIdempotently(write));
        QCOMPARE(failure == nullptr, succeeds);
        if (!succeeds)
            QCOMPARE(routerErrorOf(failure), firstError);
        // The write, then the one read; nothing else is sent.
        QStringList calls{QStringLiteral("apply ") + write.cliLine()};
        if (reads)
            calls.append(QStringLiteral("fetchMenuItems ") + write.menuPath());
        QCOMPARE(callsStarted(*router), calls);
    }

    void aRefusedPoolAddBecomesASetOfThePool()
    {
        connectRouter(router);
        router->menus.insert(QStringLiteral("/ip pool"),
                             {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("name"), QStringLiteral("other")}}},
                              RouterOSMenuItem{QStringLiteral("*2"), {{QStringLiteral("name"), QStringLiteral("lan")},
                                                                      {QStringLiteral("ranges"), QStringLiteral("10.0.0.2-10.0.0.9")}}}});
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.operation().kind() == Operation::Kind::add ? std::optional(refusal()) : std::nullopt;
        };
        const Fields arguments{{QStringLiteral("name"), QStringLiteral("lan")},
                               {QStringLiteral("ranges"), QStringLiteral("192.168.88.10-192.168.88.254")}};
        const RouterOSCommand add = command(QStringLiteral("/ip pool"), Operation::add(), arguments,
                                            QStringLiteral("Adressbereich anlegen"));
        QVERIFY(!awaitFailure(writes->applyIdempotently(add)));
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(router->applied.first(),
                 command(QStringLiteral("/ip pool"), Operation::set(QStringLiteral("name"), QStringLiteral("lan")),
                         arguments, QStringLiteral("Adressbereich anlegen")));
        QCOMPARE(callsStarted(*router), QStringList({QStringLiteral("apply ") + add.cliLine(),
                                               QStringLiteral("fetchMenuItems /ip pool"),
                                               QStringLiteral("apply ") + router->applied.first().cliLine()}));
    }

    void theRetryFailsWithTheRightError_data()
    {
        QTest::addColumn<bool>("itemExists");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("setRefused");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("no such network") << false << false << false << QStringLiteral("add refused");
        QTest::newRow("read fails") << true << true << false << QStringLiteral("add refused");
        QTest::newRow("set refused too") << true << false << true << QStringLiteral("set refused");
    }

    void theRetryFailsWithTheRightError()
    {
        QFETCH(bool, itemExists);
        QFETCH(bool, readFails);
        QFETCH(bool, setRefused);
        QFETCH(QString, expectedText);
        connectRouter(router);
        const QString path = QStringLiteral("/ip dhcp-server network");
        if (itemExists)
            router->menus.insert(path, {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("address"), QStringLiteral("10.0.0.0/24")}}}});
        if (readFails)
            router->failingMenus.insert(path, RouterOSError::timedOut(5s));
        router->refuse = [setRefused](const RouterOSCommand &sent) -> std::optional<RouterOSError> {
            if (sent.operation().kind() == Operation::Kind::add)
                return RouterOSError::invalidResponse(QStringLiteral("add refused"));
            if (setRefused)
                return RouterOSError::invalidResponse(QStringLiteral("set refused"));
            return std::nullopt;
        };
        const std::exception_ptr failure = awaitFailure(writes->applyIdempotently(
            command(path, Operation::add(), {{QStringLiteral("address"), QStringLiteral("10.0.0.0/24")}})));
        QCOMPARE(routerErrorOf(failure), RouterOSError::invalidResponse(expectedText));
    }

    void aCommandThatCannotBeSentIsNeverAlreadyThere()
    {
        connectRouter(router);
        const std::exception_ptr failure = awaitFailure(writes->applyIdempotently(
            command(QStringLiteral("/ip address"), Operation::add(), {{QStringLiteral("address; /system reboot"), QStringLiteral("x")}})));
        QCOMPARE(routerErrorOf(failure).kind(), Kind::invalidResponse);
        QVERIFY(router->log.isEmpty());
    }

    void filterCommandsSkipExistingRules()
    {
        connectRouter(router);
        const QString filter = QStringLiteral("/ip firewall filter");
        router->menus.insert(filter, {RouterOSMenuItem{QStringLiteral("*5"),
                                                       {{QStringLiteral("chain"), QStringLiteral("forward")},
                                                        {QStringLiteral("in-interface"), QStringLiteral("vlan20")},
                                                        {QStringLiteral("action"), QStringLiteral("drop")},
                                                        {QStringLiteral("comment"), QStringLiteral("alt")},
                                                        {QStringLiteral("bytes"), QStringLiteral("1200")}}}});
        router->menus.insert(QStringLiteral("/interface list member"),
                             {RouterOSMenuItem{QStringLiteral("*9"), {{QStringLiteral("list"), QStringLiteral("ISOLATED")},
                                                                      {QStringLiteral("interface"), QStringLiteral("vlan20")}}}});
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.menuPath() == QLatin1String("/interface list member") ? std::optional(refusal()) : std::nullopt;
        };
        const Fields existing{{QStringLiteral("chain"), QStringLiteral("forward")},
                              {QStringLiteral("in-interface"), QStringLiteral("vlan20")},
                              {QStringLiteral("action"), QStringLiteral("drop")},
                              {QStringLiteral("comment"), QStringLiteral("neu")},
                              {QStringLiteral("place-before"), QStringLiteral("0")}};
        Fields other = existing;
        other.insert(QStringLiteral("in-interface"), QStringLiteral("vlan30"));
        // To the end: the second copy's place is not the first copy's.
        other.remove(QStringLiteral("place-before"));
        const QList<RouterOSCommand> commands{
            command(QStringLiteral("/interface list member"), Operation::add(),
                    {{QStringLiteral("list"), QStringLiteral("ISOLATED")}, {QStringLiteral("interface"), QStringLiteral("vlan20")}},
                    QStringLiteral("Mitglied")),
            command(filter, Operation::add(), existing, QStringLiteral("Regel A")),
            command(filter, Operation::add(), other, QStringLiteral("Regel B")),
            command(filter, Operation::add(), other, QStringLiteral("Regel B")),
            command(filter, Operation::add(), {{QStringLiteral("comment"), QStringLiteral("leer")}}, QStringLiteral("Regel C")),
        };
        QList<QString> willApply;
        QStringList didApply;
        const QStringList lines = awaitValue(writes->applyFilterCommandsSkippingDuplicates(
            commands, [&willApply](const RouterOSCommand &next) { willApply.append(next.summary()); },
            [&didApply](const QString &line) { didApply.append(line); }));
        const QStringList expected{QStringLiteral("Mitglied"),
                                   QStringLiteral("Regel A — bereits vorhanden, übersprungen"),
                                   QStringLiteral("Regel B"), QStringLiteral("Regel B"),
                                   QStringLiteral("Regel C — bereits vorhanden, übersprungen")};
        QCOMPARE(lines, expected);
        QCOMPARE(didApply, expected);
        QCOMPARE(willApply.size(), 5);
        // Both copies of the new rule are sent: the snapshot does not grow.
        QCOMPARE(router->applied.size(), 2);
        QCOMPARE(callsStarted(*router).count(QStringLiteral("fetchMenuItems /ip firewall filter")), 1);
    }

    // A placed rule counts as there only at its place: an equal rule lower
    // in the list is moved up to it (filter and NAT alike), the next rule
    // goes right below it.
    void filterCommandsGoToTheirPlaces()
    {
        connectRouter(router);
        const QString filter = QStringLiteral("/ip firewall filter");
        const QString nat = QStringLiteral("/ip firewall nat");
        const Fields accept{{QStringLiteral("chain"), QStringLiteral("input")},
                            {QStringLiteral("connection-state"), QStringLiteral("established,related")},
                            {QStringLiteral("action"), QStringLiteral("accept")}};
        const Fields masquerade{{QStringLiteral("chain"), QStringLiteral("srcnat")},
                                {QStringLiteral("out-interface"), QStringLiteral("ether1")},
                                {QStringLiteral("action"), QStringLiteral("masquerade")}};
        Fields otherMasquerade = masquerade;
        otherMasquerade.insert(QStringLiteral("out-interface"), QStringLiteral("ether2"));
        router->menus.insert(filter, {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("chain"), QStringLiteral("input")},
                                                                              {QStringLiteral("dst-port"), QStringLiteral("8291")},
                                                                              {QStringLiteral("action"), QStringLiteral("accept")}}},
                                      RouterOSMenuItem{QStringLiteral("*2"), accept}});
        router->menus.insert(nat, {RouterOSMenuItem{QStringLiteral("*3"), otherMasquerade},
                                   RouterOSMenuItem{QStringLiteral("*4"), masquerade}});
        const auto at = [](Fields fields, const char *position) {
            fields.insert(QStringLiteral("place-before"), QString::fromLatin1(position));
            return fields;
        };
        const Fields drop{{QStringLiteral("chain"), QStringLiteral("input")},
                          {QStringLiteral("connection-state"), QStringLiteral("invalid")},
                          {QStringLiteral("action"), QStringLiteral("drop")}};
        const QStringList lines = awaitValue(writes->applyFilterCommandsSkippingDuplicates(
            {command(nat, Operation::add(), at(masquerade, "0"), QStringLiteral("NAT")),
             command(filter, Operation::add(), at(accept, "0"), QStringLiteral("Regel A")),
             command(filter, Operation::add(), at(drop, "1"), QStringLiteral("Regel B"))}));
        QCOMPARE(lines, (QStringList{QStringLiteral("NAT — bereits vorhanden, nach oben verschoben"),
                                     QStringLiteral("Regel A — bereits vorhanden, nach oben verschoben"),
                                     QStringLiteral("Regel B")}));
        const Operation move = Operation::run(QStringLiteral("move"));
        QCOMPARE(router->applied,
                 (QList<RouterOSCommand>{
                     command(nat, move, {{QStringLiteral("numbers"), QStringLiteral("*4")}, {QStringLiteral("destination"), QStringLiteral("*3")}},
                             QStringLiteral("NAT")),
                     command(filter, move, {{QStringLiteral("numbers"), QStringLiteral("*2")}, {QStringLiteral("destination"), QStringLiteral("*1")}},
                             QStringLiteral("Regel A")),
                     command(filter, Operation::add(), at(drop, "*1"), QStringLiteral("Regel B"))}));
        QCOMPARE(callsStarted(*router).mid(0, 2),
                 (QStringList{QStringLiteral("fetchMenuItems /ip firewall filter"), QStringLiteral("fetchMenuItems /ip firewall nat")}));
        QCOMPARE(callsStarted(*router).size(), 5);
    }

    void filterCommandsOnAnEmptyTableAreApplied()
    {
        connectRouter(router);
        const QStringList lines = awaitValue(writes->applyFilterCommandsSkippingDuplicates(
            {command(QStringLiteral("/ip firewall filter"), Operation::add(), {{QStringLiteral("comment"), QStringLiteral("x")}},
                     QStringLiteral("Regel"))}));
        QCOMPARE(lines, QStringList{QStringLiteral("Regel")});
        QCOMPARE(router->applied.size(), 1);
    }

    void filterCommandsStopAtTheFirstFailure()
    {
        connectRouter(router);
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.summary() == QLatin1String("zwei") ? std::optional(RouterOSError::timedOut(30s)) : std::nullopt;
        };
        const QString filter = QStringLiteral("/ip firewall filter");
        QStringList didApply;
        const std::exception_ptr failure = awaitFailure(writes->applyFilterCommandsSkippingDuplicates(
            {command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("a")}}, QStringLiteral("eins")),
             command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("b")}}, QStringLiteral("zwei")),
             command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("c")}}, QStringLiteral("drei"))},
            {}, [&didApply](const QString &line) { didApply.append(line); }));
        QCOMPARE(routerErrorOf(failure), RouterOSError::timedOut(30s));
        QCOMPARE(didApply, QStringList{QStringLiteral("eins")});
        QCOMPARE(router->applied.size(), 1);
    }

    void filterCommandsWithoutAConnection()
    {
        QVERIFY(awaitValue(writes->applyFilterCommandsSkippingDuplicates({})).isEmpty());
        bool called = false;
        const std::exception_ptr failure = awaitFailure(writes->applyFilterCommandsSkippingDuplicates(
            {command(QStringLiteral("/ip firewall filter"), Operation::add(), {})},
            [&called](const RouterOSCommand &) { called = true; }));
        QCOMPARE(routerErrorOf(failure), RouterOSError::notConnected());
        QVERIFY(!called);
    }

};

KESTRUNE_TEST_MAIN_CORE(TestTolerantWrites)
#include "tst_TolerantWrites.moc"
