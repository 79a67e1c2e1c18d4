#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Overview/OverviewEditor.h"
#include "Features/Overview/OverviewViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem{id, fields}; }

QStringList menuReads(const QStringList &log)
{
    QStringList result;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("fetchMenuItems ")))
            result << line.mid(15);
    }
    return result;
}

} // namespace

class TestOverviewEditor : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<OverviewViewModel> overview;
    std::unique_ptr<OverviewEditor> editor;

    const OverviewNode &node(const QString &id) { return *overview->graph().node(id); }

    ExpertViewModel &expert() { return *editor->expertViewModel(); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        router->menus["/interface"] = {item("*1", {{"name", "bridge"}, {"type", "bridge"}, {"mtu", "1500"}}),
                                       item("*2", {{"name", "vlan10"}, {"type", "vlan"}, {"mtu", "1500"},
                                                   {"mac-address", "48:A9:8A:00:00:02"}})};
        router->menus["/interface vlan"] = {item("*V", {{"name", "vlan10"}, {"vlan-id", "10"}, {"interface", "bridge"},
                                                        {"mtu", "1500"}})};
        router->menus["/interface wireguard peers"] = {item("*W", {{"interface", "wg0"},
                                                                   {"preshared-key", "c2VjcmV0LXBzaw=="},
                                                                   {"public-key", "cHVibGlj"}})};
        router->menus["/ip address"] = {item("*A", {{"address", "192.168.88.1/24"}, {"interface", "bridge"}})};
        router->menus["/ip firewall address-list"] = {item("*L", {{"list", "bad"}, {"address", "203.0.113.9"}})};
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        overview = std::make_unique<OverviewViewModel>(service.get());
        awaitValue(overview->load());
        editor = std::make_unique<OverviewEditor>(service.get(), BackupService());
        router->log.clear();
    }

    void cleanup()
    {
        editor.reset();
        overview.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void catalogueRowsAreMatchedExactly()
    {
        const RouterOSMenuSchema &address = *RouterOSSchemaCatalog::schema("/ip address");
        QCOMPARE(OverviewEditor::schema({"/ip address", "*1"}), address);
        for (const char *path : {"/IP address", "/ip address ", "/interface wireguard nothing"}) {
            const RouterOSMenuSchema generic = OverviewEditor::schema({QString::fromLatin1(path), "*1"});
            QCOMPARE(generic.menuPath, QString::fromLatin1(path));
            QCOMPARE(generic.displayName, QString::fromLatin1(path));
            QVERIFY(generic.fields.isEmpty());
            QVERIFY(generic.listColumns.isEmpty());
            QCOMPARE(generic.category, RouterOSMenuCategory(RouterOSMenuCategory::system));
            QCOMPARE(generic.summary, QStringLiteral("Generischer Zugriff ohne kuratierte Felder."));
            QCOMPARE(generic.explanation, QStringLiteral("Alle Felder erscheinen unten als freie Schlüssel/Wert-Paare."));
            QVERIFY(!generic.warning);
            QVERIFY(!generic.isSingleton && !generic.writesRequireSSH && !generic.isFixedList && !generic.isReadOnlyList);
        }
    }

    void catalogueFlagsComeAlong()
    {
        for (const RouterOSMenuSchema &row : RouterOSSchemaCatalog::all()) {
            if (!row.writesRequireSSH)
                continue;
            QCOMPARE(OverviewEditor::schema({row.menuPath, "*1"}), row);
            return;
        }
        QSKIP("no catalogue row writes over SSH");
    }

    void anAddressOpensWithItsRowsAtOnce()
    {
        editor->edit(node("IP-Adressen:192.168.88.1/24"));
        QVERIFY(expert().editingItem());
        QCOMPARE(expert().editingItem()->id, QStringLiteral("*A"));
        QCOMPARE(expert().editingItem()->toMap(), (Fields{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}));
        QCOMPARE(expert().selectedSchema()->menuPath, QStringLiteral("/ip address"));
        QCOMPARE(expert().formValue("address"), QStringLiteral("192.168.88.1/24"));
        QVERIFY(!editor->isReadingItem());
    }

    void aVlanInterfaceEditsTheVlanItem()
    {
        const OverviewNode &vlan = node("Interfaces:vlan10");
        QVERIFY(!OverviewEditor::itemFromDetail(vlan));
        editor->edit(vlan);
        QVERIFY(waitUntil([this] { return expert().editingItem().has_value(); }));
        QCOMPARE(menuReads(router->log).first(), QStringLiteral("/interface vlan"));
        QCOMPARE(expert().editingItem()->id, QStringLiteral("*V"));
        // The VLAN item's own fields, not the "/interface" item's.
        QCOMPARE(expert().editingItem()->toMap(),
                 (Fields{{"name", "vlan10"}, {"vlan-id", "10"}, {"interface", "bridge"}, {"mtu", "1500"}}));
        QCOMPARE(expert().selectedSchema()->menuPath, QStringLiteral("/interface vlan"));
        QVERIFY(!expert().editingItem()->contains("type"));
        QVERIFY(!expert().editingItem()->contains("mac-address"));
    }

    void maskedSecretsAreReadFromTheRouter()
    {
        const OverviewNode &peer = node("wgpeer:0");
        QVERIFY(!OverviewEditor::itemFromDetail(peer));
        editor->edit(peer);
        QVERIFY(waitUntil([this] { return expert().editingItem().has_value(); }));
        QCOMPARE(expert().editingItem()->value("preshared-key"), QStringLiteral("c2VjcmV0LXBzaw=="));
        // Nothing changed, nothing to send: the mask never reaches a command.
        QVERIFY(!expert().pendingCommand());
    }

    void aVanishedItemSaysSo()
    {
        router->menus["/interface vlan"] = {};
        editor->edit(node("Interfaces:vlan10"));
        QVERIFY(waitUntil([this] { return !editor->isReadingItem(); }));
        QVERIFY(!expert().editingItem());
        QCOMPARE(editor->error(),
                 std::optional<QString>("Diesen Eintrag gibt es auf dem Router nicht mehr. Aktualisiere die Übersicht."));
        router->failingMenus.insert("/interface vlan", RouterOSError::invalidResponse("weg"));
        editor->edit(node("Interfaces:vlan10"));
        QVERIFY(waitUntil([this] { return !editor->isReadingItem(); }));
        QCOMPARE(editor->error(), std::optional<QString>("Unerwartete Antwort vom Router: weg"));
        editor->edit(node("IP-Adressen:192.168.88.1/24"));
        QVERIFY(!editor->error());
    }

    // Reading the item and the error are announced each by its own signal.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("nodeID");
        QTest::addColumn<bool>("vanished");
        QTest::addColumn<bool>("errorBefore");
        QTest::addColumn<bool>("errorAnnounced");
        QTest::newRow("an item from its rows") << QStringLiteral("IP-Adressen:192.168.88.1/24") << false << false << false;
        QTest::newRow("an item read first") << QStringLiteral("Interfaces:vlan10") << false << false << false;
        QTest::newRow("a vanished item") << QStringLiteral("Interfaces:vlan10") << true << false << true;
        QTest::newRow("an item after an error") << QStringLiteral("IP-Adressen:192.168.88.1/24") << false << true << true;
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, nodeID);
        QFETCH(bool, vanished);
        QFETCH(bool, errorBefore);
        QFETCH(bool, errorAnnounced);
        if (errorBefore) {
            router->menus["/interface vlan"] = {};
            editor->edit(node("Interfaces:vlan10"));
            QVERIFY(waitUntil([this] { return !editor->isReadingItem(); }));
            QVERIFY(editor->error());
        }
        if (vanished)
            router->menus["/interface vlan"] = {};
        const QSignalSpy reading(editor.get(), &OverviewEditor::readingChanged);
        const QSignalSpy error(editor.get(), &OverviewEditor::errorChanged);
        editor->edit(node(nodeID));
        QVERIFY(waitUntil([this] { return !editor->isReadingItem(); }));
        QVERIFY(!reading.isEmpty());
        QCOMPARE(!error.isEmpty(), errorAnnounced);
        QCOMPARE(editor->error().has_value(), vanished);
        expert().cancelEditing();
    }

    void nodesWithoutTargetOpenNothing()
    {
        editor->edit(node("Firewall & NAT:addrlist:bad"));
        QVERIFY(!expert().editingItem());
        QVERIFY(router->log.isEmpty());
    }

    void everyCloseIsAnnouncedOnce()
    {
        QSignalSpy closed(editor.get(), &OverviewEditor::editingClosed);
        editor->edit(node("IP-Adressen:192.168.88.1/24"));
        expert().cancelEditing();
        expert().cancelEditing(); // already closed
        QCOMPARE(closed.size(), 1);
        QVERIFY(router->applied.isEmpty());

        // A successful save closes it too.
        service->sessionBackup().noteManualBackup();
        editor->edit(node("IP-Adressen:192.168.88.1/24"));
        expert().setFormValue("address", "192.168.88.2/24");
        QVERIFY(expert().pendingCommand());
        awaitValue(expert().saveEditingItem());
        QVERIFY2(!expert().applyError(), qPrintable(expert().applyError().value_or(QString())));
        QCOMPARE(closed.size(), 2);
        QCOMPARE(router->applied.size(), 1);

        // A failed save keeps it open.
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("nein"); };
        editor->edit(node("IP-Adressen:192.168.88.1/24"));
        expert().setFormValue("address", "192.168.88.3/24");
        awaitValue(expert().saveEditingItem());
        QVERIFY(expert().applyError());
        QVERIFY(expert().editingItem());
        QCOMPARE(closed.size(), 2);
    }
};

KESTRUNE_TEST_MAIN(TestOverviewEditor)
#include "tst_OverviewEditor.moc"
