#include "Core/Networking/Fingerprint.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

class TestFingerprintTrust : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    void fingerprintText()
    {
        const QString text = Fingerprint::sha256(QByteArrayLiteral("abc"));
        QCOMPARE(text.size(), 95);
        QCOMPARE(text, QStringLiteral("BA:78:16:BF:8F:01:CF:EA:41:41:40:DE:5D:AE:22:23:B0:03:61:A3:96:17:7A:9C:"
                                      "B4:10:FF:61:F2:00:15:AD"));
    }

    void emptyChainHasNoFingerprint()
    {
        QVERIFY(!Fingerprint::sha256(QList<QSslCertificate>()).has_value());
    }

    void trustReplacesEntryForHost()
    {
        FingerprintTrustStore store(FingerprintTrustStore::sshHostKeyKey);
        QVERIFY(!store.hasTrustedKey("192.168.88.1"));
        store.trust("192.168.88.1", "AA");
        store.trust("192.168.88.1", "BB");
        QCOMPARE(store.fingerprint("192.168.88.1").value_or(QString()), QStringLiteral("BB"));
        QCOMPARE(QSettings().value(FingerprintTrustStore::sshHostKeyKey).toMap().size(), 1);
    }

    void storesWithOneKeyShareTheMap()
    {
        FingerprintTrustStore first(FingerprintTrustStore::certificateKey);
        FingerprintTrustStore second(FingerprintTrustStore::certificateKey);
        FingerprintTrustStore other(FingerprintTrustStore::sshHostKeyKey);
        first.trust("router", "AA");
        QCOMPARE(second.fingerprint("router").value_or(QString()), QStringLiteral("AA"));
        QVERIFY(!other.hasTrustedKey("router"));
    }

    void hostsCompareExactly()
    {
        FingerprintTrustStore store(FingerprintTrustStore::certificateKey);
        store.trust("192.168.88.1", "AA");
        QVERIFY(!store.hasTrustedKey("192.168.088.1"));
        QVERIFY(!store.hasTrustedKey("Router"));
        QVERIFY(!store.fingerprint("router.lan"));
    }

    void malformedEntryIsSkippedAndKept()
    {
        QSettings().setValue(FingerprintTrustStore::sshHostKeyKey,
                             QVariantMap{{"good", "AA"}, {"bad", QVariant(42)}});
        FingerprintTrustStore store(FingerprintTrustStore::sshHostKeyKey);
        QCOMPARE(store.fingerprint("good").value_or(QString()), QStringLiteral("AA"));
        QVERIFY(!store.fingerprint("bad"));
        // An unreadable entry still counts as an earlier key for that host.
        QVERIFY(store.hasTrustedKey("bad"));

        store.trust("new", "CC");
        QCOMPARE(store.fingerprint("good").value_or(QString()), QStringLiteral("AA"));
        QCOMPARE(store.fingerprint("new").value_or(QString()), QStringLiteral("CC"));
        QCOMPARE(QSettings().value(FingerprintTrustStore::sshHostKeyKey).toMap().value("bad"), QVariant(42));
    }

    void valueThatIsNoMapReadsEmpty()
    {
        QSettings().setValue(FingerprintTrustStore::certificateKey, QStringLiteral("garbage"));
        FingerprintTrustStore store(FingerprintTrustStore::certificateKey);
        QVERIFY(!store.hasTrustedKey("garbage"));
        store.trust("router", "AA");
        QCOMPARE(store.fingerprint("router").value_or(QString()), QStringLiteral("AA"));
    }

    void survivesReopeningTheSettings()
    {
        FingerprintTrustStore(FingerprintTrustStore::certificateKey).trust("router", "AA");
        QSettings().sync();
        QSettings fresh;
        QCOMPARE(fresh.value(FingerprintTrustStore::certificateKey).toMap().value("router").toString(),
                 QStringLiteral("AA"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFingerprintTrust)
#include "tst_FingerprintTrust.moc"
