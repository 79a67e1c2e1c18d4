#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/DataVolumeFieldEditor.h"
#include "Features/Expert/DurationFieldEditor.h"
#include "Features/Expert/ExpertExtraFieldsGrid.h"
#include "Features/Expert/ExpertFieldRow.h"
#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/HotspotLoginPageUploadView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using Fields = QMap<QString, QString>;
using Response = TestHttpsServer::Response;

namespace {

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem(id, fields); }

const RouterOSMenuSchema &catalogued(const char *path) { return *RouterOSSchemaCatalog::schema(QString::fromLatin1(path)); }

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

QAbstractButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

} // namespace

class TestExpertItemEditView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    ExpertViewModel::Owner viewModel;
    std::unique_ptr<QWidget> window;

    void connectFake()
    {
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        service->sessionBackup().noteManualBackup();
    }

    void openMenu(const RouterOSMenuSchema &schema)
    {
        viewModel->open(schema);
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
        drainPostedEvents();
    }

    std::unique_ptr<ExpertItemEditView> sheet(const RouterOSMenuSchema &schema)
    {
        auto form = std::make_unique<ExpertItemEditView>(viewModel.get(), schema, viewModel->isEditingNewItem(),
                                                         window.get());
        form->show();
        return form;
    }

    void confirmApply(ExpertItemEditView &form, const QString &title)
    {
        QVERIFY(form.applyButton()->isEnabled());
        form.applyButton()->click();
        QVERIFY(waitUntil([&form] { return form.applyConfirmation() != nullptr; }));
        QCOMPARE(form.applyConfirmation()->text(), QStringLiteral("Jetzt am Router anwenden?"));
        QAbstractButton *apply = buttonTitled(form.applyConfirmation(), title);
        QVERIFY(apply);
        apply->click();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        service = testConnectionService(clock, activity);
        viewModel = ExpertViewModel::make(service.get());
        window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        window->show();
    }

    void cleanup()
    {
        window.reset();
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void sheetHeight_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("height");
        QTest::newRow("small form") << 3 << 0 << 0 << 520;
        QTest::newRow("capped on a low screen") << 10 << 3 << 900 << 810;
        QTest::newRow("no screen: at most 810") << 10 << 3 << -1 << 810;
        QTest::newRow("below the minimum on a tiny screen") << 3 << 0 << 500 << 450;
        QTest::newRow("fits") << 5 << 4 << 1200 << 672;
    }
    void sheetHeight()
    {
        QFETCH(int, fields);
        QFETCH(int, rows);
        QFETCH(int, screen);
        QFETCH(int, height);
        const std::optional<int> screenHeight = screen < 0 ? std::nullopt : std::optional<int>(screen == 0 ? 2000 : screen);
        QCOMPARE(ExpertItemEditView::fittedHeight(fields, rows, screenHeight), height);
    }

    void rowsByKind()
    {
        connectFake();
        router->menus["/ip hotspot user profile"] = {item("*1", {{"name", "default"}}), item("*2", {{"name", "gast"}})};
        openMenu(catalogued("/ip hotspot user"));
        viewModel->startEditing(item("*5", {{"name", "anna"}, {"password", "Geheim-1"}, {"profile", "vip"},
                                           {"limit-uptime", "1w3d"}, {"limit-bytes-total", "1500000000"},
                                           {"disabled", "true"}}));
        auto form = sheet(catalogued("/ip hotspot user"));
        QCOMPARE(form->titleLabel()->text(), QStringLiteral("Hotspot: Benutzer"));
        QCOMPARE(form->applyButton()->text(), QStringLiteral("Speichern"));
        QVERIFY(!form->applyButton()->isEnabled());
        QVERIFY(!form->previewBlock()->isVisibleTo(form.get()));

        // A picker starts with "–"; a stored value it does not offer is shown, not added.
        QComboBox *profile = form->fieldRow("profile")->picker();
        QCOMPARE(profile->count(), 3);
        QCOMPARE(profile->itemText(0), QStringLiteral("–"));
        QCOMPARE(profile->currentIndex(), -1);
        QCOMPARE(profile->placeholderText(), QStringLiteral("vip"));
        // The secret is masked and can be shown.
        QLineEdit *password = form->fieldRow("password")->textField();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        form->fieldRow("password")->revealButton()->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(form->fieldRow("limit-uptime")->durationEditor()->stepper(DurationFieldEditorModel::Part::days)->value(), 10);
        QCOMPARE(form->fieldRow("limit-bytes-total")->dataVolumeEditor()->amountField()->text(), QStringLiteral("1500"));
        QVERIFY(form->fieldRow("disabled")->toggle()->isChecked());
        // Showing the form changed nothing.
        QVERIFY(!viewModel->pendingCommand());

        // Off and on again writes "yes".
        form->fieldRow("disabled")->toggle()->click();
        form->fieldRow("disabled")->toggle()->click();
        QCOMPARE(viewModel->formValue("disabled"), QStringLiteral("yes"));
        password->selectAll();
        QTest::keyClicks(password, QStringLiteral("Neu-2"));
        QVERIFY(form->previewBlock()->isVisibleTo(form.get()));
        QVERIFY(form->previewLabel()->text().contains(QStringLiteral("password=********")));
        QVERIFY(!form->previewLabel()->text().contains(QStringLiteral("Neu-2")));
        QVERIFY(form->applyButton()->isEnabled());
        // "–" writes the empty text.
        profile->setCurrentIndex(0);
        Q_EMIT profile->activated(0);
        QCOMPARE(viewModel->formValue("profile"), QString());

        // An amount the editor cannot write holds the save back.
        QLineEdit *amount = form->fieldRow("limit-bytes-total")->dataVolumeEditor()->amountField();
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("viel"));
        QVERIFY(!form->applyButton()->isEnabled());
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("2"));
        QVERIFY(form->applyButton()->isEnabled());
        QVERIFY(!form->hotspotUpload());
    }

    void pickListsArriveLater()
    {
        connectFake();
        router->closeGate("fetchMenuItems");
        viewModel->open(catalogued("/ip address"));
        viewModel->startNewItem();
        auto form = sheet(catalogued("/ip address"));
        QComboBox *interfaces = form->fieldRow("interface")->picker();
        QCOMPARE(interfaces->count(), 1);
        router->menus["/interface"] = {item("*1", {{"name", "ether2"}}), item("*2", {{"name", "bridge"}})};
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([interfaces] { return interfaces->count() == 3; }));
        QCOMPARE(interfaces->currentIndex(), 0);
        QVERIFY(!viewModel->formValues().contains("interface")); // filling wrote nothing
        // A new item shows its command at once.
        QVERIFY(form->previewBlock()->isVisibleTo(form.get()));
        QCOMPARE(form->applyButton()->text(), QStringLiteral("Anlegen"));
        QVERIFY(form->applyButton()->isEnabled());
    }

    void freeRowGrid()
    {
        connectFake();
        openMenu(catalogued("/ip pool"));
        viewModel->startEditing(item("*1", {{"a", "1"}, {"b", "2"}, {"c", "2"}, {"d", "4"}, {"e", "5"}}));
        auto form = sheet(catalogued("/ip pool"));
        ExpertExtraFieldsGrid *grid = form->extraGrid();
        QCOMPARE(grid->pairRowCount(), 3);
        QCOMPARE(grid->separatorCount(), 2);
        QVERIFY(!form->previewBlock()->isVisibleTo(form.get()));

        // A new row without a key changes no command.
        form->addRowButton()->click();
        QCOMPARE(grid->keyFields().size(), 6);
        QVERIFY(!viewModel->pendingCommand());
        // Removing one of two rows with equal values removes only that one.
        grid->keyFields()[2]->setText(QStringLiteral("b"));
        viewModel->setExtraFieldKey(viewModel->extraFields()[2].id, "b");
        const QUuid kept = viewModel->extraFields()[1].id;
        grid->removeButtons()[2]->click();
        QCOMPARE(viewModel->extraFields().size(), 5);
        QCOMPARE(viewModel->extraFields()[1].id, kept);
        // A key RouterOS would not take is marked and holds the save back.
        QLineEdit *key = grid->keyFields().last();
        QTest::keyClicks(key, QStringLiteral("Bad Key"));
        QLineEdit *value = grid->valueFields().last();
        QTest::keyClicks(value, QStringLiteral("x"));
        QVERIFY(grid->keyHint()->isVisibleTo(form.get()));
        QVERIFY(!form->applyButton()->isEnabled());
        key->clear();
        QTest::keyClicks(key, QStringLiteral("mtu"));
        QVERIFY(!grid->keyHint()->isVisibleTo(form.get()));
        QVERIFY(form->applyButton()->isEnabled());
        QCOMPARE(form->previewLabel()->text(), QStringLiteral("/ip pool set [find .id=\"*1\"] mtu=\"x\""));
    }

    void portCheckFollowsTheInterface()
    {
        connectFake();
        router->menus["/interface"] = {item("*1", {{"name", "ether2"}}), item("*2", {{"name", "ether3"}})};
        router->menus["/interface bridge port"] = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}})};
        openMenu(catalogued("/ip address"));
        viewModel->startEditing(item("*3", {{"address", "10.0.0.1/24"}, {"interface", "ether3"}}));
        auto form = sheet(catalogued("/ip address"));
        drainPostedEvents();
        QVERIFY(!form->portWarning());
        const QStringList before = router->log;
        QVERIFY(!before.contains("fetchMenuItems /interface bridge port"));

        QComboBox *picker = form->fieldRow("interface")->picker();
        picker->setCurrentIndex(1);
        Q_EMIT picker->activated(1); // ether2
        QVERIFY(waitUntil([&form] { return form->portWarning() != nullptr; }));
        QVERIFY(!form->applyButton()->isEnabled());
        Q_EMIT form->portWarning()->confirmed();
        QVERIFY(viewModel->acknowledgedInterfacePortConflict());
        QVERIFY(form->applyButton()->isEnabled());
        // "–" is a change too: the warning goes.
        picker->setCurrentIndex(0);
        Q_EMIT picker->activated(0);
        QVERIFY(waitUntil([&form] { return form->portWarning() == nullptr; }));
    }

    void confirmationCancelChangesNothing()
    {
        connectFake();
        openMenu(catalogued("/ip pool"));
        viewModel->startNewItem();
        auto form = sheet(catalogued("/ip pool"));
        form->applyButton()->click();
        QVERIFY(waitUntil([&form] { return form->applyConfirmation() != nullptr; }));
        QCOMPARE(form->applyConfirmation()->informativeText(), QStringLiteral("/ip pool add"));
        buttonTitled(form->applyConfirmation(), QStringLiteral("Abbrechen"))->click();
        drainPostedEvents();
        QVERIFY(router->applied.isEmpty());
        QVERIFY(viewModel->editingItem());
    }

    void failedSaveStaysOpen()
    {
        connectFake();
        openMenu(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        auto form = sheet(catalogued("/ip pool"));
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("failure: bad range"); };
        confirmApply(*form, QStringLiteral("Anlegen"));
        QVERIFY(waitUntil([this] { return viewModel->applyError().has_value(); }));
        QVERIFY(form->isVisible());
        QVERIFY(form->errorLabel()->isVisibleTo(form.get()));
        QCOMPARE(viewModel->formValue("name"), QStringLiteral("p"));
    }

    void itemWithoutIdSaysWhy()
    {
        connectFake();
        openMenu(catalogued("/ip pool"));
        viewModel->startEditing(item("row-3", {{"name", "p"}}));
        auto form = sheet(catalogued("/ip pool"));
        QVERIFY(form->problemLabel()->isVisibleTo(form.get()));
        QCOMPARE(form->problemLabel()->text(), *viewModel->editingItemProblem());
        viewModel->setFormValue("name", "q");
        QVERIFY(!form->applyButton()->isEnabled());
    }

    void hotspotProfileOffersTheUpload()
    {
        connectFake();
        openMenu(catalogued("/ip hotspot profile"));
        viewModel->startEditing(item("*1", {{"name", "Gäste Profil"}, {"html-directory", "flash/hotspot"}}));
        auto form = sheet(catalogued("/ip hotspot profile"));
        QVERIFY(form->hotspotUpload());
        QCOMPARE(form->hotspotUpload()->targetField()->text(), QStringLiteral("login-GsteProfil"));
    }

    void closeDropsTheEdits()
    {
        connectFake();
        openMenu(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        auto form = sheet(catalogued("/ip pool"));
        form->closeButton()->click();
        QVERIFY(!viewModel->editingItem());
        QVERIFY(viewModel->formValues().isEmpty());
    }

    // Editing an item and applying it from the form against the test
    // environment's simulated router.
    void editAndApplyOnTheTestEnvironment()
    {
        awaitValue(service->connect(RouterOSCredentials{"testumgebung.invalid", "admin", {}, 443, 22}));
        QVERIFY(service->state().isConnected());
        openMenu(catalogued("/ip address"));
        QVERIFY(!viewModel->items().isEmpty());
        const RouterOSMenuItem first = viewModel->items().first();
        viewModel->startEditing(first);
        auto form = sheet(catalogued("/ip address"));
        QUuid commentRow;
        for (const auto &row : viewModel->extraFields()) {
            if (row.key == "comment")
                commentRow = row.id;
        }
        if (commentRow.isNull()) {
            form->addRowButton()->click();
            QTest::keyClicks(form->extraGrid()->keyFields().last(), QStringLiteral("comment"));
            QTest::keyClicks(form->extraGrid()->valueFields().last(), QStringLiteral("Büro"));
        } else {
            viewModel->setExtraFieldValue(commentRow, QStringLiteral("Büro"));
        }
        QCOMPARE(form->previewLabel()->text(),
                 QStringLiteral("/ip address set [find .id=\"%1\"] comment=\"Büro\"").arg(first.id));
        confirmApply(*form, QStringLiteral("Speichern"));
        QVERIFY(waitUntil([&form] { return !form->isVisible(); }, 15000));
        QVERIFY(!viewModel->applyError());
        QVERIFY(!viewModel->editingItem());
        QVERIFY(waitUntil([this] { return !viewModel->isApplying(); }));
        QCOMPARE(viewModel->items().first().value("comment"), QStringLiteral("Büro"));
    }

    // A new item the test environment refuses, as RouterOS would: the form
    // stays open with the router's answer, and nothing is created.
    void aRefusedNewItemOnTheTestEnvironment_data()
    {
        QTest::addColumn<Fields>("values");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("every field empty") << Fields{} << "missing value(s) of argument(s) address, interface";
        QTest::newRow("no address") << Fields{{"address", "192.168.89.300/24 ä"}} << "invalid value for argument address";
    }
    void aRefusedNewItemOnTheTestEnvironment()
    {
        QFETCH(Fields, values);
        QFETCH(QString, refusal);
        SimulatedRouter::shared()->resetAll();
        awaitValue(service->connect(RouterOSCredentials{"testumgebung.invalid", "admin", {}, 443, 22}));
        service->sessionBackup().noteManualBackup();
        openMenu(catalogued("/ip address"));
        const RouterOSMenuItemList before = viewModel->items();
        viewModel->startNewItem();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            viewModel->setFormValue(it.key(), it.value());
        auto form = sheet(catalogued("/ip address"));
        confirmApply(*form, QStringLiteral("Anlegen"));
        QVERIFY(waitUntil([this] { return viewModel->applyError().has_value(); }));
        QCOMPARE(*viewModel->applyError(), RouterOSError::invalidResponse(refusal).errorDescription());
        QVERIFY(form->isVisible());
        QCOMPARE(awaitValue(service->fetchMenuItems("/ip address")), before);
        SimulatedRouter::shared()->resetAll();
    }

    // The same against the loopback REST server: the request the router gets.
    void editAndApplyOverRest()
    {
        TestHttpsServer server;
        QVERIFY(server.listen());
        server.on("GET", "/rest/system/resource",
                  Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
        server.on("GET", "/rest/interface", Response::json(q("[{'.id':'*1','name':'ether2','type':'ether'}]")));
        server.on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true'}")));
        server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
        server.on("GET", "/rest/ip/pool", Response::json(q("[{'.id':'*A','name':'lan','ranges':'10.0.0.10-10.0.0.99'}]")));
        server.setHandler([](const TestHttpsServer::Request &request) {
            return request.method == "PATCH" ? Response::json("{}") : Response::empty(404);
        });
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)).trust("127.0.0.1", server.fingerprint());
        awaitValue(service->connect(RouterOSCredentials{"127.0.0.1", "admin", "pw", server.port(), 1}));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        service->sessionBackup().noteManualBackup();
        openMenu(catalogued("/ip pool"));
        viewModel->startEditing(viewModel->items().first());
        auto form = sheet(catalogued("/ip pool"));
        QLineEdit *ranges = form->fieldRow("ranges")->textField();
        ranges->selectAll();
        QTest::keyClicks(ranges, QStringLiteral("10.0.0.10-10.0.0.200"));
        server.clearRequests();
        confirmApply(*form, QStringLiteral("Speichern"));
        QVERIFY(waitUntil([&form] { return !form->isVisible(); }, 15000));
        QList<TestHttpsServer::Request> patches;
        for (const auto &request : server.requests()) {
            if (request.method == "PATCH")
                patches << request;
        }
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().target, QByteArray("/rest/ip/pool/*A"));
        QCOMPARE(QJsonDocument::fromJson(patches.first().body).object(),
                 QJsonObject({{"ranges", "10.0.0.10-10.0.0.200"}}));
        awaitValue(service->disconnect());
    }
};

KESTRUNE_TEST_MAIN(TestExpertItemEditView)
#include "tst_ExpertItemEditView.moc"
