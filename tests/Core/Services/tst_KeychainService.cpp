#include "Core/Services/KeychainService.h"
#include "support/AsyncTestSupport.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

#include <qt6keychain/keychain.h>

namespace {

QString uniqueAccount(const QString &prefix)
{
    return prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The object path of the secret-service item of an account.
QString itemPath(const QString &service, const QString &account)
{
    const QByteArray reply = dbusCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                      "org.freedesktop.Secret.Service.SearchItems",
                                      {QStringLiteral("dict:string:string:user,%1,server,%2").arg(account, service)});
    const auto match = QRegularExpression(QStringLiteral("object path \"([^\"]+)\"")).match(QString::fromUtf8(reply));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString itemLabel(const QString &path)
{
    const QByteArray reply = dbusCall("org.freedesktop.secrets", path, "org.freedesktop.DBus.Properties.Get",
                                      {"string:org.freedesktop.Secret.Item", "string:Label"});
    const auto match = QRegularExpression(QStringLiteral("string \"([^\"]*)\"")).match(QString::fromUtf8(reply));
    return match.hasMatch() ? match.captured(1) : QString();
}

void setItemLabel(const QString &path, const QString &label)
{
    dbusCall("org.freedesktop.secrets", path, "org.freedesktop.DBus.Properties.Set",
             {"string:org.freedesktop.Secret.Item", "string:Label", "variant:string:" + label});
}

} // namespace

class TestKeychainService : public QObject
{
    Q_OBJECT

    KeychainService keychain;

private Q_SLOTS:
    void accountNames_data()
    {
        QTest::addColumn<QString>("serial"); // "-" for none
        QTest::addColumn<QString>("account");
        QTest::newRow("with serial") << QString("HE10A1B2C3D") << QString("admin@192.168.88.1#HE10A1B2C3D");
        QTest::newRow("without serial") << QString("-") << QString("admin@192.168.88.1");
        QTest::newRow("empty serial") << QString("") << QString("admin@192.168.88.1#");
    }

    void accountNames()
    {
        QFETCH(QString, serial);
        QFETCH(QString, account);
        const auto serialNumber = serial == QLatin1String("-") ? std::nullopt : std::optional<QString>(serial);
        QCOMPARE(KeychainService::account("192.168.88.1", "admin", serialNumber), account);
    }

    void applicationServiceName()
    {
        QCOMPARE(keychain.service(), QStringLiteral("org.kestrune.Kestrune"));
    }

    void reportsWhetherASecretServiceAnswers()
    {
        // Run a second time by ctest with no session bus to reach.
        const bool expectNone = qEnvironmentVariableIsSet("KESTRUNE_EXPECT_NO_SECRET_SERVICE");
        if (!expectNone)
            REQUIRE_SECRET_SERVICE();
        QCOMPARE(awaitValue(keychain.isAvailable()), !expectNone);
        if (expectNone)
            QVERIFY(!awaitValue(keychain.save(QStringLiteral("x"), uniqueAccount("probe"))));
    }

    void umlautPasswordRoundTrips()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = uniqueAccount("admin@192.168.88.1#HE10");
        const QString password = QStringLiteral("Pässwörter-ÄÖÜß-€ mit Blank");
        QVERIFY(QCoro::waitFor(keychain.save(password, account)));
        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::optional<QString>(password));
        // Stored under the program's service as the UTF-8 bytes of the password.
        QCOMPARE(runTool(QStringLiteral("secret-tool"),
                     {"lookup", "server", "org.kestrune.Kestrune", "user", account}),
                 password.toUtf8());
        QCoro::waitFor(keychain.deletePassword(account));
    }

    void savingTheSamePasswordWritesNothing()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = uniqueAccount("admin@router");
        QVERIFY(QCoro::waitFor(keychain.save("geheim", account)));
        const QString path = itemPath(keychain.service(), account);
        QVERIFY(!path.isEmpty());

        // A write would set the item's label anew; marking it shows whether one happened.
        setItemLabel(path, "untouched");
        QCOMPARE(itemLabel(path), QStringLiteral("untouched"));
        QVERIFY(QCoro::waitFor(keychain.save("geheim", account)));
        QCOMPARE(itemLabel(path), QStringLiteral("untouched"));

        // A new password is written, into the same item.
        QVERIFY(QCoro::waitFor(keychain.save("neu", account)));
        QVERIFY(!itemLabel(path).isEmpty());
        QVERIFY(itemLabel(path) != QStringLiteral("untouched"));
        QCOMPARE(itemPath(keychain.service(), account), path);
        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::optional<QString>("neu"));
        QCoro::waitFor(keychain.deletePassword(account));
    }

    void missingAndDeletedItems()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = uniqueAccount("backup-encryption");
        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::nullopt);
        QVERIFY(!awaitFailure(keychain.deletePassword(account)));

        QVERIFY(QCoro::waitFor(keychain.save("x", account)));
        QVERIFY(!awaitFailure(keychain.deletePassword(account)));
        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::nullopt);
        QVERIFY(itemPath(keychain.service(), account).isEmpty());
    }

    void servicesAreSeparate()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = uniqueAccount("admin@10.0.0.1");
        const KeychainService other(QStringLiteral("org.kestrune.Kestrune.other"));
        QVERIFY(QCoro::waitFor(other.save("anderes", account)));
        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::nullopt);
        QCoro::waitFor(other.deletePassword(account));
    }

    void dataThatIsNotUtf8ReadsAsNone()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = uniqueAccount("admin@binary");
        QKeychain::WritePasswordJob write(keychain.service());
        write.setAutoDelete(false);
        write.setInsecureFallback(false);
        write.setKey(account);
        write.setBinaryData(QByteArray("\xff\xfe\x80", 3));
        QSignalSpy finished(&write, &QKeychain::Job::finished);
        write.start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(write.error(), QKeychain::NoError);

        QCOMPARE(QCoro::waitFor(keychain.loadPassword(account)), std::nullopt);
        QCoro::waitFor(keychain.deletePassword(account));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestKeychainService)
#include "tst_KeychainService.moc"
