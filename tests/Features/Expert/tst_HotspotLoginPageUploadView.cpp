#include "Core/Async/ManualClock.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/HotspotLoginPageUploadView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Response = TestHttpsServer::Response;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString flashQuery = QStringLiteral(":put [:len [/file find where name=\"flash\" and type=\"directory\"]]");

} // namespace

class TestHotspotLoginPageUploadView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    SSHTestServer sshd;
    std::unique_ptr<TestHttpsServer> server;
    std::unique_ptr<ConnectionService> service;
    ExpertViewModel::Owner viewModel;

    void connectToLoopback()
    {
        server = std::make_unique<TestHttpsServer>();
        QVERIFY(server->listen());
        server->on("GET", "/rest/system/resource",
                   Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
        server->on("GET", "/rest/interface", Response::json("[]"));
        server->on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true'}")));
        server->on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
        server->on("GET", "/rest/ip/hotspot/profile", Response::json(q("[{'.id':'*1','name':'Gäste','html-directory':'hotspot'}]")));
        server->on("GET", "/rest/system/device-mode", Response::json(q("{'hotspot':'yes'}")));
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)).trust("127.0.0.1", server->fingerprint());
        RouterOSCredentials credentials = sshd.credentials();
        credentials.httpsPort = server->port();
        awaitValue(service->connect(credentials));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
    }

    void editProfile()
    {
        viewModel->open(*RouterOSSchemaCatalog::schema("/ip hotspot profile"));
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
        QVERIFY(!viewModel->items().isEmpty());
        viewModel->startEditing(viewModel->items().first());
    }

    void uploadAndWait(HotspotLoginPageUploadView &view)
    {
        QVERIFY(view.uploadButton()->isEnabled());
        view.uploadButton()->click();
        QVERIFY(waitUntil([&view] { return !view.isUploading(); }, 20000));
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
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        viewModel = ExpertViewModel::make(service.get());
    }

    void cleanup()
    {
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
        server.reset();
    }

    void proposedFolders_data()
    {
        QTest::addColumn<QString>("htmlDirectory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("own folder in flash") << "flash/gaeste-seite" << "x" << "gaeste-seite";
        QTest::newRow("the router's default") << "hotspot" << "Gäste Profil" << "login-GsteProfil";
        QTest::newRow("default in flash") << "flash/hotspot" << "hs-1" << "login-hs-1";
        QTest::newRow("nothing usable in the name") << "hotspot" << QStringLiteral("äöü ") << "login";
        QTest::newRow("no name") << "" << "" << "login";
        QTest::newRow("long names stay long") << "" << QString(70, QLatin1Char('a')) << "login-" + QString(70, QLatin1Char('a'));
    }
    void proposedFolders()
    {
        QFETCH(QString, htmlDirectory);
        QFETCH(QString, name);
        QFETCH(QString, proposal);
        QCOMPARE(HotspotLoginPageUploadView::defaultTargetName(htmlDirectory, name), proposal);
    }

    void targetNameRule()
    {
        connectToLoopback();
        editProfile();
        HotspotLoginPageUploadView view(viewModel.get(), RouterOSMenuCategory::ipAddressing);
        view.show();
        for (const QString &bad : {QStringLiteral("mit blank"), QStringLiteral("grüße"), QString(65, QLatin1Char('a'))}) {
            view.targetField()->setText(bad);
            QVERIFY(view.targetHint()->isVisibleTo(&view));
            QVERIFY(!view.uploadButton()->isEnabled());
        }
        view.targetField()->setText(QStringLiteral("gaeste"));
        QVERIFY(!view.targetHint()->isVisibleTo(&view));
        QVERIFY(view.uploadButton()->isEnabled());
        view.setSource(HotspotLoginPageUploadView::Source::computerFolder);
        QVERIFY(!view.uploadButton()->isEnabled());
        QCOMPARE(view.folderLabel()->text(), QStringLiteral("Kein Ordner gewählt"));
    }

    void templateLandsByteForByteInFlash()
    {
        connectToLoopback();
        editProfile();
        sshd.setAnswer(flashQuery, SSHTestAnswer::output("1\r\n"));
        sshd.createHomeFolder("flash");
        HotspotLoginPageUploadView view(viewModel.get(), RouterOSMenuCategory::ipAddressing);
        view.show();
        QCOMPARE(view.targetField()->text(), QStringLiteral("login-Gste"));
        view.targetField()->setText(QStringLiteral("gaeste"));
        uploadAndWait(view);
        QVERIFY2(!view.errorLabel()->isVisibleTo(&view), qPrintable(view.errorLabel()->text()));
        for (const HotspotLoginPage::File &file : HotspotLoginPage::makeTemplate("de"))
            QCOMPARE(contents(sshd.homePath() + "/flash/gaeste/" + file.path), file.data);
        QCOMPARE(viewModel->formValue("html-directory"), QStringLiteral("flash/gaeste"));
        QVERIFY(view.resultLabel()->text().startsWith(QStringLiteral("8 Dateien hochgeladen nach flash/gaeste. ")));
        // The profile takes the folder only when the form is saved.
        QCOMPARE(viewModel->pendingCommand()->cliLine(),
                 QStringLiteral("/ip hotspot profile set [find .id=\"*1\"] html-directory=\"flash/gaeste\""));
    }

    void folderOfThisComputer()
    {
        connectToLoopback();
        editProfile();
        sshd.setAnswer(flashQuery, SSHTestAnswer::output("0\r\n"));
        QTemporaryDir folder;
        const auto write = [&folder](const QString &name, const QByteArray &data) {
            QDir().mkpath(QFileInfo(folder.filePath(name)).absolutePath());
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(data);
        };
        QByteArray logo(5000, Qt::Uninitialized);
        for (int i = 0; i < logo.size(); ++i)
            logo[i] = char(i * 7);
        write("login.html", "<html>$(link-login-only)</html>");
        write("img/logo.png", logo);
        write(".secret", "never");
        HotspotLoginPageUploadView view(viewModel.get(), RouterOSMenuCategory::ipAddressing);
        view.show();
        view.setSource(HotspotLoginPageUploadView::Source::computerFolder);
        view.setFolder(folder.path());
        view.targetField()->setText(QStringLiteral("eigen"));
        uploadAndWait(view);
        QCOMPARE(contents(sshd.homePath() + "/eigen/img/logo.png"), logo);
        QCOMPARE(contents(sshd.homePath() + "/eigen/login.html"), QByteArray("<html>$(link-login-only)</html>"));
        QVERIFY(!QFile::exists(sshd.homePath() + "/eigen/.secret"));
        QCOMPARE(viewModel->formValue("html-directory"), QStringLiteral("eigen"));
    }

    void aFolderWithoutLoginPageSendsNothing()
    {
        connectToLoopback();
        editProfile();
        QTemporaryDir folder;
        HotspotLoginPageUploadView view(viewModel.get(), RouterOSMenuCategory::ipAddressing);
        view.show();
        view.setSource(HotspotLoginPageUploadView::Source::computerFolder);
        view.setFolder(folder.path());
        view.targetField()->setText(QStringLiteral("leer"));
        uploadAndWait(view);
        QCOMPARE(view.errorLabel()->text(), QStringLiteral("Im gewählten Ordner fehlt die Datei login.html."));
        QVERIFY(sshd.commands().isEmpty());
        QCOMPARE(viewModel->formValue("html-directory"), QStringLiteral("hotspot"));
    }

    void withoutConnectionTheFolderStays()
    {
        connectToLoopback();
        editProfile();
        awaitValue(service->disconnect());
        HotspotLoginPageUploadView view(viewModel.get(), RouterOSMenuCategory::ipAddressing);
        view.show();
        view.targetField()->setText(QStringLiteral("gaeste"));
        uploadAndWait(view);
        QCOMPARE(view.errorLabel()->text(), QStringLiteral("Keine Verbindung zum Router."));
        QCOMPARE(viewModel->formValue("html-directory"), QStringLiteral("hotspot"));
    }
};

KESTRUNE_TEST_MAIN(TestHotspotLoginPageUploadView)
#include "tst_HotspotLoginPageUploadView.moc"
