// The texts of the two static-lease confirmations.

#include "Features/Devices/StaticLeaseMessages.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

LanDevice device(const std::optional<QString> &hostName)
{
    LanDevice device;
    device.ipAddress = QStringLiteral("192.168.88.20");
    device.macAddress = QStringLiteral("AA:BB:CC:DD:EE:01");
    device.hostName = hostName;
    device.hasLease = true;
    device.leaseID = QStringLiteral("*5");
    return device;
}

} // namespace

class TestStaticLeaseMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theAssignmentNamesAddressMacAndHost()
    {
        const QString line = QStringLiteral("/ip dhcp-server lease make-static [find .id=\"*5\"]");
        QCOMPARE(StaticLeaseMessages::assignment(device(QStringLiteral("Drucker")), QStringLiteral("de"), line),
                 QStringLiteral("192.168.88.20 wird dauerhaft an AA:BB:CC:DD:EE:01 (Drucker) gebunden — die Adresse "
                                "ändert sich für dieses Gerät nicht mehr automatisch.\n\nRückgängig machen: hier im "
                                "LAN-Scanner-Tab über das Menü \"⋯\" rechts beim Gerät → \"Feste Zuweisung entfernen\". "
                                "Das Gerät bekommt danach aber nicht sofort automatisch eine neue Adresse — dafür muss es "
                                "die Verbindung kurz trennen und neu aufbauen (Netzwerkkabel kurz ziehen/stecken, WLAN "
                                "aus/an, oder neu starten).\n\nBefehl: ")
                     + line);
    }

    void withoutHostNameOrCommandTheAssignmentEndsWithTheCommandLabel()
    {
        const QString message = StaticLeaseMessages::assignment(device(std::nullopt), QStringLiteral("de"), std::nullopt);
        QVERIFY(message.startsWith(QStringLiteral("192.168.88.20 wird dauerhaft an AA:BB:CC:DD:EE:01 gebunden")));
        QVERIFY(message.endsWith(QStringLiteral("\n\nBefehl: ")));
    }

    void theRemovalNamesTheMacNotTheAddress()
    {
        const QString message = StaticLeaseMessages::removal(device(QString()), QStringLiteral("de"), QStringLiteral("x"));
        QVERIFY(message.startsWith(QStringLiteral("Die feste Zuweisung für AA:BB:CC:DD:EE:01 () wird entfernt. RouterOS "
                                                  "kennt keine direkte Umkehrung von \"Make Static\".\n\nWichtig: ")));
        QVERIFY(!message.contains(QStringLiteral("192.168.88.20")));
        QVERIFY(message.contains(StaticLeaseMessages::reconnectNote()));
        QVERIFY(message.endsWith(QStringLiteral("\n\nBefehl: x")));
    }

    void everyPieceIsTranslated()
    {
        const QString english = StaticLeaseMessages::assignment(device(QStringLiteral("nas")), QStringLiteral("en"),
                                                                QStringLiteral("cmd"));
        QVERIFY2(english.startsWith(QStringLiteral("192.168.88.20 is permanently bound to AA:BB:CC:DD:EE:01 (nas)")),
                 qPrintable(english));
        QVERIFY(english.endsWith(QStringLiteral("Command: cmd")));
        QVERIFY(!english.contains(QStringLiteral("Gerät")));
        const QString removal = StaticLeaseMessages::removal(device(std::nullopt), QStringLiteral("pt"), std::nullopt);
        QVERIFY(!removal.contains(QStringLiteral("Gerät")));
        QVERIFY(removal.contains(QStringLiteral("AA:BB:CC:DD:EE:01")));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestStaticLeaseMessages)
#include "tst_StaticLeaseMessages.moc"
