#include "Core/Networking/NotificationHub.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QThread>

class TestNotificationHub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postFromWorkerThreadArrivesOnGuiThread()
    {
        QList<SSHHostKeyRejection> received;
        QThread *receivedOn = nullptr;
        QString name;
        QObject receiver;
        connect(&NotificationHub::instance(), &NotificationHub::sshHostKeyRejected, &receiver,
                [&](const SSHHostKeyRejection &rejection) {
                    received << rejection;
                    receivedOn = QThread::currentThread();
                });
        connect(&NotificationHub::instance(), &NotificationHub::posted, &receiver,
                [&](const QString &postedName, const QVariant &) { name = postedName; });

        const SSHHostKeyRejection rejection{"192.168.88.1", "AA:BB", true};
        QThread *worker = QThread::create([rejection] {
            NotificationHub::instance().postSSHHostKeyRejected(rejection);
        });
        worker->start();
        QVERIFY(waitUntil([&] { return !received.isEmpty(); }));
        worker->wait();
        delete worker;

        QCOMPARE(received, QList<SSHHostKeyRejection>{rejection});
        QCOMPARE(receivedOn, QThread::currentThread());
        QCOMPARE(name, QStringLiteral("Kestrune.SSHHostKeyRejected"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestNotificationHub)
#include "tst_NotificationHub.moc"
