#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

using Response = TestHttpsServer::Response;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

const RouterOSMenuSchema &catalogued(const char *path)
{
    return *RouterOSSchemaCatalog::schema(QString::fromLatin1(path));
}

QJsonObject bodyOf(const TestHttpsServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

// Expert mode against the real REST server and the real sshd on loopback.
class TestExpertViewModelRouter : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    SSHTestServer sshd;
    std::unique_ptr<TestHttpsServer> server;
    std::unique_ptr<ConnectionService> service;
    ExpertViewModel::Owner viewModel;

    QList<TestHttpsServer::Request> writes() const
    {
        QList<TestHttpsServer::Request> result;
        for (const TestHttpsServer::Request &request : server->requests()) {
            if (request.method != "GET")
                result.append(request);
        }
        return result;
    }

    QList<QByteArray> lines() const
    {
        QList<QByteArray> result;
        for (const TestHttpsServer::Request &request : server->requests())
            result.append(request.method + ' ' + request.target);
        return result;
    }

    void openAndWait(const RouterOSMenuSchema &schema)
    {
        viewModel->open(schema);
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
        QTest::qWait(50); // pick lists follow the items
    }

    void saveAndCheck()
    {
        awaitValue(viewModel->saveEditingItem());
        QVERIFY2(!viewModel->applyError(), qPrintable(viewModel->applyError().value_or(QString())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(sshd);
    }

    void init()
    {
        QSettings().clear();
        sshd.reset();
        sshd.trustHostKey();
        server = std::make_unique<TestHttpsServer>();
        QVERIFY(server->listen());
        server->on("GET", "/rest/system/resource",
                   Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
        server->on("GET", "/rest/interface",
                   Response::json(q("[{'.id':'*1','name':'ether2','type':'ether','running':'true','disabled':'false'}]")));
        server->on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true','serial-number':'HE1'}")));
        server->on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
        server->on("GET", "/rest/ip/address",
                   Response::json(q("[{'.id':'*3','address':'10.0.0.1/24','interface':'ether2','disabled':'false','comment':'x'}]")));
        server->on("GET", "/rest/interface/bridge/port", Response::json("[]"));
        server->on("GET", "/rest/ip/dhcp-client", Response::json("[]"));
        server->on("GET", "/rest/interface/pppoe-client", Response::json("[]"));
        server->setHandler([](const TestHttpsServer::Request &request) {
            if (request.method == "PUT")
                return Response::json(q("{'.id':'*9'}"));
            if (request.method == "PATCH" || request.method == "POST")
                return Response::json("{}");
            if (request.method == "DELETE")
                return Response::empty(204);
            return Response::empty(404);
        });
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), server->fingerprint());

        activity.setActive(false);
        service = testConnectionService(clock, activity);
        RouterOSCredentials credentials = sshd.credentials();
        credentials.httpsPort = server->port();
        awaitValue(service->connect(credentials));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        service->sessionBackup().noteManualBackup(); // these tests are about the writes, not the backup
        viewModel = ExpertViewModel::make(service.get());
        openAndWait(catalogued("/ip address"));
        server->clearRequests();
    }

    void cleanup()
    {
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
        server.reset();
    }

    void newItemIsOnePut()
    {
        viewModel->startNewItem();
        viewModel->setFormValue("address", "10.0.0.1/24");
        viewModel->setFormValue("interface", "ether2");
        QCOMPARE(viewModel->pendingCommand()->cliLine(),
                 QStringLiteral("/ip address add address=\"10.0.0.1/24\" disabled=\"no\" interface=\"ether2\""));
        QCOMPARE(viewModel->pendingCommand()->summary(), QStringLiteral("Neu anlegen unter /ip address"));
        saveAndCheck();
        QCOMPARE(writes().size(), 1);
        QCOMPARE(writes().first().method, QByteArray("PUT"));
        QCOMPARE(writes().first().target, QByteArray("/rest/ip/address"));
        QCOMPARE(bodyOf(writes().first()),
                 QJsonObject({{"address", "10.0.0.1/24"}, {"disabled", "no"}, {"interface", "ether2"}}));
        QCOMPARE(lines().mid(1, 1), QList<QByteArray>{"GET /rest/ip/address"}); // the list reloads
    }

    void changedCommentIsGetThenPatch()
    {
        viewModel->startEditing(viewModel->items().first());
        QVERIFY(!viewModel->pendingCommand());
        QUuid comment;
        for (const auto &row : viewModel->extraFields()) {
            if (row.key == "comment")
                comment = row.id;
        }
        viewModel->setExtraFieldValue(comment, "y");
        QCOMPARE(viewModel->pendingCommand()->cliLine(), QStringLiteral("/ip address set [find .id=\"*3\"] comment=\"y\""));
        saveAndCheck();
        QCOMPARE(lines().first(2), (QList<QByteArray>{"GET /rest/ip/address", "PATCH /rest/ip/address/*3"}));
        QCOMPARE(bodyOf(writes().first()), QJsonObject({{"comment", "y"}}));
        QCOMPARE(writes().size(), 1);
    }

    void removalIsDelete()
    {
        awaitValue(viewModel->confirmRemoval(viewModel->items().first()));
        QVERIFY(!viewModel->applyError());
        QCOMPARE(lines().first(2), (QList<QByteArray>{"GET /rest/ip/address", "DELETE /rest/ip/address/*3"}));
        QCOMPARE(writes().size(), 1);
    }

    void singletonIsPostSet()
    {
        openAndWait(catalogued("/system identity"));
        QCOMPARE(viewModel->items().first().id, QStringLiteral("singleton"));
        viewModel->startEditing(viewModel->items().first());
        viewModel->setFormValue("name", "r1");
        QCOMPARE(viewModel->pendingCommand()->cliLine(), QStringLiteral("/system identity set name=\"r1\""));
        server->clearRequests();
        saveAndCheck();
        QCOMPARE(writes().size(), 1);
        QCOMPARE(writes().first().method + ' ' + writes().first().target, QByteArray("POST /rest/system/identity/set"));
        QCOMPARE(bodyOf(writes().first()), QJsonObject({{"name", "r1"}}));
    }

    void sshOnlyMenuGoesToTheCommandLine()
    {
        server->on("GET", "/rest/system/routerboard/mode-button", Response::json(q("{'enabled':'false'}")));
        openAndWait(catalogued("/system routerboard mode-button"));
        viewModel->startEditing(viewModel->items().first());
        viewModel->setFormValue("enabled", "yes");
        server->clearRequests();
        saveAndCheck();
        QCOMPARE(sshd.commands(), QStringList{"/system routerboard mode-button set enabled=\"yes\""});
        QVERIFY(writes().isEmpty());
    }

    void sshSetOfAVanishedItemFails()
    {
        server->on("GET", "/rest/ip/pool", Response::json(q("[{'.id':'*4','name':'p','ranges':'10.0.0.10-10.0.0.20'}]")));
        RouterOSMenuSchema pools = catalogued("/ip pool");
        pools.writesRequireSSH = true;
        openAndWait(pools);
        viewModel->startEditing(viewModel->items().first());
        viewModel->setFormValue("name", "q");
        const QString count = QStringLiteral(":put [:len [/ip pool find .id=\"*4\"]]");
        sshd.setAnswer(count, SSHTestAnswer::output("0\r\n"));
        awaitValue(viewModel->saveEditingItem());
        QCOMPARE(*viewModel->applyError(),
                 RouterOSError::invalidResponse("Kein Eintrag mit .id=*4 unter /ip pool gefunden").errorDescription());
        QVERIFY(viewModel->editingItem());
        QCOMPARE(sshd.commands(), QStringList{count});
    }
};

KESTRUNE_TEST_MAIN(TestExpertViewModelRouter)
#include "tst_ExpertViewModelRouter.moc"
