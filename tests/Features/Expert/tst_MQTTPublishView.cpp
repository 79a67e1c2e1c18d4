#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/MQTTPublishView.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

class TestMQTTPublishView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    ExpertViewModel::Owner viewModel;

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        viewModel = ExpertViewModel::make(service.get());
        viewModel->open(*RouterOSSchemaCatalog::schema("/iot mqtt brokers"));
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
    }

    void cleanup()
    {
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void previewAndSend()
    {
        MQTTPublishView sheet(viewModel.get(), {"home", "office"});
        sheet.show();
        QCOMPARE(sheet.brokerPicker()->count(), 2);
        QCOMPARE(sheet.form().broker, QStringLiteral("home"));
        QVERIFY(!sheet.sendButton()->isEnabled());
        QTest::keyClicks(sheet.topicField(), QStringLiteral("haus/licht"));
        QTest::keyClicks(sheet.messageField(), QStringLiteral("an"));
        sheet.qosPicker()->activate(1);
        sheet.retainSwitch()->click();
        QCOMPARE(sheet.previewLabel()->text(),
                 QStringLiteral("/iot mqtt publish broker=\"home\" message=\"an\" qos=\"1\" retain=\"yes\" topic=\"haus/licht\""));
        QCOMPARE(sheet.previewLabel()->textFormat(), Qt::PlainText);
        QVERIFY(sheet.sendButton()->isEnabled());
        sheet.sendButton()->click();
        QVERIFY(waitUntil([&sheet] { return sheet.result() == QDialog::Accepted; }));
        QCOMPARE(router->applied.first().cliLine(), sheet.form().command().cliLine());
    }

    void emptyTopicAndReturn()
    {
        MQTTPublishView sheet(viewModel.get(), {"home"});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        sheet.topicField()->setFocus();
        QTest::keyClick(sheet.topicField(), Qt::Key_Return);
        drainPostedEvents();
        QVERIFY(router->applied.isEmpty());
        QTest::keyClicks(sheet.topicField(), QStringLiteral("t"));
        QTest::keyClick(sheet.topicField(), Qt::Key_Return);
        QVERIFY(waitUntil([this] { return router->applied.size() == 1; }));
        drainPostedEvents();
        QCOMPARE(router->applied.size(), 1);
    }

    void aLineBreakStaysOneCommand()
    {
        MQTTPublishView sheet(viewModel.get(), {"home"});
        sheet.show();
        QTest::keyClicks(sheet.topicField(), QStringLiteral("t"));
        sheet.messageField()->setText(QStringLiteral("an\n/system reboot"));
        QCOMPARE(sheet.previewLabel()->text(),
                 QStringLiteral("/iot mqtt publish broker=\"home\" message=\"an\\n/system reboot\" qos=\"0\" retain=\"no\" topic=\"t\""));
    }

    void failureKeepsTheSheet()
    {
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("broker not connected"); };
        MQTTPublishView sheet(viewModel.get(), {"home"});
        sheet.show();
        QTest::keyClicks(sheet.topicField(), QStringLiteral("t"));
        sheet.sendButton()->click();
        QVERIFY(waitUntil([this] { return viewModel->actionError().has_value() && !viewModel->isApplying(); }));
        QVERIFY(sheet.isVisible());
        QVERIFY(sheet.errorLabel()->isVisibleTo(&sheet));
        QCOMPARE(sheet.topicField()->text(), QStringLiteral("t"));
        // An error of an earlier action shows when the sheet opens.
        MQTTPublishView second(viewModel.get(), {"home"});
        QVERIFY(!second.errorLabel()->isHidden());
        QCOMPARE(second.errorLabel()->text(), *viewModel->actionError());
    }

    void noBrokers()
    {
        MQTTPublishView sheet(viewModel.get(), {});
        QTest::keyClicks(sheet.topicField(), QStringLiteral("t"));
        QVERIFY(!sheet.sendButton()->isEnabled());
    }
};

KESTRUNE_TEST_MAIN(TestMQTTPublishView)
#include "tst_MQTTPublishView.moc"
