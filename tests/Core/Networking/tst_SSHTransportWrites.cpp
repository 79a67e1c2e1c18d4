#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(RouterOSCommand)

namespace {

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

const QString flashQuery =
    QStringLiteral(":put [:len [/file find where name=\"flash\" and type=\"directory\"]]");

} // namespace

class TestSSHTransportWrites : public QObject, SSHTransportFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(m_server);
    }

    void init() { resetServer(true); }

    void cleanup()
    {
        if (m_transport)
            awaitValue(m_transport->disconnect());
        m_transport.reset();
    }

    void apply_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("failure");
        const QString line = QStringLiteral("/ip address set [find address=\"192.168.88.1/24\"] comment=\"LAN\"");
        QTest::newRow("silent") << QByteArray() << 0 << QString();
        QTest::newRow("blanks and line breaks") << QByteArray(" \r\n\n") << 0 << QString();
        QTest::newRow("text with exit status 0") << QByteArray("no such item\r\n") << 0 << QStringLiteral("no such item");
        QTest::newRow("exit status 1") << QByteArray("no such item\r\n") << 1
                                       << QStringLiteral("RouterOS meldete Fehler (Exit-Code 1) für \"%1\": no such item").arg(line);
    }
    void apply()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(QString, failure);
        const RouterOSCommand command("/ip address", RouterOSCommand::Operation::set("address", "192.168.88.1/24"),
                                      {{"comment", "LAN"}}, "Kommentar setzen");
        m_server.setAnswer(command.cliLine(), SSHTestAnswer::output(output, exitCode));
        auto task = m_transport->apply(command);
        if (failure.isEmpty()) {
            awaitValue(std::move(task));
        } else {
            const auto error = exceptionAs<RouterOSError>(awaitFailure(std::move(task)));
            QVERIFY(error);
            QCOMPARE(*error, RouterOSError::invalidResponse(failure));
        }
        QCOMPARE(m_server.commands(), QStringList{command.cliLine()});
    }

    void itemNamedByIdMustExist_data()
    {
        QTest::addColumn<RouterOSCommand>("command");
        QTest::newRow("set") << RouterOSCommand("/ip address", RouterOSCommand::Operation::set(".id", "*3"),
                                                {{"comment", "y"}}, "");
        QTest::newRow("remove") << RouterOSCommand("/ip address", RouterOSCommand::Operation::remove(".id", "*3"), {}, "");
    }
    void itemNamedByIdMustExist()
    {
        QFETCH(RouterOSCommand, command);
        const QString count = QStringLiteral(":put [:len [/ip address find .id=\"*3\"]]");
        m_server.setAnswer(count, SSHTestAnswer::output("0\r\n"));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->apply(command)));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse("Kein Eintrag mit .id=*3 unter /ip address gefunden"));
        QCOMPARE(m_server.commands(), QStringList{count});

        m_server.clearLogs();
        m_server.setAnswer(count, SSHTestAnswer::output("1\r\n"));
        awaitValue(m_transport->apply(command));
        QCOMPARE(m_server.commands(), (QStringList{count, command.cliLine()}));
    }

    void refusedCommandShowsItsSecretsMasked()
    {
        const RouterOSCommand command("/user", RouterOSCommand::Operation::add(),
                                      {{"name", "anna"}, {"password", "Geheim-123"}, {"group", "full"}},
                                      "Benutzer anlegen");
        m_server.setAnswer(command.cliLine(), SSHTestAnswer().err("failure: user exists\r\n").exitCode(1));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->apply(command)));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(
                             QStringLiteral("RouterOS meldete Fehler (Exit-Code 1) für "
                                            "\"/user add group=\"full\" name=\"anna\" password=********\": "
                                            "failure: user exists")));
        QVERIFY(!error->errorDescription().contains(QStringLiteral("Geheim-123")));
        // The router itself got the password.
        QCOMPARE(m_server.commands(), QStringList{command.cliLine()});
    }

    void invalidCommandIsNotSent()
    {
        const RouterOSCommand command("/ip address", RouterOSCommand::Operation::add(),
                                      {{"comment]; /system reset-configuration; :put [", "x"}}, "");
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->apply(command)));
        QVERIFY(error && error->kind() == RouterOSError::Kind::invalidResponse);
        QCOMPARE(m_server.commands(), QStringList());
    }

    void flushSendsBothDirections()
    {
        awaitValue(m_transport->flushConnections("192.168.88.0/24", "10.0.20.0/24"));
        QCOMPARE(m_server.commands(),
                 QStringList{"/ip firewall connection remove [find where (src-address in 192.168.88.0/24) and "
                             "(dst-address in 10.0.20.0/24)]\n"
                             "/ip firewall connection remove [find where (src-address in 10.0.20.0/24) and "
                             "(dst-address in 192.168.88.0/24)]"});
    }

    void flushRefusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("connected");
        QTest::newRow("IPv6") << QStringLiteral("fd00:20::/64") << QStringLiteral("10.0.20.0/24") << true;
        QTest::newRow("trailing blank") << QStringLiteral("192.168.88.0/24") << QStringLiteral("10.0.20.0/24 ") << true;
        QTest::newRow("empty, without session") << QString() << QStringLiteral("10.0.20.0/24") << false;
    }
    void flushRefusals()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, connected);
        if (!connected)
            awaitValue(m_transport->disconnect());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->flushConnections(first, second)));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral("Ungültiges Netzwerkformat: ") + first
                                                        + QStringLiteral(" / ") + second));
        QCOMPARE(m_server.commands(), QStringList());
    }

    void writesThatReadAsRefusals_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("command");
        FactoryResetOptions options;
        options.keepUsers = true;
        QTest::newRow("flush") << 0
                               << QStringLiteral("/ip firewall connection remove [find where (src-address in 10.0.1.0/24) and "
                                                 "(dst-address in 10.0.2.0/24)]\n/ip firewall connection remove [find where "
                                                 "(src-address in 10.0.2.0/24) and (dst-address in 10.0.1.0/24)]");
        QTest::newRow("factory reset") << 1 << options.command();
        QTest::newRow("restore") << 2
                                 << QStringLiteral("/system reset-configuration no-defaults=yes "
                                                   "run-after-reset=\"flash/kestrune-restore.rsc\"");
    }
    void writesThatReadAsRefusals()
    {
        QFETCH(int, operation);
        QFETCH(QString, command);
        m_server.setAnswer(command, SSHTestAnswer::output("failure: not permitted\r\n"));
        const auto run = [this, operation] {
            FactoryResetOptions options;
            options.keepUsers = true;
            switch (operation) {
            case 0: return m_transport->flushConnections("10.0.1.0/24", "10.0.2.0/24");
            case 1: return m_transport->resetToFactoryDefaults(options);
            default: return m_transport->applyRestoreScript("flash/kestrune-restore.rsc");
            }
        };
        const auto error = exceptionAs<RouterOSError>(awaitFailure(run()));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral("failure: not permitted")));
        QCOMPARE(m_server.commands(), QStringList{command});

        // Said nothing and restarted: the dropped session is the reset working.
        m_server.clearLogs();
        m_server.setAnswer(command, SSHTestAnswer().pause(100).dropSession());
        auto dropped = run();
        if (operation == 0) {
            QVERIFY(awaitFailure(std::move(dropped)));
        } else {
            awaitValue(std::move(dropped));
        }
        QCOMPARE(m_server.commands(), QStringList{command});
    }

    void scriptNamesAreCheckedBeforeAnythingIsSent()
    {
        FactoryResetOptions options;
        options.runAfterReset = QStringLiteral("x.rsc\" keep-users=no \"");
        QVERIFY(exceptionAs<PlatformError>(awaitFailure(m_transport->resetToFactoryDefaults(options))));
        for (const QString &name : {QStringLiteral("a b.rsc"), QStringLiteral("../x.rsc"), QStringLiteral("x.rsc\"; /system reboot; \""),
                                    QStringLiteral("flash/script.txt"), QString()}) {
            const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->applyRestoreScript(name)));
            QVERIFY2(error && error->kind() == RouterOSError::Kind::invalidResponse, qPrintable(name));
        }
        QCOMPARE(m_server.commands(), QStringList());
    }

    void flashDirectory_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("hasFlash");
        QTest::newRow("none") << QByteArray("0\r\n") << false;
        QTest::newRow("one") << QByteArray("1\r\n") << true;
        QTest::newRow("two") << QByteArray("2") << true;
        QTest::newRow("nothing") << QByteArray("") << false;
        QTest::newRow("not a number") << QByteArray("bad command name :len\r\n") << false;
    }
    void flashDirectory()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, hasFlash);
        m_server.setAnswer(flashQuery, SSHTestAnswer::output(output));
        QCOMPARE(awaitValue(m_transport->hasFlashDirectory()), hasFlash);
    }

    void restartsCountADroppedSessionAsSent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("reboot") << "/system reboot";
        QTest::newRow("update install") << "/system package update install";
    }
    void restartsCountADroppedSessionAsSent()
    {
        QFETCH(QString, command);
        const auto restart = [this, &command] {
            return command == QLatin1String("/system reboot") ? m_transport->reboot()
                                                               : m_transport->installPackageUpdate();
        };
        m_server.setAnswer(command, SSHTestAnswer().out("Rebooting...\r\n").dropSession());
        awaitValue(restart());

        // A refusal is no restart.
        m_transport = connectedTransport(m_server);
        m_server.setAnswer(command, SSHTestAnswer().err("not enough permissions (9)\r\n").exitCode(1));
        const auto refused = exceptionAs<RouterOSError>(awaitFailure(restart()));
        QVERIFY(refused);
        QCOMPARE(refused->kind(), RouterOSError::Kind::invalidResponse);
        QVERIFY(refused->payload().contains(QLatin1String("not enough permissions (9)")));

        SSHTransport unconnected(m_server.credentials(), sshHostKeyTrust());
        QVERIFY(exceptionAs<RouterOSError>(awaitFailure(unconnected.reboot())) == RouterOSError::notConnected());
        awaitValue(unconnected.checkForPackageUpdates());
        QCOMPARE(m_server.commands(), (QStringList{command, command}));
    }

    void filesArriveByteForByte()
    {
        m_server.setAnswer(flashQuery, SSHTestAnswer::output("0\r\n"));
        const QList<HotspotLoginPage::File> files{
            {"login.html", "<html>Anmeldung für Gäste</html>\n"},
            {"img/logo.png", randomBytes(300 * 1024)},
            {"css/style.css", "body { color: #333; }\n"},
            {"css/img/bg.png", randomBytes(4096)},
            {"lib/js/v2/app.js", "void 0;\n"},
        };
        QCOMPARE(awaitValue(m_transport->uploadFiles(files, "hotspot")), QStringLiteral("hotspot"));
        for (const HotspotLoginPage::File &file : files)
            QCOMPARE(fileContents(m_server.homePath() + "/hotspot/" + file.path), file.data);

        // Every folder before what lies in it, intermediate ones included.
        QStringList created;
        const QRegularExpression mkdir(QStringLiteral("mkdir name \"([^\"]*)\""));
        for (auto it = mkdir.globalMatch(m_server.sftpLog()); it.hasNext();)
            created << it.next().captured(1);
        QCOMPARE(created, (QStringList{"hotspot", "hotspot/css", "hotspot/css/img", "hotspot/img", "hotspot/lib",
                                       "hotspot/lib/js", "hotspot/lib/js/v2"}));

        qsizetype largest = 0;
        const QRegularExpression write(QStringLiteral("write \"[^\"]*\" \\(handle \\d+\\) off \\d+ len (\\d+)"));
        for (auto it = write.globalMatch(m_server.sftpLog()); it.hasNext();)
            largest = qMax(largest, it.next().captured(1).toLongLong());
        QCOMPARE(largest, 32 * 1024);
    }

    void emptyUploadMakesTheFolderOnly()
    {
        m_server.setAnswer(flashQuery, SSHTestAnswer::output("0\r\n"));
        QCOMPARE(awaitValue(m_transport->uploadFiles({}, "hotspot-2")), QStringLiteral("hotspot-2"));
        QVERIFY(QDir(m_server.homePath() + "/hotspot-2").exists());
    }

    void secondUploadRewritesTheFiles()
    {
        m_server.setAnswer(flashQuery, SSHTestAnswer::output("1\r\n"));
        m_server.createHomeFolder("flash");
        awaitValue(m_transport->uploadFiles({{"login.html", "first version, longer"}}, "Login_page"));
        QCOMPARE(awaitValue(m_transport->uploadFiles({{"login.html", "second"}}, "Login_page")),
                 QStringLiteral("flash/Login_page"));
        QCOMPARE(fileContents(m_server.homePath() + "/flash/Login_page/login.html"), QByteArray("second"));
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failure");
        QTest::newRow("absolute path") << "hotspot" << "/etc/passwd" << "Ungültiger Dateipfad: /etc/passwd";
        QTest::newRow("empty path") << "hotspot" << "" << "Ungültiger Dateipfad: ";
        QTest::newRow("path leaving the folder") << "hotspot" << "img/../../x.html" << "Ungültiger Dateipfad: img/../../x.html";
        QTest::newRow("empty level") << "hotspot" << "css//style.css" << "Ungültiger Dateipfad: css//style.css";
        QTest::newRow("trailing slash") << "hotspot" << "css/" << "Ungültiger Dateipfad: css/";
        QTest::newRow("dot level") << "hotspot" << "./login.html" << "Ungültiger Dateipfad: ./login.html";
        QTest::newRow("parent level alone") << "hotspot" << ".." << "Ungültiger Dateipfad: ..";
        QTest::newRow("line break") << "hotspot" << "log\nin.html" << "Ungültiger Dateipfad: log\nin.html";
        QTest::newRow("control character") << "hotspot" << "a\x01.html" << "Ungültiger Dateipfad: a\x01.html";
        QTest::newRow("line separator") << "hotspot" << QString::fromUtf8("a\u2028b.html")
                                        << QString::fromUtf8("Ungültiger Dateipfad: a\u2028b.html");
        QTest::newRow("folder with a dot") << "hot.spot" << "login.html" << "Ungültiger Ordnername: hot.spot";
        QTest::newRow("folder with a blank") << "hot spot" << "login.html" << "Ungültiger Ordnername: hot spot";
        QTest::newRow("folder with a slash") << "hot/spot" << "login.html" << "Ungültiger Ordnername: hot/spot";
        QTest::newRow("no folder name") << "" << "login.html" << "Ungültiger Ordnername: ";
        QTest::newRow("folder with an umlaut") << "anmeldeseite-für-gäste" << "login.html"
                                               << "Ungültiger Ordnername: anmeldeseite-für-gäste";
        QTest::newRow("folder too long") << QString(65, QLatin1Char('a')) << "login.html"
                                         << "Ungültiger Ordnername: " + QString(65, QLatin1Char('a'));
    }
    void uploadRefusals()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, failure);
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->uploadFiles({{path, "x"}}, folder)));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(failure));
        QCOMPARE(m_server.commands(), QStringList());
        QCOMPARE(m_server.sftpLog(), QString());
    }

    void scriptIsWrittenAsUtf8()
    {
        const QString script = QStringLiteral("/system identity set name=\"Büro\"\n");
        awaitValue(m_transport->uploadScript("kestrune-restore.rsc", script));
        QCOMPARE(fileContents(m_server.homePath() + "/kestrune-restore.rsc"),
                 QByteArray("/system identity set name=\"B\xc3\xbcro\"\n"));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->uploadScript("../x.rsc", script)));
        QVERIFY(error && error->kind() == RouterOSError::Kind::invalidResponse);
    }

    void packages()
    {
        m_server.setAnswer(
            ":foreach i in=[/system package find] do={:put ([/system package get $i name] . \";\" . "
            "[/system package get $i available] . \";\" . [/system package get $i disabled] . \";\" . "
            "[/system package get $i scheduled] . \";\" . [/system package get $i size] . \";\" . "
            "[/system package get $i version])}",
            SSHTestAnswer::output("routeros;false;false;;12582912;7.24.5\r\nwifi-qcom;false;true;;3145728\r\n"
                                  "iot;true;false;scheduled for install;512000;7.24.5\r\n"));
        m_server.setAnswer(":put [/system resource get free-hdd-space]", SSHTestAnswer::output("8372224\r\n"));
        const RouterPackageList list = awaitValue(m_transport->fetchPackages());
        QCOMPARE(list.packages.size(), 2);
        QCOMPARE(list.packages.at(1).name, QStringLiteral("iot"));
        QCOMPARE(list.freeSpaceBytes, std::optional<qint64>(8372224));

        m_server.setAnswer(":put [/system resource get free-hdd-space]", SSHTestAnswer::output("8.0MiB\r\n"));
        QCOMPARE(awaitValue(m_transport->fetchPackages()).freeSpaceBytes, std::optional<qint64>());

        m_server.clearLogs();
        awaitValue(m_transport->runPackageAction(RouterPackageAction::enable, "wifi-qcom"));
        QCOMPARE(m_server.commands(), QStringList{"/system package enable wifi-qcom"});
        for (const QString &name : {QStringLiteral("Wireless"), QStringLiteral("wifi_qcom"), QStringLiteral("a b"), QString()}) {
            const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->runPackageAction(RouterPackageAction::uninstall, name)));
            QVERIFY(error);
            QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral("Ungültiger Paketname: ") + name));
        }
        m_server.setAnswer("/system package update install", SSHTestAnswer().out("installing\r\n").dropSession());
        awaitValue(m_transport->installPackageUpdate());
        QCOMPARE(m_server.commands(), (QStringList{"/system package enable wifi-qcom", "/system package update install"}));
    }

    void firmwareAnswerIsShownAsItCame()
    {
        m_server.setAnswer("/system routerboard upgrade",
                            SSHTestAnswer::output("Do you really want to upgrade firmware? [y/n]\r\nfirmware upgraded\r\n"));
        QCOMPARE(awaitValue(m_transport->upgradeRouterboardFirmware()),
                 QStringLiteral("Do you really want to upgrade firmware? [y/n]\r\nfirmware upgraded\r\n"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSSHTransportWrites)
#include "tst_SSHTransportWrites.moc"
