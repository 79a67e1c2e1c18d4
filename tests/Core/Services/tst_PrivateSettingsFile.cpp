#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Services/PrivateSettingsFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString &path)
{
    // ReadUser/WriteUser repeat the owner's bits for the current user.
    return QFile::permissions(path)
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
              | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

class TestPrivateSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(QSettings().fileName()); }

    void aNewFileIsTheOwnersAlone()
    {
        const QString path = QSettings().fileName();
        QVERIFY(!QFile::exists(path));
        PrivateSettingsFile::restrictToOwner();
        QVERIFY(QFile::exists(path));
        QCOMPARE(permissionsOf(path), ownerOnly);
    }

    // QSettings replaces the file on every write: the mode must survive it.
    void writesKeepTheMode()
    {
        const QString path = QSettings().fileName();
        {
            QSettings settings;
            settings.setValue(QStringLiteral("x"), 1);
        }
        QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        PrivateSettingsFile::restrictToOwner();
        QCOMPARE(permissionsOf(path), ownerOnly);

        FingerprintTrustStore(FingerprintTrustStore::certificateKey)
            .trust(QStringLiteral("192.168.88.1"), QStringLiteral("AB:CD"));
        QSettings().sync();
        QCOMPARE(permissionsOf(path), ownerOnly);
        QCOMPARE(QSettings().value(QStringLiteral("x")).toInt(), 1);
        QCOMPARE(FingerprintTrustStore(FingerprintTrustStore::certificateKey).fingerprint(QStringLiteral("192.168.88.1")),
                 QStringLiteral("AB:CD"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPrivateSettingsFile)
#include "tst_PrivateSettingsFile.moc"
