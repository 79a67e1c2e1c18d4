#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/Widgets/SSHHostKeyAlert.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/ScreenshotFolder.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

const QString fingerprint = QStringLiteral("3F:") + QStringLiteral("A0:").repeated(30) + QStringLiteral("7C");
const QString host = QStringLiteral("192.168.88.1");

FingerprintTrustStore hostKeys() { return FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)); }

} // namespace

class TestSSHHostKeyAlert : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ConnectionService> service;
    SSHHostKeyAlert *alert = nullptr;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> ssh;

    void connectRouter()
    {
        awaitValue(service->connect(RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(ssh)));
    }

    QString informativeText() const
    {
        return alert->box()->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))->text();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        ssh = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        window = std::make_unique<QWidget>();
        window->resize(700, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        service = testConnectionService(clock, activity, router, ssh);
        alert = new SSHHostKeyAlert(service.get(), window.get());
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        window.reset();
        service.reset();
    }

    void nothingIsAskedWithoutAPendingKey()
    {
        connectRouter();
        QVERIFY(!alert->box());
    }

    void showsTitleFingerprintAndButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("keyChange");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fingerprintLabel");
        QTest::addColumn<QString>("trust");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de, first contact") << "de" << false << "Unbekannter SSH-Schlüssel" << "Fingerabdruck:"
                                           << "Vertrauen und verbinden" << "Abbrechen";
        QTest::newRow("de, changed key") << "de" << true << "SSH-Schlüssel geändert" << "Fingerabdruck:"
                                         << "Vertrauen und verbinden" << "Abbrechen";
        QTest::newRow("en, first contact") << "en" << false << "Unknown SSH Key" << "Fingerprint:"
                                           << "Trust and Connect" << "Cancel";
        QTest::newRow("en, changed key") << "en" << true << "SSH Key Changed" << "Fingerprint:"
                                         << "Trust and Connect" << "Cancel";
        QTest::newRow("pt, first contact") << "pt" << false << "Chave SSH desconhecida" << "Impressão digital:"
                                           << "Confiar e conectar" << "Cancelar";
        QTest::newRow("pt, changed key") << "pt" << true << "Chave SSH alterada" << "Impressão digital:"
                                         << "Confiar e conectar" << "Cancelar";
    }

    void showsTitleFingerprintAndButtons()
    {
        QFETCH(QString, language);
        QFETCH(bool, keyChange);
        QFETCH(QString, title);
        QFETCH(QString, fingerprintLabel);
        QFETCH(QString, trust);
        QFETCH(QString, cancel);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), language);
        if (keyChange)
            hostKeys().trust(host, QStringLiteral("AA:BB"));
        connectRouter();
        service->noteUntrustedSSHHostKey(fingerprint);

        QMessageBox *box = alert->box();
        QVERIFY(box);
        QVERIFY(waitUntil([box] { return box->isVisible(); }));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->parentWidget(), window.get());
        QCOMPARE(box->text(), title);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(richTextProblems(box), QStringList());
        const QString message = informativeText();
        QVERIFY2(message.contains(fingerprintLabel + u' ' + fingerprint), qPrintable(message));
        QVERIFY(message.endsWith(SSHHostKeyAlert::helpParagraph(language)));
        QCOMPARE(alert->trustButton()->text(), trust);
        QCOMPARE(alert->cancelButton()->text(), cancel);
        const QList<QAbstractButton *> buttons = box->buttons();
        QCOMPARE(buttons.size(), 2);

        const QStringList clipped = clippedTexts(box);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        if (language != QLatin1String("de")) {
            const QStringList german = germanLookingTexts(box);
            QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        }
        const QString shot = QStringLiteral("%1/ssh-host-key-alert-%2-%3.png")
                                 .arg(screenshotFolder(), language, keyChange ? "changed" : "unknown");
        QVERIFY(box->grab().save(shot));
    }

    void trustingWhileConnectedTrustsWithoutReconnecting()
    {
        connectRouter();
        const int connects = router->connectCount;
        service->noteUntrustedSSHHostKey(fingerprint);
        QVERIFY(alert->box());
        alert->trustButton()->click();
        QVERIFY(waitUntil([this] { return !alert->box(); }));
        QCOMPARE(hostKeys().fingerprint(host), fingerprint);
        QVERIFY(!service->pendingSSHTrustFingerprint());
        QCOMPARE(router->connectCount, connects);
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
    }

    void cancellingDeclinesTheKey()
    {
        connectRouter();
        service->noteUntrustedSSHHostKey(fingerprint);
        alert->cancelButton()->click();
        QVERIFY(waitUntil([this] { return !alert->box(); }));
        QVERIFY(!hostKeys().hasTrustedKey(host));
        QVERIFY(!service->pendingSSHTrustFingerprint());
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
    }

    void closingTheWindowOfTheAlertDeclinesToo()
    {
        connectRouter();
        service->noteUntrustedSSHHostKey(fingerprint);
        QTest::keyClick(alert->box(), Qt::Key_Escape);
        QVERIFY(waitUntil([this] { return !alert->box(); }));
        QVERIFY(!service->pendingSSHTrustFingerprint());
        QVERIFY(!hostKeys().hasTrustedKey(host));
    }

    void aConnectStoppedAtTheKeyConnectsAfterTrust()
    {
        router->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("aus"));
        ssh->connectFailure = RouterOSError::untrustedSSHHostKey(fingerprint);
        connectRouter();
        QCOMPARE(service->state(), ConnectionState::needsSSHHostKeyConfirmation(fingerprint));
        QVERIFY(alert->box());
        QVERIFY(informativeText().contains(fingerprint));
        // The retry uses the stored trust; the fake key is now accepted.
        ssh->connectFailure.reset();
        alert->trustButton()->click();
        QCOMPARE(hostKeys().fingerprint(host), fingerprint);
        QVERIFY(waitUntil([this] { return !alert->box(); }));
        // Nothing undid the answer while the alert closed.
        QCOMPARE(hostKeys().fingerprint(host), fingerprint);
        QVERIFY(!service->state().is(ConnectionState::Case::idle));
    }

    void aKeySettledElsewhereClosesTheAlert()
    {
        connectRouter();
        service->noteUntrustedSSHHostKey(fingerprint);
        QVERIFY(alert->box());
        awaitValue(service->disconnect());
        QVERIFY(waitUntil([this] { return !alert->box(); }));
    }

    void aLanguageChangeRetranslatesTheOpenAlert()
    {
        connectRouter();
        service->noteUntrustedSSHHostKey(fingerprint);
        QCOMPARE(alert->box()->text(), QStringLiteral("Unbekannter SSH-Schlüssel"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(alert->box()->text(), QStringLiteral("Unknown SSH Key"));
        QVERIFY(informativeText().endsWith(SSHHostKeyAlert::helpParagraph(QStringLiteral("en"))));
    }
};

KESTRUNE_TEST_MAIN(TestSSHHostKeyAlert)
#include "tst_SSHHostKeyAlert.moc"
