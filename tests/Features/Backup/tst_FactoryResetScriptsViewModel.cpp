#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/FactoryResetScriptsViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QString(), 443, 22};
}

RouterOSMenuItem file(const QString &name)
{
    return RouterOSMenuItem(QString(), {{QStringLiteral("name"), name}});
}

} // namespace

// The scripts the factory-reset sheet offers, read from the router's files.
class TestFactoryResetScriptsViewModel : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    std::shared_ptr<FakeRouter> m_router;
    std::unique_ptr<ConnectionService> m_service;

private Q_SLOTS:
    void init()
    {
        m_router = std::make_shared<FakeRouter>();
        m_router->menus.insert(QStringLiteral("/file"),
                               {file(QStringLiteral("setup.rsc")), file(QStringLiteral("flash/a.rsc")),
                                file(QStringLiteral("notes.txt")), file(QStringLiteral("bad name.rsc"))});
        m_service = testConnectionService(m_clock, m_activity);
        awaitValue(m_service->connect(credentials(), factoryOf(m_router), factoryOf(m_router)));
        QVERIFY(m_service->state().isConnected());
    }

    void cleanup()
    {
        m_service.reset();
        m_router.reset();
    }

    void listsTheRoutersScriptsInOrder()
    {
        FactoryResetScriptsViewModel model(m_service.get());
        QSignalSpy changed(&model, &FactoryResetScriptsViewModel::scriptsChanged);
        model.load();
        QVERIFY(waitUntil([&] { return !model.scripts().isEmpty(); }));
        QCOMPARE(model.scripts(), (QStringList{QStringLiteral("flash/a.rsc"), QStringLiteral("setup.rsc")}));
        QCOMPARE(changed.size(), 1);
    }

    void aFailedReadOffersNoScripts()
    {
        FactoryResetScriptsViewModel model(m_service.get());
        model.load();
        QVERIFY(waitUntil([&] { return model.scripts().size() == 2; }));
        // Opened again, and the router fails to answer: nothing of the
        // last opening is offered, and the reset stays possible.
        m_router->failingMenus.insert(QStringLiteral("/file"), RouterOSError::invalidResponse(QStringLiteral("x")));
        m_router->log.clear();
        model.load();
        QVERIFY(waitUntil([&] { return m_router->log.contains(QStringLiteral("end fetchMenuItems /file")); }));
        drainPostedEvents();
        QVERIFY(model.scripts().isEmpty());
    }

    void withoutAConnectionTheListStaysEmpty()
    {
        FactoryResetScriptsViewModel model(nullptr);
        model.load();
        drainPostedEvents();
        QVERIFY(model.scripts().isEmpty());
    }

    void aReadOfAnEarlierOpeningChangesNothing()
    {
        FactoryResetScriptsViewModel model(m_service.get());
        m_router->closeGate(QStringLiteral("fetchMenuItems"));
        model.load();
        QVERIFY(waitUntil([&] { return m_router->log.contains(QStringLiteral("fetchMenuItems /file")); }));
        // The sheet closed while the router was still answering.
        model.cancel();
        m_router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return m_router->log.contains(QStringLiteral("end fetchMenuItems /file")); }));
        drainPostedEvents();
        QVERIFY(model.scripts().isEmpty());

        // Opened again: the new read counts.
        model.load();
        QVERIFY(waitUntil([&] { return model.scripts().size() == 2; }));
    }
};

KESTRUNE_TEST_MAIN(TestFactoryResetScriptsViewModel)
#include "tst_FactoryResetScriptsViewModel.moc"
