#include "Core/Models/FirewallPositionMirror.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

const QString filter = QStringLiteral("/ip firewall filter");

RouterOSCommand rule(const QString &position)
{
    QMap<QString, QString> arguments{{QStringLiteral("chain"), QStringLiteral("input")}};
    if (!position.isNull())
        arguments.insert(QStringLiteral("place-before"), position);
    return RouterOSCommand(filter, RouterOSCommand::Operation::add(), arguments, QStringLiteral("Regel"));
}

RouterOSMenuItemList items(const QStringList &ids)
{
    RouterOSMenuItemList result;
    for (const QString &id : ids)
        result << RouterOSMenuItem{id, {}};
    return result;
}

QString sentPosition(const RouterOSCommand &command)
{
    return command.arguments().value(QStringLiteral("place-before"), QStringLiteral("<none>"));
}

} // namespace

class TestFirewallPositionMirror : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionsFollowTheAdds()
    {
        FirewallPositionMirror mirror;
        mirror.setItems(filter, items({"*A", "*B"}));
        QCOMPARE(sentPosition(mirror.resolved(rule("0"))), QStringLiteral("*A"));
        mirror.noteAdded(rule("0"));
        // [new, *A, *B]
        QCOMPARE(sentPosition(mirror.resolved(rule("1"))), QStringLiteral("*A"));
        mirror.noteAdded(rule("1"));
        QCOMPARE(sentPosition(mirror.resolved(rule("3"))), QStringLiteral("*B"));
        // Past the end: no position, the rule goes last.
        QCOMPARE(sentPosition(mirror.resolved(rule("4"))), QStringLiteral("<none>"));
        mirror.noteAdded(rule("4"));
        QCOMPARE(mirror.ids(filter), (QStringList{"", "", "*A", "*B", ""}));
    }

    void aPositionOnARuleOfThisRunNeedsTheListAgain()
    {
        FirewallPositionMirror mirror;
        mirror.setItems(filter, items({"*A"}));
        mirror.noteAdded(rule("0"));
        QVERIFY(mirror.needsReread(rule("0")));
        QVERIFY(!mirror.needsReread(rule("1")));
        mirror.setItems(filter, items({"*C", "*A"}));
        QVERIFY(!mirror.needsReread(rule("0")));
        QCOMPARE(sentPosition(mirror.resolved(rule("0"))), QStringLiteral("*C"));
    }

    // A moved rule goes before the rule that stood at the destination.
    void aMoveFollowsTheRule()
    {
        FirewallPositionMirror mirror;
        mirror.setItems(filter, items({"*A", "*B", "*C", "*D"}));
        mirror.noteMoved(filter, 3, 1);
        QCOMPARE(mirror.ids(filter), (QStringList{"*A", "*D", "*B", "*C"}));
        QCOMPARE(sentPosition(mirror.resolved(rule("2"))), QStringLiteral("*B"));
        mirror.noteMoved(filter, 0, 3);
        QCOMPARE(mirror.ids(filter), (QStringList{"*D", "*B", "*A", "*C"}));
        mirror.noteMoved(filter, 1, 4);
        QCOMPARE(mirror.ids(filter), (QStringList{"*D", "*A", "*C", "*B"}));
        // Outside the list, or on a list it does not hold: nothing changes.
        mirror.noteMoved(filter, 4, 0);
        mirror.noteMoved(QStringLiteral("/ip firewall nat"), 0, 1);
        QCOMPARE(mirror.ids(filter), (QStringList{"*D", "*A", "*C", "*B"}));
        QVERIFY(!mirror.holds(QStringLiteral("/ip firewall nat")));
    }

    void otherCommandsPassUnchanged()
    {
        FirewallPositionMirror mirror;
        QCOMPARE(mirror.resolved(rule("0")), rule("0"));
        mirror.setItems(filter, items({"*A"}));
        QCOMPARE(mirror.resolved(rule("*9")), rule("*9"));
        QCOMPARE(mirror.resolved(rule(QString())), rule(QString()));
        const RouterOSCommand set(filter, RouterOSCommand::Operation::set(QStringLiteral("comment"), QStringLiteral("x")),
                                  {{QStringLiteral("place-before"), QStringLiteral("0")}}, QStringLiteral("Regel"));
        QCOMPARE(mirror.resolved(set), set);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFirewallPositionMirror)
#include "tst_FirewallPositionMirror.moc"
