#include "Core/Models/FirewallRuleLookup.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <algorithm>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuItemList rules(const QList<Fields> &fieldLists)
{
    RouterOSMenuItemList items;
    for (const Fields &fields : fieldLists)
        items.append(RouterOSMenuItem{QStringLiteral("*%1").arg(items.size() + 1), fields});
    return items;
}

RouterOSCommand addRule(const Fields &arguments)
{
    return RouterOSCommand(QStringLiteral("/ip firewall filter"), RouterOSCommand::Operation::add(), arguments,
                           QStringLiteral("Regel"));
}

} // namespace

class TestFirewallRuleLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lookup answers as the rule-by-rule comparison does.
    void findsWhatTheComparisonFinds_data()
    {
        QTest::addColumn<Fields>("arguments");
        QTest::addColumn<bool>("found");
        const Fields drop{{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"}, {"action", "drop"}};
        QTest::newRow("same rule") << drop << true;
        Fields placed = drop;
        placed.insert("place-before", "3");
        placed.insert("comment", "Isolation ether2 -> bridge");
        QTest::newRow("position and comment differ") << placed << true;
        Fields otherWay = drop;
        otherWay.insert("in-interface", "bridge");
        otherWay.insert("out-interface", "ether2");
        QTest::newRow("other direction") << otherWay << false;
        Fields fewer{{"chain", "forward"}, {"in-interface", "ether2"}};
        QTest::newRow("fields the command names are enough") << fewer << true;
        Fields emptyValue = drop;
        emptyValue.insert("protocol", "");
        QTest::newRow("an empty value is not a missing field") << emptyValue << false;
        Fields presentEmpty{{"chain", "input"}, {"protocol", ""}};
        QTest::newRow("an empty value matches an empty field") << presentEmpty << true;
        Fields joined{{"chain", "forward"}, {"in-interface", "ether2out-interface"}};
        QTest::newRow("values never run into each other") << joined << false;
        QTest::newRow("no compared field") << Fields{{"comment", "x"}} << true;
        // The third rule is disabled: it counts only for a command that names the field.
        const Fields log{{"chain", "input"}, {"action", "log"}};
        QTest::newRow("a disabled rule is not there") << log << false;
        Fields disabledToo = log;
        disabledToo.insert("disabled", "true");
        QTest::newRow("unless the command disables it too") << disabledToo << true;
        const Fields reject{{"chain", "input"}, {"action", "reject"}};
        QTest::newRow("a rule disabled the command-line way") << reject << false;
    }

    void findsWhatTheComparisonFinds()
    {
        QFETCH(Fields, arguments);
        QFETCH(bool, found);
        const RouterOSMenuItemList existing
            = rules({{{"chain", "input"}, {"protocol", ""}, {"action", "accept"}},
                     {{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"},
                      {"action", "drop"}, {"comment", "mine"}, {"disabled", "false"}},
                     {{"chain", "input"}, {"action", "log"}, {"disabled", "true"}},
                     {{"chain", "input"}, {"action", "reject"}, {"disabled", "yes"}}});
        const RouterOSCommand command = addRule(arguments);
        const bool compared = std::any_of(existing.cbegin(), existing.cend(), [&command](const RouterOSMenuItem &rule) {
            return FirewallRuleLookup::isSameRule(command, rule);
        });
        QCOMPARE(compared, found);
        FirewallRuleLookup lookup(existing);
        QCOMPARE(lookup.contains(command), found);
        // Asked again, the index built for these names answers the same.
        QCOMPARE(lookup.contains(command), found);
    }

    void anEmptyListHoldsNothing()
    {
        FirewallRuleLookup lookup{RouterOSMenuItemList()};
        QVERIFY(!lookup.contains(addRule({{"chain", "forward"}})));
        QVERIFY(!lookup.contains(addRule({})));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFirewallRuleLookup)
#include "tst_FirewallRuleLookup.moc"
