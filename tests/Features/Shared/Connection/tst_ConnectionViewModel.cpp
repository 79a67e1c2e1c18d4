#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Connect/InterfaceListModel.h"
#include "Features/Connect/RouterDetailViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>


namespace {

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QString(), 443, 22};
}

} // namespace

// The connection as the screens see it: each group of fields announces
// only its own changes, so that a view redraws only what changed.
class TestConnectionViewModel : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    std::shared_ptr<FakeRouter> m_router;
    std::unique_ptr<ConnectionService> m_service;

    void connectToRouter()
    {
        awaitValue(m_service->connect(credentials(), factoryOf(m_router), factoryOf(m_router)));
        QVERIFY(m_service->state().isConnected());
    }

private Q_SLOTS:
    void init()
    {
        m_router = std::make_shared<FakeRouter>();
        m_service = testConnectionService(m_clock, m_activity);
    }

    void cleanup()
    {
        m_service.reset();
        m_router.reset();
    }

    void startsWithTheServicesFields()
    {
        connectToRouter();
        ConnectionViewModel model(m_service.get());
        QVERIFY(model.isConnected());
        QVERIFY(model.hasCredentials());
        QCOMPARE(model.credentials()->host, credentials().host);
        QCOMPARE(model.deviceInfo(), m_service->deviceInfo());
        QCOMPARE(model.interfaces(), m_service->interfaces());
        QCOMPARE(model.interfaces().size(), m_router->interfaceList.size());
    }

    void aConnectAnnouncesStateCredentialsAndRouter()
    {
        ConnectionViewModel model(m_service.get());
        QVERIFY(!model.isConnected());
        QSignalSpy state(&model, &ConnectionViewModel::stateChanged);
        QSignalSpy credentialsSpy(&model, &ConnectionViewModel::credentialsChanged);
        QSignalSpy router(&model, &ConnectionViewModel::routerDetailsChanged);
        QSignalSpy restoreError(&model, &ConnectionViewModel::restoreScriptErrorChanged);
        QSignalSpy reconnect(&model, &ConnectionViewModel::reconnectChanged);
        connectToRouter();
        QVERIFY(model.isConnected());
        QVERIFY(!state.isEmpty());
        QVERIFY(!credentialsSpy.isEmpty());
        QVERIFY(!router.isEmpty());
        QCOMPARE(model.interfaces(), m_service->interfaces());
        // Nothing of these changed.
        QCOMPARE(restoreError.size(), 0);
        QCOMPARE(reconnect.size(), 0);
    }

    void oneFieldAnnouncesOnlyItself()
    {
        connectToRouter();
        ConnectionViewModel model(m_service.get());
        QSignalSpy state(&model, &ConnectionViewModel::stateChanged);
        QSignalSpy credentialsSpy(&model, &ConnectionViewModel::credentialsChanged);
        QSignalSpy router(&model, &ConnectionViewModel::routerDetailsChanged);
        QSignalSpy hostKey(&model, &ConnectionViewModel::trustQuestionChanged);
        QSignalSpy restoreError(&model, &ConnectionViewModel::restoreScriptErrorChanged);

        m_service->setRestoreScriptError(QStringLiteral("line 3: bad command"));
        QCOMPARE(restoreError.size(), 1);
        QCOMPARE(model.restoreScriptError(), std::optional<QString>(QStringLiteral("line 3: bad command")));
        QCOMPARE(state.size(), 0);
        QCOMPARE(credentialsSpy.size(), 0);
        QCOMPARE(router.size(), 0);
        QCOMPARE(hostKey.size(), 0);

        // The same value again: the service announces the assignment, and
        // it is passed on as it comes, still in its own group alone.
        m_service->setRestoreScriptError(QStringLiteral("line 3: bad command"));
        QCOMPARE(restoreError.size(), 2);
        QCOMPARE(model.restoreScriptError(), std::optional<QString>(QStringLiteral("line 3: bad command")));
        QCOMPARE(state.size() + credentialsSpy.size() + router.size() + hostKey.size(), 0);

        model.clearRestoreScriptError();
        QCOMPARE(restoreError.size(), 3);
        QCOMPARE(m_service->restoreScriptError(), std::nullopt);
        QCOMPARE(model.restoreScriptError(), std::nullopt);
        QCOMPARE(state.size(), 0);
    }

    // Each of the service's groups reaches the screens as that group only,
    // with its fields already taken.
    void eachGroupIsPassedOnAlone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("announced");
        QTest::newRow("restore-script error") << QStringLiteral("restoreError") << QStringLiteral("restoreScriptErrorChanged()");
        QTest::newRow("a host key met beside the connection")
            << QStringLiteral("hostKey") << QStringLiteral("trustQuestionChanged()");
        QTest::newRow("the question cancelled") << QStringLiteral("cancel") << QStringLiteral("trustQuestionChanged()");
    }

    void eachGroupIsPassedOnAlone()
    {
        QFETCH(QString, step);
        QFETCH(QString, announced);
        connectToRouter();
        ConnectionViewModel model(m_service.get());
        SignalGroupSpy groups(&model, {"stateChanged()", "credentialsChanged()", "routerDetailsChanged()",
                                       "reconnectChanged()", "trustQuestionChanged()", "restoreScriptErrorChanged()"});
        QVERIFY(groups.isValid());
        const QString fingerprint = QStringLiteral("SHA256:pending-key");
        std::optional<QString> seen;
        if (step == QLatin1String("restoreError")) {
            QObject::connect(&model, &ConnectionViewModel::restoreScriptErrorChanged, this,
                             [&] { seen = model.restoreScriptError(); });
            m_service->setRestoreScriptError(QStringLiteral("line 1: x"));
            QCOMPARE(seen, std::optional<QString>(QStringLiteral("line 1: x")));
        } else if (step == QLatin1String("hostKey")) {
            QObject::connect(&model, &ConnectionViewModel::trustQuestionChanged, this,
                             [&] { seen = model.hostKeyInQuestion(); });
            m_service->noteUntrustedSSHHostKey(fingerprint);
            QCOMPARE(seen, std::optional<QString>(fingerprint));
        } else {
            m_service->noteUntrustedSSHHostKey(fingerprint);
            groups.clear();
            QObject::connect(&model, &ConnectionViewModel::trustQuestionChanged, this,
                             [&] { seen = model.hostKeyInQuestion().value_or(QStringLiteral("none")); });
            model.cancelPendingTrustConfirmation();
            QCOMPARE(seen, std::optional<QString>(QStringLiteral("none")));
        }
        QCOMPARE(groups.emitted(), QStringList{announced});
        QCOMPARE(groups.count(announced), 1);
    }

    void aDisconnectEmptiesTheFields()
    {
        connectToRouter();
        ConnectionViewModel model(m_service.get());
        QSignalSpy credentialsSpy(&model, &ConnectionViewModel::credentialsChanged);
        model.disconnect();
        QVERIFY(waitUntil([&] { return !model.isConnected(); }));
        QVERIFY(!model.hasCredentials());
        QVERIFY(!credentialsSpy.isEmpty());
        QVERIFY(!m_service->credentials());
    }

    void withoutAConnectionNothingHappens()
    {
        ConnectionViewModel model(nullptr);
        QVERIFY(!model.isConnected());
        QVERIFY(!model.hasCredentials());
        QVERIFY(model.interfaces().isEmpty());
        QCOMPARE(model.hostKeyInQuestion(), std::nullopt);
        model.disconnect();
        model.cancelPendingTrustConfirmation();
        model.clearRestoreScriptError();
        QVERIFY(!model.isConnected());
    }

    void aGoneServiceLeavesTheLastFields()
    {
        connectToRouter();
        ConnectionViewModel model(m_service.get());
        m_service.reset();
        // Nothing to follow any more, and nothing to call.
        model.disconnect();
        QVERIFY(model.hasCredentials());
    }

    void theRouterDetailsFollowTheConnection()
    {
        ConnectionViewModel connection(m_service.get());
        RouterDetailViewModel details(&connection);
        QVERIFY(!details.hasDetails());
        QCOMPARE(details.interfaces()->rowCount(), 0);
        QSignalSpy changed(&details, &RouterDetailViewModel::detailsChanged);

        connectToRouter();
        QVERIFY(details.hasDetails());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(details.deviceInfo(), m_service->deviceInfo());
        QCOMPARE(details.interfaces()->rowCount(), int(m_router->interfaceList.size()));
        QCOMPARE(details.interfaces()->index(0, 0).data(Qt::DisplayRole).toString(),
                 m_router->interfaceList.first().name);

        connection.disconnect();
        QVERIFY(waitUntil([&] { return !details.hasDetails(); }));
        QCOMPARE(details.interfaces()->rowCount(), 0);
    }
};

KESTRUNE_TEST_MAIN(TestConnectionViewModel)
#include "tst_ConnectionViewModel.moc"
