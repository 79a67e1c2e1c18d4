#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RestTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSettings>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <memory>

Q_DECLARE_METATYPE(RouterOSCommand)

using Response = TestHttpsServer::Response;
using Kind = RouterOSError::Kind;

namespace {

const QByteArray resourceBody =
    "{\"board-name\":\"hAP ax2\",\"version\":\"7.15 (stable)\",\"architecture-name\":\"arm64\",\"uptime\":\"1d2h3m\"}";

// Runs a task in the background and remembers how it ended.
template<typename T>
struct Running
{
    bool finished = false;
    std::exception_ptr failure;
    QCoro::Task<void> runner;

    explicit Running(QCoro::Task<T> task)
        : runner([](QCoro::Task<T> inner, Running *self) -> QCoro::Task<void> {
              try {
                  co_await inner;
              } catch (...) {
                  self->failure = std::current_exception();
              }
              self->finished = true;
          }(std::move(task), this))
    {
    }
};

RouterOSError routerError(std::exception_ptr failure)
{
    const auto error = exceptionAs<RouterOSError>(failure);
    if (!error)
        return RouterOSError::invalidResponse(QStringLiteral("<no RouterOSError>"));
    return *error;
}

// JSON written with single quotes, which keeps the test readable.
QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

template<typename T>
QCoro::Task<void> discardResult(QCoro::Task<T> task)
{
    co_await task;
}

QJsonObject jsonObject(const QByteArray &body) { return QJsonDocument::fromJson(body).object(); }

// A manual clock whose time can also move on without waking a sleeper, as
// it does while the thread that would wake it is busy.
class StallingClock : public ManualClock
{
public:
    std::chrono::milliseconds now() const override { return ManualClock::now() + std::chrono::milliseconds(m_stalled); }
    void stall(std::chrono::milliseconds by) { m_stalled += by.count(); }

private:
    std::atomic<qint64> m_stalled = 0;
};

} // namespace

class TestRestTransport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHttpsServer> server;

    RouterOSCredentials credentials(const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"),
                                   server->port(), 22};
    }

    static FingerprintTrustStore trustStore()
    {
        return FingerprintTrustStore(FingerprintTrustStore::certificateKey);
    }

    void trustServer(const QString &host = QStringLiteral("127.0.0.1"))
    {
        trustStore().trust(host, server->fingerprint());
    }

    std::unique_ptr<RestTransport> transport(Clock &clock = Clock::steady())
    {
        return std::make_unique<RestTransport>(credentials(), trustStore(), clock);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        server = std::make_unique<TestHttpsServer>();
        QVERIFY(server->listen());
        server->on("GET", "/rest/system/resource", Response::json(resourceBody));
    }

    void cleanup() { server.reset(); }

    void connectSendsOneAuthenticatedGet()
    {
        trustServer();
        auto rest = transport();
        QVERIFY(!awaitFailure(rest->connect()));

        const auto requests = server->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        QCOMPARE(requests[0].target, QByteArray("/rest/system/resource"));
        QCOMPARE(requests[0].header("Authorization"), QByteArray("Basic YWRtaW46cHc="));
        QVERIFY(requests[0].body.isEmpty());
        QVERIFY(!requests[0].headers.contains("content-type"));
        QVERIFY(!requests[0].headers.contains("cookie"));
    }

    void deviceInfoIsRead()
    {
        trustServer();
        auto rest = transport();
        const RouterDeviceInfo info = QCoro::waitFor(rest->fetchDeviceInfo());
        QCOMPARE(info, (RouterDeviceInfo{"hAP ax2", "7.15 (stable)", "arm64", "1d2h3m"}));

        server->on("GET", "/rest/system/resource",
                   Response::json(q("{'board-name':'x','version':'7','architecture-name':'a','uptime':5}")));
        QCOMPARE(QCoro::waitFor(rest->fetchDeviceInfo()).uptime, QStringLiteral("-"));
    }

    // The record alone in a list, as the router's manual shows it, is the
    // record; any other list is not.
    void deviceInfoInAListOfOne_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("read");
        QTest::newRow("one record") << "[" + resourceBody + "]" << true;
        QTest::newRow("with blanks") << "\r\n[ " + resourceBody + " ]\r\n" << true;
        QTest::newRow("two records") << "[" + resourceBody + "," + resourceBody + "]" << false;
        QTest::newRow("empty list") << QByteArray("[]") << false;
        QTest::newRow("a text") << QByteArray("[\"x\"]") << false;
    }
    void deviceInfoInAListOfOne()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, read);
        server->on("GET", "/rest/system/resource", Response::json(body));
        trustServer();
        auto rest = transport();
        const std::exception_ptr failure = awaitFailure(rest->connect());
        if (!read) {
            QCOMPARE(routerError(failure), RouterOSError::invalidResponse("system/resource"));
            return;
        }
        QVERIFY(!failure);
        const RouterDeviceInfo info = QCoro::waitFor(rest->fetchDeviceInfo());
        QCOMPARE(info, (RouterDeviceInfo{"hAP ax2", "7.15 (stable)", "arm64", "1d2h3m"}));
    }

    void untrustedCertificateSendsNothing()
    {
        auto rest = transport();
        const RouterOSError error = routerError(awaitFailure(rest->connect()));
        QCOMPARE(error, RouterOSError::untrustedCertificate(server->fingerprint()));
        QCOMPARE(rest->lastRejectedFingerprint().value_or(QString()), server->fingerprint());
        QVERIFY(server->handshakesStarted() >= 1);
        QCOMPARE(server->bytesReceived(), 0);
        QVERIFY(server->requests().isEmpty());

        trustServer();
        QVERIFY(!awaitFailure(rest->connect()));
        QCOMPARE(server->requests().size(), 1);
        QVERIFY(!rest->lastRejectedFingerprint());
    }

    void pinOfAnotherHostDoesNotCount()
    {
        trustServer(QStringLiteral("localhost"));
        auto rest = transport();
        QCOMPARE(routerError(awaitFailure(rest->connect())).kind(), Kind::untrustedCertificate);
        QVERIFY(server->requests().isEmpty());
    }

    void validChainStillNeedsThePin()
    {
        const TestCertificate authority = TestCertificate::authority();
        const TestCertificate leaf = TestCertificate::issuedBy(authority);
        server->replaceIdentity(leaf);
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration withAuthority = original;
        withAuthority.addCaCertificate(authority.certificate);
        QSslConfiguration::setDefaultConfiguration(withAuthority);
        const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });
        // The chain really validates for this address.
        QVERIFY(QSslCertificate::verify({leaf.certificate, authority.certificate},
                                        QStringLiteral("127.0.0.1"))
                    .isEmpty());

        auto rest = transport();
        QCOMPARE(routerError(awaitFailure(rest->connect())),
                 RouterOSError::untrustedCertificate(leaf.fingerprint()));
        QVERIFY(server->connectionsEncrypted() >= 1 || server->handshakesStarted() >= 1);
        QCOMPARE(server->bytesReceived(), 0);
        QVERIFY(server->requests().isEmpty());

        trustStore().trust(QStringLiteral("127.0.0.1"), leaf.fingerprint());
        QVERIFY(!awaitFailure(rest->connect()));
        QCOMPARE(server->requests().size(), 1);
    }

    void changedCertificateIsRefusedUntilTrusted()
    {
        trustServer();
        auto rest = transport();
        QVERIFY(!awaitFailure(rest->connect()));

        const TestCertificate replacement = TestCertificate::selfSigned();
        server->replaceIdentity(replacement);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QCOMPARE(routerError(awaitFailure(rest->fetchDeviceInfo())),
                     RouterOSError::untrustedCertificate(replacement.fingerprint()));
        }
        QCOMPARE(server->requests().size(), 1);

        trustStore().trust(QStringLiteral("127.0.0.1"), replacement.fingerprint());
        QVERIFY(!awaitFailure(rest->fetchDeviceInfo()));
        QCOMPARE(server->requests().size(), 2);
    }

    void connectionKeptAliveNeedsTheCurrentPin()
    {
        trustServer();
        auto rest = transport();
        QVERIFY(!awaitFailure(rest->connect()));
        trustStore().trust(QStringLiteral("127.0.0.1"), TestCertificate::selfSigned().fingerprint());
        QCOMPARE(routerError(awaitFailure(rest->connect())),
                 RouterOSError::untrustedCertificate(server->fingerprint()));
        QCOMPARE(server->requests().size(), 1);
    }

    void httpErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");

        QTest::newRow("401") << 401 << QByteArray(q("{'error':401,'message':'Unauthorized'}"))
                             << int(Kind::authenticationFailed)
                             << "Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.";
        QTest::newRow("401 without body") << 401 << QByteArray() << int(Kind::authenticationFailed)
                                          << "Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.";
        QTest::newRow("400 with detail")
            << 400 << QByteArray(q("{'error':400,'message':'Bad Request','detail':'no such item'}"))
            << int(Kind::invalidResponse)
            << "Unerwartete Antwort vom Router: HTTP 400: no such item";
        QTest::newRow("500 empty") << 500 << QByteArray() << int(Kind::invalidResponse)
                                   << "Unerwartete Antwort vom Router: HTTP 500";
        QTest::newRow("detail not text") << 404 << QByteArray(q("{'detail':7}"))
                                         << int(Kind::invalidResponse)
                                         << "Unerwartete Antwort vom Router: HTTP 404";
        QTest::newRow("body not JSON") << 400 << QByteArray("<html>bad</html>")
                                       << int(Kind::invalidResponse)
                                       << "Unerwartete Antwort vom Router: HTTP 400";
    }

    void httpErrors()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, description);
        server->on("GET", "/rest/system/resource", Response::json(body, status));
        trustServer();
        auto rest = transport();
        const RouterOSError error = routerError(awaitFailure(rest->connect()));
        QCOMPARE(int(error.kind()), kind);
        QCOMPARE(error.errorDescription(), description);
    }

    void redirectIsNotFollowed()
    {
        Response redirect = Response::empty(302);
        redirect.withHeader("Location", "/rest/system/other");
        server->on("GET", "/rest/system/resource", redirect);
        server->on("GET", "/rest/system/other", Response::json(resourceBody));
        trustServer();
        auto rest = transport();
        QCOMPARE(routerError(awaitFailure(rest->connect())).errorDescription(),
                 QStringLiteral("Unerwartete Antwort vom Router: HTTP 302"));
        QCOMPARE(server->requests().size(), 1);
    }

    void noCookiesNoCacheNoProxy()
    {
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        const QNetworkProxy original = QNetworkProxy::applicationProxy();
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
        const auto restore = qScopeGuard([&] { QNetworkProxy::setApplicationProxy(original); });

        Response identity = Response::json(q("{'name':'gw'}"));
        identity.withHeader("Set-Cookie", "session=secret; Path=/");
        identity.withHeader("Cache-Control", "max-age=3600");
        identity.withHeader("ETag", "\"v1\"");
        server->on("GET", "/rest/system/identity", identity);
        trustServer();
        auto rest = transport();
        for (int round = 0; round < 2; ++round)
            QCOMPARE(QCoro::waitFor(rest->fetchMenuItems(QStringLiteral("/system identity"))).size(), 1);

        const auto requests = server->requests();
        QCOMPARE(requests.size(), 2);
        for (const auto &request : requests) {
            QVERIFY(!request.headers.contains("cookie"));
            QVERIFY(!request.headers.contains("if-none-match"));
        }
        QVERIFY(!proxy.hasPendingConnections());
    }

    void singleObjectIsOneItem()
    {
        server->on("GET", "/rest/system/identity", Response::json(q("{'name':'gw'}")));
        trustServer();
        auto rest = transport();
        const auto items = QCoro::waitFor(rest->fetchMenuItems(QStringLiteral("/system identity")));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].id, QStringLiteral("singleton"));
        QCOMPARE(items[0].toMap(), (QMap<QString, QString>{{"name", "gw"}}));
    }

    void menuItemsKeepOrderAndTextValues()
    {
        server->on("GET", "/rest/ip/firewall/filter",
                   Response::json(q("[{'.id':'*1F','chain':'input','disabled':'false'}, {'.id':'*FFFFFFFA','bytes':1234,'dynamic':true,'comment':'LAN side \\\"main\\\" = primary'}, {'chain':'forward','.id':''}]")));
        trustServer();
        auto rest = transport();
        const auto items = QCoro::waitFor(rest->fetchMenuItems(QStringLiteral("/ip firewall filter")));
        QCOMPARE(server->requests().value(0).target, QByteArray("/rest/ip/firewall/filter"));
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].id, QStringLiteral("*1F"));
        QCOMPARE(items[0].toMap(), (QMap<QString, QString>{{"chain", "input"}, {"disabled", "false"}}));
        QCOMPARE(items[1].id, QStringLiteral("*FFFFFFFA"));
        QCOMPARE(items[1].value("bytes"), QStringLiteral("1234"));
        QCOMPARE(items[1].value("dynamic"), QStringLiteral("true"));
        QCOMPARE(items[1].value("comment"), QStringLiteral("LAN side \"main\" = primary"));
        QCOMPARE(items[2].id, QStringLiteral("singleton"));
        QVERIFY(!items[2].contains(".id"));
    }

    // A long listing arrives in many pieces and is read as it comes; a later
    // item of another form, or a broken end, still gives what the whole
    // reply says.
    void longListingsReadAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<QString>("lastBytes");
        QTest::addColumn<bool>("readable");
        QTest::newRow("usual form") << q(",{'.id':'*LAST','bytes':'7'}]") << "7" << true;
        QTest::newRow("number in the last item") << q(",{'.id':'*LAST','bytes':7}]") << "7" << true;
        QTest::newRow("trailing comma") << q(",{'.id':'*LAST','bytes':'7'},]") << "" << false;
        QTest::newRow("cut short") << q(",{'.id':'*LAST','bytes':'7'") << "" << false;
    }

    void longListingsReadAsTheyCome()
    {
        QFETCH(QByteArray, last);
        QFETCH(QString, lastBytes);
        QFETCH(bool, readable);
        constexpr int count = 20000;
        QByteArray body = "[";
        for (int i = 0; i < count; ++i) {
            body += (i ? "," : "") + q("{'.id':'*") + QByteArray::number(i, 16)
                    + q("','address':'10.0.0.1','comment':'entry \\u00e4 ") + QByteArray::number(i) + q("'}");
        }
        body += last;
        server->on("GET", "/rest/ip/pool", Response::json(body));
        trustServer();
        auto rest = transport();
        if (!readable) {
            QCOMPARE(routerError(awaitFailure(rest->fetchMenuItems(QStringLiteral("/ip pool")))),
                     RouterOSError::invalidResponse(QStringLiteral("ip/pool")));
            return;
        }
        RouterOSMenuItemList items;
        QVERIFY_THROWS_NO_EXCEPTION(items = awaitValue(rest->fetchMenuItems(QStringLiteral("/ip pool"))));
        QCOMPARE(items.size(), count + 1);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(items[i].id, QStringLiteral("*") + QString::number(i, 16));
            QCOMPARE(items[i].toMap(), (QMap<QString, QString>{
                                           {"address", "10.0.0.1"},
                                           {"comment", QStringLiteral("entry \u00e4 ") + QString::number(i)}}));
        }
        QCOMPARE(items[count].id, QStringLiteral("*LAST"));
        QCOMPARE(items[count].toMap(), (QMap<QString, QString>{{"bytes", lastBytes}}));
    }

    void interfacesAndRuleCounts()
    {
        server->on("GET", "/rest/interface",
                   Response::json(q("[{'name':'ether1','type':'ether','running':'true','disabled':'false','mac-address':'48:A9:8A:00:00:01'}, {'type':'ether'}, {'name':'br lan','type':'bridge','running':'yes','disabled':'true'}]")));
        server->on("GET", "/rest/ip/firewall/filter", Response::json(q("[{},{},{}]")));
        server->on("GET", "/rest/ip/firewall/nat", Response::json(q("[{}]")));
        trustServer();
        auto rest = transport();

        const auto interfaces = QCoro::waitFor(rest->fetchInterfaces());
        QCOMPARE(interfaces.size(), 2);
        QCOMPARE(interfaces[0], (NetworkInterface{"ether1", "ether", true, false, QStringLiteral("48:A9:8A:00:00:01")}));
        QCOMPARE(interfaces[1], (NetworkInterface{"br lan", "bridge", false, true, std::nullopt}));

        server->clearRequests();
        QCOMPARE(QCoro::waitFor(rest->fetchFirewallRuleCounts()), (FirewallRuleCounts{3, 1}));
        const auto requests = server->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].target, QByteArray("/rest/ip/firewall/filter"));
        QCOMPARE(requests[1].target, QByteArray("/rest/ip/firewall/nat"));
    }

    void unreadableReplies_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");

        QTest::newRow("resource not JSON") << "deviceInfo" << QByteArray("/rest/system/resource")
                                           << QByteArray("not json") << "system/resource";
        QTest::newRow("resource lacks board")
            << "deviceInfo" << QByteArray("/rest/system/resource")
            << QByteArray(q("{'version':'7','architecture-name':'arm64'}")) << "system/resource";
        QTest::newRow("resource is a list") << "deviceInfo" << QByteArray("/rest/system/resource")
                                            << QByteArray("[]") << "system/resource";
        QTest::newRow("interfaces as object") << "interfaces" << QByteArray("/rest/interface")
                                              << QByteArray(q("{'name':'ether1'}")) << "interface";
        QTest::newRow("interfaces not JSON") << "interfaces" << QByteArray("/rest/interface")
                                             << QByteArray("<html/>") << "interface";
        QTest::newRow("nat as object") << "counts" << QByteArray("/rest/ip/firewall/nat")
                                       << QByteArray("{}") << "ip/firewall/nat";
        QTest::newRow("menu not JSON") << "menu" << QByteArray("/rest/ip/pool")
                                       << QByteArray("not json") << "ip/pool";
        QTest::newRow("menu list of texts") << "menu" << QByteArray("/rest/ip/pool")
                                            << QByteArray(q("['a','b']")) << "ip/pool";
    }

    void unreadableReplies()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        server->on("GET", "/rest/ip/firewall/filter", Response::json("[]"));
        server->on("GET", target, Response::json(body));
        trustServer();
        auto rest = transport();
        std::exception_ptr failure;
        if (operation == QLatin1String("deviceInfo"))
            failure = awaitFailure(rest->fetchDeviceInfo());
        else if (operation == QLatin1String("interfaces"))
            failure = awaitFailure(rest->fetchInterfaces());
        else if (operation == QLatin1String("counts"))
            failure = awaitFailure(rest->fetchFirewallRuleCounts());
        else
            failure = awaitFailure(rest->fetchMenuItems(QStringLiteral("/ip pool")));
        QCOMPARE(routerError(failure), RouterOSError::invalidResponse(path));
    }

    // A 2xx status is no success until the whole body is in.
    void cutShortReplyFails_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("menu") << "menu";
        QTest::newRow("field values") << "fieldValues";
        QTest::newRow("write") << "write";
    }
    void cutShortReplyFails()
    {
        QFETCH(QString, operation);
        // A whole list in the part that arrived: only the announced length tells it was cut.
        server->on("GET", "/rest/ip/pool", Response::cutShort(q("[{'.id':'*1','name':'a'}]"), 4000));
        server->on("PUT", "/rest/ip/pool", Response::cutShort("{}", 4000));
        trustServer();
        auto rest = transport();
        std::exception_ptr failure;
        if (operation == QLatin1String("menu"))
            failure = awaitFailure(rest->fetchMenuItems(QStringLiteral("/ip pool")));
        else if (operation == QLatin1String("fieldValues"))
            failure = awaitFailure(rest->fetchFieldValues(QStringLiteral("/ip pool"), QStringLiteral("name"),
                                                          QStringLiteral("a"), QStringLiteral(".id")));
        else
            failure = awaitFailure(rest->apply(RouterOSCommand(QStringLiteral("/ip pool"), RouterOSCommand::Operation::add(),
                                                               {{QStringLiteral("name"), QStringLiteral("a")}}, QStringLiteral("Pool"))));
        const RouterOSError error = routerError(failure);
        QCOMPARE(error.kind(), RouterOSError::Kind::transportUnavailable);
        QVERIFY2(error.errorDescription().startsWith(QStringLiteral("REST-Verbindung fehlgeschlagen: ")),
                 qPrintable(error.errorDescription()));
    }

    void oversizedReplyFails_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QByteArray>("body");
        const qsizetype size = RouterOSTransport::maximumReplyBytes + 1;
        QTest::newRow("announced length") << true << QByteArray("[");
        QTest::newRow("without a length") << false << QByteArray(size, ' ');
        // Read and dropped while it arrives: the bytes count, not what is kept.
        const QByteArray item = R"({"name":"pool1","ranges":"192.168.88.10-192.168.88.254"},)";
        QTest::newRow("listing without a length") << false << ("[" + item.repeated(size / item.size() + 1));
    }
    void oversizedReplyFails()
    {
        QFETCH(bool, announced);
        QFETCH(QByteArray, body);
        Response huge = Response::json(body);
        huge.contentLength = announced ? RouterOSTransport::maximumReplyBytes + 1 : -1;
        server->on("GET", "/rest/ip/pool", huge);
        trustServer();
        // No time limit: 64 MB take a while on a loaded machine.
        ManualClock clock;
        auto rest = transport(clock);
        QCOMPARE(routerError(awaitFailure(rest->fetchMenuItems(QStringLiteral("/ip pool")))),
                 RouterOSError::invalidResponse(RouterOSTransport::replyTooLargeText()));
    }

    void readsTakeOnlyPlainMenuPaths_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::newRow("parent folder") << "/ip/../../system";
        QTest::newRow("query") << "/ip address?x=1";
        QTest::newRow("empty") << "";
        QTest::newRow("encoded") << "/ip %2e%2e";
    }
    void readsTakeOnlyPlainMenuPaths()
    {
        QFETCH(QString, menuPath);
        trustServer();
        auto rest = transport();
        for (int read = 0; read < 2; ++read) {
            const std::exception_ptr failure =
                read == 0 ? awaitFailure(rest->fetchMenuItems(menuPath))
                          : awaitFailure(rest->fetchFieldValues(menuPath, QStringLiteral("name"), QStringLiteral("a"),
                                                                QStringLiteral(".id")));
            QCOMPARE(routerError(failure).kind(), RouterOSError::Kind::invalidResponse);
            QVERIFY(!routerError(failure).payload().startsWith(u'<'));
        }
        QVERIFY(server->requests().isEmpty());
    }

    void fieldValues_data()
    {
        QTest::addColumn<QString>("whereField");
        QTest::addColumn<QString>("whereValue");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("yes matches true, yes and a boolean") << "disabled" << "yes" << QStringList{"a", "b", "e"};
        QTest::newRow("true likewise") << "disabled" << "TRUE" << QStringList{"a", "b", "e"};
        QTest::newRow("false includes missing flags") << "disabled" << "false" << QStringList{"c", "d", "f"};
        QTest::newRow("no likewise") << "disabled" << "no" << QStringList{"c", "d", "f"};
        QTest::newRow("plain value exact") << "interface" << "ether1" << QStringList{"a"};
        QTest::newRow("letter case counts") << "interface" << "Ether1" << QStringList{};
        QTest::newRow("nothing matches") << "interface" << "ether9" << QStringList{};
    }

    void fieldValues()
    {
        QFETCH(QString, whereField);
        QFETCH(QString, whereValue);
        QFETCH(QStringList, expected);
        server->on("GET", "/rest/ip/address",
                   Response::json(q("[{'name':'a','disabled':'true','interface':'ether1'}, {'name':'b','disabled':'yes'}, {'name':'c','disabled':'false'}, {'name':'d'}, {'name':'e','disabled':true}, {'name':'f','disabled':false}, {'disabled':'true'}]")));
        trustServer();
        auto rest = transport();
        const QSet<QString> values = QCoro::waitFor(rest->fetchFieldValues(
            QStringLiteral("/ip address"), whereField, whereValue, QStringLiteral("name")));
        QCOMPARE(values, QSet<QString>(expected.begin(), expected.end()));
    }

    void fieldValuesOfUnreadableReplyAreEmpty()
    {
        server->on("GET", "/rest/ip/address", Response::json("no json"));
        trustServer();
        auto rest = transport();
        QVERIFY(QCoro::waitFor(rest->fetchFieldValues(QStringLiteral("/ip address"), "a", "b", "c")).isEmpty());
    }

    void applyMapping_data()
    {
        using Operation = RouterOSCommand::Operation;
        QTest::addColumn<RouterOSCommand>("command");
        QTest::addColumn<QList<QByteArray>>("expected"); // "METHOD target body" per request

        QTest::newRow("set by match")
            << RouterOSCommand("/ip pool", Operation::set("name", "P"), {{"ranges", "10.0.0.10-10.0.0.20"}}, "s")
            << QList<QByteArray>{"GET /rest/ip/pool", q("PATCH /rest/ip/pool/*2 {'ranges':'10.0.0.10-10.0.0.20'}")};
        QTest::newRow("set without items")
            << RouterOSCommand("/system identity", Operation::set("", ""), {{"name", "gw"}}, "s")
            << QList<QByteArray>{q("POST /rest/system/identity/set {'name':'gw'}")};
        QTest::newRow("remove")
            << RouterOSCommand("/ip pool", Operation::remove("name", "P"), {}, "s")
            << QList<QByteArray>{"GET /rest/ip/pool", "DELETE /rest/ip/pool/*2"};
        QTest::newRow("action")
            << RouterOSCommand("/ip pool", Operation::action("renew", "name", "Q"), {}, "s")
            << QList<QByteArray>{"GET /rest/ip/pool", q("POST /rest/ip/pool/renew {'numbers':'*1'}")};
        QTest::newRow("run without arguments")
            << RouterOSCommand("/system", Operation::run("reboot"), {}, "s")
            << QList<QByteArray>{"POST /rest/system/reboot {}"};
        QTest::newRow("add")
            << RouterOSCommand("/ip address", Operation::add(),
                               {{"address", "192.168.88.1/24"}, {"interface", "br lan"}}, "s")
            << QList<QByteArray>{q("PUT /rest/ip/address {'address':'192.168.88.1/24','interface':'br lan'}")};
        QTest::newRow("id is one encoded segment")
            << RouterOSCommand("/ip pool", Operation::set("name", "slash"), {{"comment", "x"}}, "s")
            << QList<QByteArray>{"GET /rest/ip/pool", q("PATCH /rest/ip/pool/a%2Fb%3Fc {'comment':'x'}")};
    }

    void applyMapping()
    {
        QFETCH(RouterOSCommand, command);
        QFETCH(QList<QByteArray>, expected);
        server->on("GET", "/rest/ip/pool",
                   Response::json(q("[{'.id':'*1','name':'Q'},{'.id':'*2','name':'P'},{'.id':'*3','name':'P'}, {'.id':'a/b?c','name':'slash'}]")));
        server->setHandler([](const TestHttpsServer::Request &request) {
            return request.method == "GET" ? Response::json("[]") : Response::json("{}");
        });
        trustServer();
        auto rest = transport();
        QVERIFY(!awaitFailure(rest->apply(command)));

        const auto requests = server->requests();
        QCOMPARE(requests.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QList<QByteArray> parts = expected[i].split(' ');
            QCOMPARE(requests[i].method, parts[0]);
            QCOMPARE(requests[i].target, parts[1]);
            const QByteArray body = expected[i].mid(parts[0].size() + parts[1].size() + 2);
            if (body.isEmpty()) {
                QVERIFY(requests[i].body.isEmpty());
                QVERIFY(!requests[i].headers.contains("content-type"));
            } else {
                QCOMPARE(jsonObject(requests[i].body), jsonObject(body));
                QCOMPARE(requests[i].header("Content-Type"), QByteArray("application/json"));
            }
            QCOMPARE(requests[i].header("Authorization"), QByteArray("Basic YWRtaW46cHc="));
        }
    }

    void applyFailures_data()
    {
        using Operation = RouterOSCommand::Operation;
        QTest::addColumn<RouterOSCommand>("command");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("requestCount");

        QTest::newRow("match is exact")
            << RouterOSCommand("/ip pool", Operation::set("name", "yes"), {{"comment", "x"}}, "s")
            << "Unerwartete Antwort vom Router: Kein Eintrag mit name=yes unter ip/pool gefunden" << 1;
        QTest::newRow("match without id")
            << RouterOSCommand("/ip pool", Operation::remove("name", "noid"), {}, "s")
            << "Unerwartete Antwort vom Router: Eintrag unter ip/pool hat keine .id" << 1;
        QTest::newRow("dot-dot id")
            << RouterOSCommand("/ip pool", Operation::remove("name", "up"), {}, "s")
            << "Unerwartete Antwort vom Router: Eintrag unter ip/pool hat keine .id" << 1;
        QTest::newRow("router refuses")
            << RouterOSCommand("/ip pool", Operation::add(), {{"name", "P"}}, "s")
            << "Unerwartete Antwort vom Router: HTTP 400: failure: already have such name" << 1;
        QTest::newRow("menu word not plain")
            << RouterOSCommand("/ip pool;/system reboot", Operation::add(), {{"name", "P"}}, "s")
            << "Unerwartete Antwort vom Router: Kein gültiges RouterOS-Wort: \"/ip pool;/system reboot\"" << 0;
        QTest::newRow("key not plain")
            << RouterOSCommand("/ip pool", Operation::add(), {{"name=x", "P"}}, "s")
            << "Unerwartete Antwort vom Router: Kein gültiges RouterOS-Wort: \"name=x\"" << 0;
    }

    void applyFailures()
    {
        QFETCH(RouterOSCommand, command);
        QFETCH(QString, description);
        QFETCH(int, requestCount);
        server->on("GET", "/rest/ip/pool",
                   Response::json(q("[{'.id':'*1','name':'Yes'},{'name':'noid'},{'.id':'..','name':'up'}]")));
        server->on("PUT", "/rest/ip/pool",
                   Response::json(q("{'error':400,'detail':'failure: already have such name'}"), 400));
        trustServer();
        auto rest = transport();
        QCOMPARE(routerError(awaitFailure(rest->apply(command))).errorDescription(), description);
        QCOMPARE(server->requests().size(), requestCount);
    }

    void limits_data()
    {
        QTest::addColumn<bool>("isWrite");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<QString>("description");
        QTest::newRow("GET") << false << 5000
                             << "REST-Verbindung fehlgeschlagen: Zeitüberschreitung (5s) — Router antwortet nicht.";
        QTest::newRow("PATCH") << true << 30000
                               << "REST-Verbindung fehlgeschlagen: Zeitüberschreitung (30s) — Router antwortet nicht.";
    }

    void limits()
    {
        QFETCH(bool, isWrite);
        QFETCH(int, limitMs);
        QFETCH(QString, description);
        server->on("GET", "/rest/ip/pool", isWrite ? Response::json(q("[{'.id':'*2','name':'P'}]"))
                                                   : Response::silence());
        server->on("PATCH", "/rest/ip/pool/*2", Response::silence());
        trustServer();
        ManualClock clock;
        auto rest = transport(clock);
        const int expectedRequests = isWrite ? 2 : 1;
        const RouterOSCommand set("/ip pool", RouterOSCommand::Operation::set("name", "P"),
                                  {{"comment", "x"}}, "s");
        Running<void> call(isWrite ? rest->apply(set) : discardResult(rest->fetchMenuItems("/ip pool")));
        QVERIFY(waitUntil([&] {
            return server->requests().size() == expectedRequests && clock.pendingSleepCount() == 1;
        }));
        clock.advance(std::chrono::milliseconds(limitMs - 1));
        drainPostedEvents();
        QVERIFY(!call.finished);
        clock.advance(std::chrono::milliseconds(1));
        QVERIFY(waitUntil([&] { return call.finished; }));
        const RouterOSError error = routerError(call.failure);
        QCOMPARE(error.kind(), Kind::transportUnavailable);
        QCOMPARE(error.errorDescription(), description);
    }

    // The time a reply takes to read after its last byte counts against the
    // limit of the read: the clock passes the limit while the reply is on
    // its way, without the timer getting to run.
    void decodingCountsAgainstTheReadLimit_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("usual form") << q("[{'.id':'*1','name':'P'}]") << "P";
        QTest::newRow("general parser") << q("[{'.id':'*1','name':'P','size':5}]") << "P";
        QByteArray worker = "[";
        for (int i = 0; i < 8000; ++i)
            worker += q("{'.id':'*") + QByteArray::number(i) + q("','name':'pool") + QByteArray::number(i) + q("'},");
        worker.chop(1);
        QTest::newRow("long, on the worker") << worker + "]" << "pool0";
    }
    void decodingCountsAgainstTheReadLimit()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, firstName);
        StallingClock clock;
        server->setHandler([&clock, body](const TestHttpsServer::Request &) {
            clock.stall(RestTransport::readLimit);
            return Response::json(body);
        });
        trustServer();
        auto rest = transport(clock);
        const RouterOSError error = routerError(awaitFailure(rest->fetchMenuItems(QStringLiteral("/ip pool"))));
        QCOMPARE(error, RouterOSError::transportUnavailable(
                            "REST-Verbindung fehlgeschlagen: Zeitüberschreitung (5s) — Router antwortet nicht."));

        // Within the limit the same reply is read.
        server->setHandler([&clock, body](const TestHttpsServer::Request &) {
            clock.stall(RestTransport::readLimit - std::chrono::milliseconds(1));
            return Response::json(body);
        });
        const RouterOSMenuItemList items = QCoro::waitFor(rest->fetchMenuItems(QStringLiteral("/ip pool")));
        QCOMPARE(items.first().value("name"), firstName);
    }

    void refusedConnection()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        RestTransport rest(RouterOSCredentials{"127.0.0.1", "admin", "pw", port, 22}, trustStore());
        const RouterOSError error = routerError(awaitFailure(rest.connect()));
        QCOMPARE(error, RouterOSError::transportUnavailable(
                            "REST-Verbindung fehlgeschlagen: Verbindung abgelehnt."));
    }

    void ipv6Literal()
    {
        auto v6 = std::make_unique<TestHttpsServer>();
        if (!v6->listen(QHostAddress(QHostAddress::LocalHostIPv6)))
            QSKIP("no ::1 on this machine");
        v6->on("GET", "/rest/system/resource", Response::json(resourceBody));
        trustStore().trust(QStringLiteral("::1"), v6->fingerprint());
        RestTransport rest(RouterOSCredentials{"::1", "admin", "pw", v6->port(), 22}, trustStore());
        QVERIFY(!awaitFailure(rest.connect()));
        QCOMPARE(v6->requests().size(), 1);
        QCOMPARE(v6->requests()[0].target, QByteArray("/rest/system/resource"));
    }

    void invalidAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<qint64>("port");
        QTest::newRow("blank in host") << "router lan" << qint64(443);
        QTest::newRow("slash in host") << "127.0.0.1/x" << qint64(443);
        QTest::newRow("empty host") << "" << qint64(443);
        QTest::newRow("port out of range") << "127.0.0.1" << qint64(70000);
    }

    void invalidAddress()
    {
        QFETCH(QString, host);
        QFETCH(qint64, port);
        RestTransport rest(RouterOSCredentials{host, "admin", "pw", port, 22}, trustStore());
        QCOMPARE(routerError(awaitFailure(rest.connect())),
                 RouterOSError::transportUnavailable(
                     "REST-Verbindung fehlgeschlagen: Die Adresse des Routers ist ungültig."));
        QVERIFY(server->requests().isEmpty());
    }

    void disconnectEndsRunningCalls()
    {
        server->on("GET", "/rest/ip/pool", Response::silence());
        trustServer();
        auto rest = transport();
        QVERIFY(!awaitFailure(rest->disconnect())); // never connected
        Running<RouterOSMenuItemList> call(rest->fetchMenuItems("/ip pool"));
        QVERIFY(waitUntil([&] { return server->requests().size() == 1; }));
        QVERIFY(!awaitFailure(rest->disconnect()));
        QVERIFY(waitUntil([&] { return call.finished; }));
        QCOMPARE(routerError(call.failure),
                 RouterOSError::transportUnavailable("REST-Verbindung fehlgeschlagen: Vorgang abgebrochen."));
        QVERIFY(!awaitFailure(rest->disconnect()));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRestTransport)
#include "tst_RestTransport.moc"
