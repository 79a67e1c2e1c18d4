#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertItemDelegate.h"
#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Expert/ExpertItemFilterModel.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/MQTTPublishView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Manual/ManualNavigator.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/ModelChangeLog.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem(id, fields); }

} // namespace

class TestExpertMenuDetailView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    ManualNavigator navigator;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    ExpertViewModel::Owner viewModel;
    std::unique_ptr<QWidget> window;
    ExpertMenuDetailView *pane = nullptr;

    void show(const RouterOSMenuSchema &schema)
    {
        viewModel->open(schema);
        pane = new ExpertMenuDetailView(viewModel.get(), schema, &navigator, window.get());
        pane->resize(900, 700);
        window->show();
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
        drainPostedEvents();
    }

    QRect rowRect(int row) const { return pane->listView()->visualRect(pane->listModel()->index(row)); }

    QStyleOptionViewItem optionFor(int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(pane->listView()->viewport());
        option.rect = rowRect(row);
        option.widget = pane->listView();
        return option;
    }

    void clickRemove(int row)
    {
        const QRect remove = pane->delegate()->removeRect(optionFor(row), pane->listModel()->index(row));
        QVERIFY(remove.isValid());
        QTest::mouseClick(pane->listView()->viewport(), Qt::LeftButton, {}, remove.center());
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        service->sessionBackup().noteManualBackup();
        viewModel = ExpertViewModel::make(service.get());
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
    }

    void cleanup()
    {
        window.reset();
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void rowsAndTheirButtons()
    {
        RouterOSMenuSchema schema = *RouterOSSchemaCatalog::schema("/ip address");
        schema.listColumns = {"name", "address"};
        router->menus["/ip address"] = {item("*1", {{"name", "lan"}}),
                                        item("*2", {{"name", "wan"}, {"address", "10.0.0.1/24"}, {"dynamic", "yes"}}),
                                        item("*3", {{"x", "1"}, {"disabled", "true"}, {"invalid", "true"}}),
                                        item("*4", {{"address", "10.9.9.9/8"}, {"invalid", "true"}, {"comment", "no route"}})};
        show(schema);
        QCOMPARE(pane->blockTitle()->text(), QStringLiteral("Einträge"));
        QVERIFY(pane->newButton());
        ExpertItemFilterModel *model = pane->listModel();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(0).data().toString(), QStringLiteral("name=lan"));
        QCOMPARE(model->index(1).data().toString(), QStringLiteral("name=wan  \u00b7  address=10.0.0.1/24"));
        QCOMPARE(model->index(2).data().toString(), QStringLiteral("*3"));
        QVERIFY(pane->delegate()->removeRect(optionFor(0), model->index(0)).isValid());
        QVERIFY(!pane->delegate()->removeRect(optionFor(1), model->index(1)).isValid()); // dynamic
        QVERIFY(model->index(2).data(ExpertItemListModel::isDisabledRole).toBool());
        QVERIFY(!model->index(2).data(ExpertItemListModel::isInvalidRole).toBool());
        QVERIFY(model->index(3).data(ExpertItemListModel::isInvalidRole).toBool());
        QCOMPARE(model->index(3).data(ExpertItemListModel::invalidReasonRole).toString(), QStringLiteral("no route"));
        QVERIFY(rowRect(3).height() > rowRect(0).height());

        QTest::mouseClick(pane->listView()->viewport(), Qt::LeftButton, {}, rowRect(0).center() - QPoint(200, 0));
        QVERIFY(waitUntil([this] { return pane->editSheet() != nullptr; }));
        QCOMPARE(viewModel->editingItem()->id, QStringLiteral("*1"));
        QVERIFY(!pane->editSheet()->isNew());
        viewModel->cancelEditing();
        QVERIFY(waitUntil([this] { return pane->editSheet() == nullptr; }));

        pane->newButton()->click();
        QVERIFY(waitUntil([this] { return pane->editSheet() != nullptr; }));
        QVERIFY(pane->editSheet()->isNew());
    }

    void rowsOfOneHeight_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::addColumn<RouterOSMenuItemList>("items");
        QTest::addColumn<bool>("oneHeight");
        RouterOSMenuItemList plain;
        for (int i = 0; i < 40; ++i)
            plain << item(QStringLiteral("*%1").arg(i), {{"list", "blocked"}, {"address", QStringLiteral("10.0.0.%1").arg(i)},
                                                          {"disabled", i % 3 == 0 ? "true" : "false"}, {"invalid", "false"}});
        QTest::newRow("plain rows") << "/ip firewall address-list" << plain << true;
        RouterOSMenuItemList invalid = plain;
        invalid << item("*99", {{"address", "10.9.9.9"}, {"invalid", "true"}});
        QTest::newRow("an item RouterOS does not use") << "/ip firewall address-list" << invalid << false;
        QTest::newRow("broker buttons") << "/iot mqtt brokers"
                                        << RouterOSMenuItemList{item("*1", {{"name", "home"}}), item("*2", {{"address", "x"}})}
                                        << false;
        RouterOSMenuItemList messages;
        for (int i = 0; i < 5; ++i)
            messages << item(QStringLiteral("*%1").arg(i), {{"topic", "t"}, {"data", "x"}});
        QTest::newRow("received messages") << "/iot mqtt subscriptions recv" << messages << true;
    }

    // A list whose rows are all one height is laid out from the size of
    // one row; the rows stand where each one's own size would put them.
    void rowsOfOneHeight()
    {
        QFETCH(QString, menuPath);
        QFETCH(RouterOSMenuItemList, items);
        QFETCH(bool, oneHeight);
        router->menus[menuPath] = items;
        show(*RouterOSSchemaCatalog::schema(menuPath));
        QCOMPARE(pane->listView()->uniformItemSizes(), oneHeight);
        int top = rowRect(0).top();
        for (int row = 0; row < pane->listModel()->rowCount(); ++row) {
            const QModelIndex index = pane->listModel()->index(row);
            QStyleOptionViewItem option = optionFor(row);
            option.font = pane->listView()->font();
            option.fontMetrics = QFontMetrics(option.font);
            QCOMPARE(rowRect(row).height(), pane->delegate()->sizeHint(option, index).height());
            QCOMPARE(rowRect(row).top(), top);
            top += rowRect(row).height();
        }
    }

    void emptyList()
    {
        router->menus["/ip pool"] = {};
        show(*RouterOSSchemaCatalog::schema("/ip pool"));
        QVERIFY(pane->emptyLabel()->isVisibleTo(pane));
        QCOMPARE(pane->emptyLabel()->text(), QStringLiteral("Keine Einträge unter /ip pool."));
    }

    void singletonMenu()
    {
        router->menus["/system identity"] = {item("singleton", {{"name", "r1"}})};
        show(*RouterOSSchemaCatalog::schema("/system identity"));
        QCOMPARE(pane->blockTitle()->text(), QStringLiteral("Einstellungen"));
        QVERIFY(!pane->newButton());
        QVERIFY(!pane->delegate()->removeRect(optionFor(0), pane->listModel()->index(0)).isValid());
        QTest::mouseClick(pane->listView()->viewport(), Qt::LeftButton, {}, rowRect(0).center());
        QVERIFY(waitUntil([this] { return pane->editSheet() != nullptr; }));
    }

    void readOnlyListLogsOut()
    {
        const RouterOSMenuSchema schema = *RouterOSSchemaCatalog::schema("/ip hotspot active");
        QVERIFY(schema.isReadOnlyList);
        router->menus[schema.menuPath] = {item("*7", {{"user", "gast"}, {"address", "10.5.0.9"}})};
        show(schema);
        QVERIFY(!pane->newButton());
        QTest::mouseClick(pane->listView()->viewport(), Qt::LeftButton, {}, rowRect(0).center() - QPoint(200, 0));
        drainPostedEvents();
        QVERIFY(!viewModel->editingItem());
        clickRemove(0);
        QVERIFY(waitUntil([this] { return pane->removalConfirmation() != nullptr; }));
        QCOMPARE(pane->removalConfirmation()->text(), QStringLiteral("Gerät wirklich abmelden?"));
        QStringList buttons;
        for (QAbstractButton *button : pane->removalConfirmation()->buttons())
            buttons << button->text();
        QVERIFY(buttons.contains(QStringLiteral("Abmelden")));
        pane->removalConfirmation()->reject();
        QVERIFY(waitUntil([this] { return !viewModel->pendingRemoval(); }));
        QVERIFY(router->applied.isEmpty());
    }

    void failedRemovalIsShown()
    {
        router->menus["/ip pool"] = {item("*4", {{"name", "p"}})};
        show(*RouterOSSchemaCatalog::schema("/ip pool"));
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("no such item"); };
        clickRemove(0);
        QVERIFY(waitUntil([this] { return pane->removalConfirmation() != nullptr; }));
        QCOMPARE(pane->removalConfirmation()->text(), QStringLiteral("Eintrag wirklich löschen?"));
        QCOMPARE(pane->removalConfirmation()->informativeText(), QStringLiteral("name=p"));
        QAbstractButton *remove = nullptr;
        for (QAbstractButton *button : pane->removalConfirmation()->buttons()) {
            if (button->text() == QStringLiteral("Löschen"))
                remove = button;
        }
        QVERIFY(remove);
        remove->click();
        QVERIFY(waitUntil([this] { return !viewModel->isApplying() && viewModel->applyError(); }));
        QVERIFY(pane->applyErrorLabel()->isVisibleTo(pane));
        QCOMPARE(pane->applyErrorLabel()->text(), RouterOSError::invalidResponse("no such item").errorDescription());
        QCOMPARE(router->applied.size(), 0);
    }

    void receivedMessages()
    {
        const RouterOSMenuSchema schema = *RouterOSSchemaCatalog::schema("/iot mqtt subscriptions recv");
        RouterOSMenuItemList messages;
        for (int i = 0; i < 250; ++i)
            messages << item(QStringLiteral("*%1").arg(i), {{"topic", i == 3 ? "tele/sensor/state" : QStringLiteral("t/%1").arg(i)},
                                                           {"data", "x"}});
        router->menus[schema.menuPath] = messages;
        show(schema);
        QVERIFY(pane->countLabel()->isVisibleTo(pane));
        QCOMPARE(pane->countLabel()->text(), QStringLiteral("Neueste 100 von 250"));
        QCOMPARE(pane->listModel()->rowCount(), 100);
        QCOMPARE(pane->listModel()->itemAt(0).id, QStringLiteral("*150"));
        QVERIFY(pane->refreshButton() && pane->clearButton());
        QCOMPARE(pane->filterField()->placeholderText(), QStringLiteral("Filter nach Topic oder Inhalt, z.B. tele/"));
        QTest::keyClicks(pane->filterField(), QStringLiteral("TELE/"));
        QCOMPARE(pane->listModel()->rowCount(), 1);
        QVERIFY(!pane->countLabel()->isVisibleTo(pane));
        pane->clearButton()->click();
        QVERIFY(waitUntil([this] { return !viewModel->isApplying(); }));
        QCOMPARE(router->applied.last().cliLine(), QStringLiteral("/iot mqtt subscriptions recv clear"));
        QCOMPARE(pane->filterField()->text(), QStringLiteral("TELE/"));
    }

    void brokers()
    {
        const RouterOSMenuSchema schema = *RouterOSSchemaCatalog::schema("/iot mqtt brokers");
        router->menus[schema.menuPath] = {item("*1", {{"name", "home"}, {"connected", "yes"}}), item("*2", {{"address", "x"}}),
                                          item("*3", {{"name", "office"}, {"connected", "no"}})};
        show(schema);
        ExpertItemFilterModel *model = pane->listModel();
        QCOMPARE(model->index(0).data(ExpertItemListModel::brokerActionRole).toString(), QStringLiteral("Trennen"));
        QCOMPARE(model->index(1).data(ExpertItemListModel::brokerActionRole).toString(), QString());
        QCOMPARE(model->index(2).data(ExpertItemListModel::brokerActionRole).toString(), QStringLiteral("Verbinden"));
        const QRect broker = pane->delegate()->brokerRect(optionFor(0), model->index(0));
        QVERIFY(broker.isValid());
        QTest::mouseClick(pane->listView()->viewport(), Qt::LeftButton, {}, broker.center());
        QVERIFY(waitUntil([this] { return !router->applied.isEmpty() && !viewModel->isApplying(); }));
        QCOMPARE(router->applied.first().cliLine(), QStringLiteral("/iot mqtt disconnect broker=\"home\""));

        QVERIFY(pane->publishButton()->isEnabled());
        pane->publishButton()->click();
        QVERIFY(waitUntil([this] { return pane->publishSheet() != nullptr; }));
        QCOMPARE(pane->publishSheet()->brokerPicker()->count(), 2);
        pane->publishSheet()->reject();
        viewModel->setPublishingMQTT(false);
        QVERIFY(waitUntil([this] { return pane->publishSheet() == nullptr; }));
    }

    // Closed with its own button, the publish sheet opens again at once,
    // every time, over the pane's window and with the brokers of the list;
    // once sent, the pane says so.
    void thePublishSheetOpensAgainAfterItsOwnClose()
    {
        const RouterOSMenuSchema schema = *RouterOSSchemaCatalog::schema("/iot mqtt brokers");
        router->menus[schema.menuPath] = {item("*1", {{"name", "home"}, {"connected", "yes"}}),
                                          item("*3", {{"name", "office"}, {"connected", "no"}})};
        show(schema);
        for (int round = 0; round < 3; ++round) {
            pane->publishButton()->click();
            QVERIFY2(waitUntil([this] { return pane->publishSheet() && pane->publishSheet()->isVisible(); }),
                     qPrintable(QString::number(round)));
            MQTTPublishView *sheet = pane->publishSheet();
            QCOMPARE(sheet->parentWidget(), window.get());
            QCOMPARE(sheet->brokerPicker()->count(), 2);
            QCOMPARE(sheet->brokerPicker()->currentText(), QStringLiteral("home"));
            QCOMPARE(sheet->form().broker, QStringLiteral("home"));
            sheet->closeButton()->click();
            QVERIFY(waitUntil([this] { return pane->publishSheet() == nullptr; }));
            QVERIFY(!viewModel->isPublishingMQTT());
        }

        pane->publishButton()->click();
        QVERIFY(waitUntil([this] { return pane->publishSheet() && pane->publishSheet()->isVisible(); }));
        QVERIFY(!pane->sentNote()->isVisible());
        QTest::keyClicks(pane->publishSheet()->topicField(), QStringLiteral("haus/licht"));
        QVERIFY(pane->publishSheet()->sendButton()->isEnabled());
        pane->publishSheet()->sendButton()->click();
        QVERIFY(waitUntil([this] { return pane->publishSheet() == nullptr && !viewModel->isApplying(); }));
        QVERIFY(router->applied.last().cliLine().startsWith(QStringLiteral("/iot mqtt publish broker=\"home\"")));
        QVERIFY(pane->sentNote()->isVisible());
        QCOMPARE(pane->sentNote()->text(), QStringLiteral("Nachricht gesendet, Topic: haus/licht"));
        // And again after sending.
        pane->publishButton()->click();
        QVERIFY(waitUntil([this] { return pane->publishSheet() && pane->publishSheet()->isVisible(); }));
        QVERIFY(!pane->sentNote()->isVisible());
        pane->publishSheet()->reject();
        QVERIFY(waitUntil([this] { return pane->publishSheet() == nullptr; }));
    }

    // Another menu's list never shows a publish sheet left pending.
    void aPendingPublishEndsWithItsMenu()
    {
        const RouterOSMenuSchema brokers = *RouterOSSchemaCatalog::schema("/iot mqtt brokers");
        router->menus[brokers.menuPath] = {item("*1", {{"name", "home"}})};
        show(brokers);
        viewModel->setPublishingMQTT(true);
        QVERIFY(waitUntil([this] { return pane->publishSheet() != nullptr; }));
        delete pane;
        pane = nullptr;
        const RouterOSMenuSchema received = *RouterOSSchemaCatalog::schema("/iot mqtt subscriptions recv");
        show(received);
        QVERIFY(!viewModel->isPublishingMQTT());
        QVERIFY(!pane->publishSheet());
        QVERIFY(!window->findChild<MQTTPublishView *>());
    }

    void missingPackageWithoutPackage()
    {
        router->failingMenus.insert("/routing ospf instance", RouterOSError::invalidResponse("bad command name ospf"));
        show(*RouterOSSchemaCatalog::schema("/routing ospf instance"));
        QVERIFY(pane->loadErrorLabel()->isVisibleTo(pane));
        QCOMPARE(pane->loadErrorLabel()->text(), ExpertViewModel::missingMenuText());
        QVERIFY(!pane->installButton()->isVisibleTo(pane));
    }

    void helpAnchors()
    {
        QCOMPARE(ExpertMenuDetailView::helpAnchor("/ip firewall filter"), QStringLiteral("schema-ip-firewall-filter"));
        QCOMPARE(ExpertMenuDetailView::helpAnchor("/system identity/"), QStringLiteral("schema-system-identity"));
    }

    // A list read again after a change tells the rows that changed, and the
    // list lays them out anew: an item RouterOS stops using gets its taller
    // row, and loses it again.
    void rereadListChangesOnlyItsChangedRows()
    {
        router->menus["/ip pool"] = {item("*1", {{"name", "a"}}), item("*2", {{"name", "b"}}), item("*3", {{"name", "c"}})};
        show(*RouterOSSchemaCatalog::schema("/ip pool"));
        const int height = rowRect(1).height();
        ModelChangeLog log(pane->listModel());
        router->menus["/ip pool"] = {item("*1", {{"name", "a"}}), item("*2", {{"name", "b"}, {"invalid", "true"}}),
                                     item("*3", {{"name", "c"}})};
        awaitValue(viewModel->reloadItems());
        QCOMPARE(log.lines(), QStringList{"changed 1-1"});
        QVERIFY(waitUntil([&] { return rowRect(1).height() > height; }));
        QVERIFY(!pane->listView()->uniformItemSizes());
        QCOMPARE(rowRect(0).height(), height);
        QCOMPARE(rowRect(2).height(), height);
        QCOMPARE(rowRect(2).top(), rowRect(1).bottom() + 1);

        log.clear();
        router->menus["/ip pool"] = {item("*1", {{"name", "a"}}), item("*3", {{"name", "c"}}), item("*4", {{"name", "d"}})};
        awaitValue(viewModel->reloadItems());
        QCOMPARE(log.lines(), (QStringList{"removed 1-1", "inserted 2-2"}));
        QCOMPARE(pane->listModel()->itemAt(2).id, QStringLiteral("*4"));
        QVERIFY(waitUntil([&] { return rowRect(1).height() == height && rowRect(2).height() == height; }));
        QVERIFY(pane->listView()->uniformItemSizes());
        QCOMPARE(rowRect(2).top(), rowRect(1).bottom() + 1);

        // Also while the list stays in view.
        pane->itemModel()->setItems({item("*1", {{"name", "a"}}), item("*3", {{"name", "c"}, {"invalid", "true"}}),
                                     item("*4", {{"name", "d"}})});
        QVERIFY(waitUntil([&] { return rowRect(1).height() > height; }));
        QCOMPARE(rowRect(0).height(), height);
        QCOMPARE(rowRect(2).top(), rowRect(1).bottom() + 1);
    }
};

KESTRUNE_TEST_MAIN(TestExpertMenuDetailView)
#include "tst_ExpertMenuDetailView.moc"
