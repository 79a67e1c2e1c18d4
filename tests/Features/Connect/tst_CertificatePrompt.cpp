#include "App/AppearanceController.h"
#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Connect/CertificatePrompt.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/ScreenshotFolder.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

namespace {

const QString host = QStringLiteral("192.168.88.1");
const QString presented = QStringLiteral("5C:") + QStringLiteral("1E:").repeated(30) + QStringLiteral("9D");
const QString trusted = QStringLiteral("A7:") + QStringLiteral("02:").repeated(30) + QStringLiteral("F4");

} // namespace

// Both certificate questions in every language, light and dark: a new
// certificate gets the mild prompt, a changed one the warning with both
// fingerprints and the tick box.
class TestCertificatePrompt : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> rest;
    std::shared_ptr<FakeRouter> ssh;
    CertificatePrompt *prompt = nullptr;

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        rest = std::make_shared<FakeRouter>();
        rest->connectFailure = RouterOSError::untrustedCertificate(presented);
        ssh = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        window = std::make_unique<QWidget>();
        window->resize(700, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        service = testConnectionService(clock, activity, rest, ssh);
        prompt = new CertificatePrompt(new ConnectionViewModel(service.get(), window.get()), nullptr, window.get());
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        window.reset();
        service.reset();
    }

    void rendersBothQuestions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<bool>("changed");
        for (const char *language : {"de", "en", "pt"}) {
            for (const char *appearance : {"light", "dark"}) {
                for (const bool changed : {false, true})
                    QTest::addRow("%s-%s-%s", language, appearance, changed ? "changed" : "unknown")
                        << QString::fromLatin1(language) << QString::fromLatin1(appearance) << changed;
            }
        }
    }
    void rendersBothQuestions()
    {
        QFETCH(QString, language);
        QFETCH(QString, appearance);
        QFETCH(bool, changed);
        AppPreferences &preferences = AppPreferences::instance();
        preferences.setValue(QLatin1String(AppPreferences::appLanguageKey), language);
        preferences.setValue(QLatin1String(AppPreferences::appearanceKey), appearance);
        AppearanceController appearances;
        appearances.applyAll();
        if (changed)
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)).trust(host, trusted);

        awaitValue(service->connect(RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22},
                                    factoryOf(rest), factoryOf(ssh)));
        QCOMPARE(service->state(), ConnectionState::needsCertificateConfirmation(presented));
        QMessageBox *box = prompt->box();
        QVERIFY(box);
        QVERIFY(waitUntil([box] { return box->isVisible(); }));
        QCOMPARE(richTextProblems(box), QStringList());
        QCOMPARE(prompt->checkedBox() != nullptr, changed);
        QCOMPARE(prompt->trustButton()->isEnabled(), !changed);
        if (changed)
            QCOMPARE(box->informativeText(), CertificatePrompt::changedMessage(trusted, presented, language));
        else
            QCOMPARE(box->informativeText(), CertificatePrompt::message(presented, language));

        const QStringList clipped = clippedTexts(box);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        if (language != QLatin1String("de")) {
            const QStringList german = germanLookingTexts(box);
            QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        }
        const QString shot = QStringLiteral("%1/certificate-%2-%3-%4.png")
                                 .arg(screenshotFolder(), changed ? QStringLiteral("changed") : QStringLiteral("unknown"),
                                      language, appearance);
        QVERIFY(box->grab().save(shot));
        if (changed) {
            prompt->checkedBox()->click();
            QVERIFY(prompt->trustButton()->isEnabled());
        }
        service->cancelPendingTrustConfirmation();
        QVERIFY(waitUntil([this] { return !prompt->box(); }));
        preferences.setValue(QLatin1String(AppPreferences::appearanceKey), QStringLiteral("light"));
        appearances.applyAll();
    }
};

KESTRUNE_TEST_MAIN(TestCertificatePrompt)
#include "tst_CertificatePrompt.moc"
